/*
 * Implements the alert dialog control, delegating every build to a `CupertinoAlertDialogControl`
 * when the page design is Cupertino. Otherwise each build reads the open/close change from the
 * `SurfaceHandshake` and rebuilds the dialog's parts, paddings and surface into one
 * `DialogBodyItem`. On open, the body is pushed onto the overlay with a route built from the
 * control's attributes and the dialog theme. The item `NextChildBody` places in the tree is
 * returned and serves as the dialog's anchor. An open with nothing to show returns an error item
 * instead.
 */
#include "controls/overlays/alert_dialog_control.h"

#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/core/named_children.h"
#include "controls/core/page_design.h"
#include "controls/overlays/cupertino_alert_dialog_control.h"
#include "controls/overlays/dialog_body_item.h"
#include "controls/overlays/overlay_look.h"
#include "painting/material_surface.h"
#include "items/scroll_viewport_item.h"
#include "items/text/text_layout_item.h"
#include "state/view_models.h"
#include "style/colors.h"
#include "style/enumerations.h"
#include "style/shape_decoration.h"
#include "style/theme/role_text_style.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

using DialogTheme = ThemedComponent<ComponentThemeKind::dialog>;

// The Material 3 dialog: a surface-container-high card with 28 corners at elevation 6.
constexpr double kElevation = 6;
constexpr double kCornerRadius = 28;
constexpr double kIconSize = 24;

const QString kNothingToShow = QStringLiteral(
    "AlertDialog has nothing to display. Provide at minimum one of the following: title, "
    "content, actions");

}  // namespace

AlertDialogControl::AlertDialogControl()
    : handshake_(QStringLiteral("Dialog should be dismissed ("),
                 SurfaceHandshake::LogForm::withElement),
      body_(std::make_unique<DialogBodyItem>()) {}

AlertDialogControl::~AlertDialogControl() = default;

ItemNode AlertDialogControl::build(const ControlBuild& build) {
    // Checked on every build; leaving the Cupertino design drops the delegate and its state.
    if (pageDesign(build.adaptive(), pagePlatform(build.env.store)) == PageDesign::cupertino) {
        if (!cupertino_) {
            cupertino_ = std::make_unique<CupertinoAlertDialogControl>();
        }
        return cupertino_->build(build);
    }
    cupertino_.reset();
    // Read before the parts are built, so the change reflects this build's record.
    const SurfaceHandshake::Change change = handshake_.read(build);
    // The parts follow the record while the dialog shows.
    const bool hasParts = buildParts(build);
    if (change.open) {
        if (!hasParts) {
            // The flag stays clear: a later record with something to show opens the dialog.
            return showError(error_, kNothingToShow);
        }
        error_.reset();
        // The item shown in place is the anchor the overlay is opened against.
        const ItemNode anchor = place_.show(build);
        handshake_.open(anchor.item, ItemNode::of(body_.get()), route(build));
        return anchor;
    }
    // A close only closes the handshake; the parts and body are kept.
    if (change.close) {
        handshake_.close();
    }
    // Any build that is not a failed open clears an earlier error item.
    error_.reset();
    return place_.show(build);
}

