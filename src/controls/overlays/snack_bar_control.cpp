/*
 * Builds the snack bar control on every rebuild. It compares "open" with its own value from the
 * previous build and keeps the snack bar item current whenever content is present. Only on a
 * change from false to true does it hand the bar to the message slot, which shows it after the
 * build. The bar's parts (content through the role slot, an optional action button and an optional
 * close button) and its surface come from the control's attributes, with theme fallbacks. In its
 * own place the control returns the next-child body, except for the error shown when an opening
 * build has no content.
 */
#include "controls/overlays/snack_bar_control.h"

#include "base/debug_print.h"
#include "base/vanu_control_backend.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/overlays/message_action_item.h"
#include "controls/overlays/snack_bar_item.h"
#include "controls/overlays/surface_handshake.h"
#include "items/icon_item.h"
#include "items/text/text_layout_item.h"
#include "painting/material_elevation.h"
#include "style/colors.h"
#include "style/elevation_tint.h"
#include "style/icons.h"
#include "style/shape_decoration.h"
#include "style/theme/role_text_style.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

using SnackBarTheme = ThemedComponent<ComponentThemeKind::snackBar>;

// The Material 3 snack bar: inverse surface at elevation 6, 4 corners when floating.
constexpr double kElevation = 6;
constexpr double kFloatingRadius = 4;
constexpr double kActionHeight = 40;
constexpr double kCloseSize = 48;
const EdgeInsets kFloatingMargin{15, 5, 15, 10};

}  // namespace

SnackBarControl::SnackBarControl() : bar_(std::make_unique<SnackBarItem>()) {}

SnackBarControl::~SnackBarControl() = default;

ItemNode SnackBarControl::build(const ControlBuild& build) {
    // lastOpen_ lives across builds. The bar writes "open" back to false, so the next build sees
    // false, and a later true counts as opening again.
    const bool now = build.control().attrBool(QStringLiteral("open"), false).value_or(false);
    logOpenStates(lastOpen_, now);
    const bool opening = now && !lastOpen_;
    lastOpen_ = now;
    const std::optional<Control> content = build.namedChild(QStringLiteral("content"));
    // Computed first so that every path except the error returns it.
    const ItemNode place = body_.show(build);
    if (!content) {
        // Missing content is an error only on the build that would open the bar; any other build
        // clears an earlier error.
        if (opening) {
            return showError(error_,
                             QStringLiteral("SnackBar.content must be provided and visible"));
        }
        error_.reset();
        return place;
    }
    error_.reset();
    // Runs on every build that has content, so the bar item follows the latest attributes even
    // when nothing opens.
    buildBar(build, content);
    if (opening) {
        show(build, place.item);
    }
    return place;
}