bool AlertDialogControl::buildParts(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const DialogTheme themed(theme.theme());
    ControlEnvironment& env = build.env;
    const ControlInputs inputs = build.childInputs();

    const std::optional<Control> iconChild = build.namedChild(QStringLiteral("icon"));
    const std::optional<Control> titleChild = build.namedChild(QStringLiteral("title"));
    const std::optional<Control> contentChild = build.namedChild(QStringLiteral("content"));
    const std::vector<Control> actionChildren = namedChildren(build, {QStringLiteral("action")});
    const QString titleText = control.attrString(QStringLiteral("title")).value_or(QString());
    // An icon alone counts as nothing to show.
    if (!titleChild && titleText.isEmpty() && !contentChild && actionChildren.empty()) {
        return false;
    }

    // Text styles the parts inherit: the headline for the title, the body for the content.
    const auto styled = [&inputs](const TextStyle& style) { return withTextStyle(inputs, style); };
    const TextStyle titleStyle = roleTextStyle(
        theme, TextThemeRole::headlineSmall, theme.roleColor(ColorRole::onSurface),
        themed.ownOr(parseTextStyle(&theme, control, QStringLiteral("titleTextStyle")),
                     "title_text_style"));
    const TextStyle contentStyle = roleTextStyle(
        theme, TextThemeRole::bodyMedium, theme.roleColor(ColorRole::onSurfaceVariant),
        themed.ownOr(parseTextStyle(&theme, control, QStringLiteral("contentTextStyle")),
                     "content_text_style"));
    TextStyle iconStyle;
    iconStyle.color =
        themed.ownOr(parseColor(&theme, control.attrString(QStringLiteral("iconColor"))),
                     "icon_color", theme.roleColor(ColorRole::secondary));
    iconStyle.size = kIconSize;

    DialogParts parts;
    parts.icon = icon_.update(env, iconChild, styled(iconStyle));
    // A title child wins over the "title" text, whose item is released.
    if (titleChild) {
        titleText_.reset();
        parts.title = title_.update(env, titleChild, styled(titleStyle));
    } else {
        // `title_` is still updated, with no control, on each build that has no title child.
        title_.update(env, std::nullopt, inputs);
        if (!titleText.isEmpty()) {
            if (!titleText_) {
                titleText_ = std::make_unique<TextLayoutItem>();
            }
            titleText_->setText(titleText, titleStyle);
            ParagraphStyle paragraph;
            // A text title is centred under an icon, otherwise it starts at the leading edge.
            paragraph.align = parts.icon ? TextAlign::center : TextAlign::start;
            titleText_->setParagraphStyle(paragraph);
            parts.title = ItemNode::of(titleText_.get());
        } else {
            titleText_.reset();
        }
    }
    parts.content = content_.update(env, contentChild, styled(contentStyle));
    // A scrollable dialog's content scrolls when the window is too short for it; otherwise
    // it is cut.
    if (parts.content && control.attrBool(QStringLiteral("scrollable"), false).value_or(false)) {
        if (!scroller_) {
            scroller_ = std::make_unique<ScrollViewportItem>();
        }
        setItemChildren(ItemNode::of(scroller_.get()), {parts.content});
        parts.content = ItemNode::of(scroller_.get());
    } else {
        scroller_.reset();
    }
    parts.actions = actions_.update(env, actionChildren, inputs);

    // Room around the parts.
    DialogBodyLayout layout;
    const bool hasIcon = static_cast<bool>(parts.icon);
    layout.iconPadding = parseEdgeInsets(control, QStringLiteral("iconPadding"))
                             .value_or(EdgeInsets{24, 24, 24, 16});
    // In the default, the second value is 0 under an icon and the fourth is 0 when content
    // follows; without content it is 20.
    layout.titlePadding =
        parseEdgeInsets(control, QStringLiteral("titlePadding"))
            .value_or(EdgeInsets{24, hasIcon ? 0.0 : 24.0, 24, parts.content ? 0.0 : 20.0});
    layout.contentPadding = parseEdgeInsets(control, QStringLiteral("contentPadding"))
                                .value_or(EdgeInsets{24, 20, 24, 24});
    // The default's second value drops to 0 when content sits above the actions.
    layout.actionsPadding =
        themed.ownOr(parseEdgeInsets(control, QStringLiteral("actionsPadding")), "actions_padding",
                     EdgeInsets{24, parts.content ? 0.0 : 24.0, 24, 24});
    layout.actionPadding =
        parseEdgeInsets(control, QStringLiteral("actionButtonPadding")).value_or(EdgeInsets{});
    layout.actionsAlignment =
        parseMainAxisAlignment(control.attrString(QStringLiteral("actionsAlignment")))
            .value_or(MainAxisAlignment::End);
    layout.overflowSpacing =
        control.attrDouble(QStringLiteral("actionsOverflowButtonSpacing")).value_or(0);
    // The title is centred exactly when there is an icon.
    layout.centerTitle = hasIcon;
    body_->setLayout(layout);
    body_->setParts(parts);

    // The surface.
    const double elevation = std::max(
        0.0,
        themed.ownOr(control.attrDouble(QStringLiteral("elevation")), "elevation", kElevation));
    const QColor color =
        themed.ownOr(parseColor(&theme, control.attrString(QStringLiteral("bgcolor"))), "bgcolor",
                     theme.roleColor(ColorRole::surfaceContainerHigh));
    const std::optional<QColor> tint =
        themed.ownOr(parseColor(&theme, control.attrString(QStringLiteral("surfaceTintColor"))),
                     "surface_tint_color");
    const QColor shadow =
        themed.ownOr(parseColor(&theme, control.attrString(QStringLiteral("shadowColor"))),
                     "shadow_color", theme.roleColor(ColorRole::shadow));
    // No tint color means a transparent tint.
    BoxDecoration surface =
        materialSurface(color, tint.value_or(QColor(Qt::transparent)), elevation, shadow);
    // With no own or themed shape, it falls back to a rounded rectangle with radius 28 on every
    // corner.
    applyOutlinedShape(surface,
                       themed.ownOr(parseOutlinedBorder(control, QStringLiteral("shape")), "shape",
                                    OutlinedBorder{OutlinedShapeKind::roundedRectangle,
                                                   BorderRadius{kCornerRadius, kCornerRadius,
                                                                kCornerRadius, kCornerRadius}}));
    body_->setDecoration(surface);
    return true;
}

OverlayRoute AlertDialogControl::route(const ControlBuild& build) const {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const DialogTheme themed(theme.theme());
    OverlayRoute route;
    route.motion = OverlayRoute::Motion::fadeScale;
    route.barrierColor =
        themed.ownOr(parseColor(&theme, control.attrString(QStringLiteral("barrierColor"))),
                     "barrier_color", materialScrim(theme));
    // "modal" true makes the barrier not dismissible; when the attribute is absent the dialog is
    // dismissible.
    route.dismissible = !control.attrBool(QStringLiteral("modal"), false).value_or(false);
    route.insets = themed.ownOr(parseEdgeInsets(control, QStringLiteral("insetPadding")),
                                "inset_padding", EdgeInsets{40, 24, 40, 24});
    route.alignment = themed.ownOr(parseAlignment(control, QStringLiteral("alignment")),
                                   "alignment", Alignment::center());
    return route;
}