void SnackBarControl::buildBar(const ControlBuild& build, const std::optional<Control>& content) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const SnackBarTheme themed(theme.theme());
    const auto color = [&](const char* attribute) {
        return parseColor(&theme, control.attrString(QString::fromLatin1(attribute)));
    };

    // Placement and lifetime.
    placement_ = {};
    // Each ownOr call pairs the control's attribute with a theme key and a fallback. Here the bar
    // floats only when the result is floating; the fallback is fixed.
    placement_.floating =
        themed.ownOr(parseSnackBarBehavior(control.attrString(QStringLiteral("behavior"))),
                     "behavior", SnackBarBehavior::fixed) == SnackBarBehavior::floating;
    if (placement_.floating) {
        placement_.width = themed.ownOr(control.attrDouble(QStringLiteral("width")), "width");
        placement_.margin = themed.ownOr(parseEdgeInsets(control, QStringLiteral("margin")),
                                         "inset_padding", kFloatingMargin);
    }
    // Defaults to 4000 ms; a negative value becomes 0.
    duration_ = std::chrono::milliseconds(
        std::max<std::int64_t>(0, control.attrInt(QStringLiteral("duration")).value_or(4000)));
    swipe_ =
        themed.ownOr(parseDismissDirection(control.attrString(QStringLiteral("dismissDirection"))),
                     "dismiss_direction", DismissDirection::down);

    // The parts.
    ControlInputs inputs = build.childInputs();
    // Body text in the on-inverse-surface color, with the theme's content_text_style passed in as
    // well.
    inputs.textStyle = roleTextStyle(theme, TextThemeRole::bodyMedium,
                                     theme.roleColor(ColorRole::onInverseSurface),
                                     themed.get<TextStyle>("content_text_style"));
    const ItemNode contentNode = content_.update(build.env, content, inputs);

    ItemNode actionNode;
    const QString actionText = control.attrString(QStringLiteral("action")).value_or(QString());
    const bool enabled = !build.disabled();
    if (!actionText.isEmpty()) {
        // The action items are created once and kept while the text is non-empty. They are dropped
        // when it empties, so a later action builds fresh ones.
        if (!action_) {
            action_ = std::make_unique<MessageActionItem>();
            actionText_ = std::make_unique<TextLayoutItem>();
        }
        const QColor actionColor = themed.ownOr(color("actionColor"), "action_text_color",
                                                theme.roleColor(ColorRole::inversePrimary));
        actionText_->setText(actionText,
                             roleTextStyle(theme, TextThemeRole::labelLarge, actionColor));
        // A label 40 high whose ends are rounded by half that height.
        action_->setLabel(ItemNode::of(actionText_.get()), {0, kActionHeight}, 12,
                          kActionHeight / 2);
        action_->setColor(actionColor);
        ActivatableItem::Callbacks callbacks;
        // When the control is disabled, the callbacks carry no onActivate.
        if (enabled) {
            // Captures the backend pointer and the id by value rather than the build, which is
            // gone by the time the action is pressed. It sends "action" and then hides the bar.
            callbacks.onActivate = [this, backend = &build.env.backend, id = build.id()] {
                debugPrint(QStringLiteral("SnackBar ") + id + QStringLiteral(" clicked!"));
                backend->triggerControlEvent(id, QStringLiteral("action"));
                message_.hide();
            };
        }
        action_->setCallbacks(std::move(callbacks));
        actionNode = ItemNode::of(action_.get());
    } else {
        action_.reset();
        actionText_.reset();
    }

    ItemNode closeNode;
    if (control.attrBool(QStringLiteral("showCloseIcon"), false)
            .value_or(themed.valueOr("show_close_icon", false))) {
        // Created once, like the action; the glyph and the 24 icon size are set only at creation.
        if (!close_) {
            close_ = std::make_unique<MessageActionItem>();
            closeIcon_ = std::make_unique<IconItem>();
            closeIcon_->setGlyph(parseIcon(QStringLiteral("close")));
            closeIcon_->setIconSize(24);
        }
        const QColor iconColor = themed.ownOr(color("closeIconColor"), "close_icon_color",
                                              theme.roleColor(ColorRole::onInverseSurface));
        closeIcon_->setColor(iconColor);
        // A 48 square with radius 24, which makes a circle.
        close_->setLabel(ItemNode::of(closeIcon_.get()), {kCloseSize, kCloseSize}, 0,
                         kCloseSize / 2);
        close_->setColor(iconColor);
        ActivatableItem::Callbacks callbacks;
        // Closing hides the bar and sends no event.
        callbacks.onActivate = [this] { message_.hide(); };
        close_->setCallbacks(std::move(callbacks));
        closeNode = ItemNode::of(close_.get());
    } else {
        close_.reset();
        closeIcon_.reset();
    }
    bar_->setParts(contentNode, actionNode, closeNode);
    // Without a "padding" attribute, the default's third value is 8 when there is an action or
    // close button and 16 otherwise.
    bar_->setPadding(parseEdgeInsets(control, QStringLiteral("padding"))
                         .value_or(EdgeInsets{16, 0, actionNode || closeNode ? 8.0 : 16.0, 0}));

    // The surface.
    const double elevation = std::max(
        0.0,
        themed.ownOr(control.attrDouble(QStringLiteral("elevation")), "elevation", kElevation));
    BoxDecoration surface;
    surface.color =
        themed.ownOr(color("bgColor"), "bgcolor", theme.roleColor(ColorRole::inverseSurface));
    surface.shadows = elevationShadows(elevation, theme.roleColor(ColorRole::shadow));
    // By default floating bars get 4-corner rounding and fixed bars get square corners; a "shape"
    // attribute or a theme shape replaces this.
    const double radius = placement_.floating ? kFloatingRadius : 0;
    applyOutlinedShape(surface,
                       themed.ownOr(parseOutlinedBorder(control, QStringLiteral("shape")), "shape",
                                    OutlinedBorder{OutlinedShapeKind::roundedRectangle,
                                                   BorderRadius{radius, radius, radius, radius}}));
    bar_->setDecoration(surface);
}

void SnackBarControl::show(const ControlBuild& build, QQuickItem* anchor) {
    VanuControlBackend* backend = &build.env.backend;
    const QString id = build.id();
    // The first callback runs after the build and reads bar_, placement_, duration_ and swipe_ at
    // that moment.
    message_.showAfterBuild(
        anchor, QStringLiteral("snack bar"),
        [this, backend, id](MessengerLayer& messenger) {
            return messenger.showSnackBar(
                ItemNode::of(bar_.get()), placement_, duration_, swipe_,
                [backend, id] { backend->triggerControlEvent(id, QStringLiteral("visible")); });
        },
        // The server's "open" goes back to false while the bar shows: setting it again shows
        // the bar again.
        [backend, id] {
            backend->updateControlState(id, {{QStringLiteral("open"), QStringLiteral("false")}},
                                        true, true);
        });
}
