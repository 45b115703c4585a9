/*
 * Shows a Material banner through the page's messenger when "open" turns true and hides it when
 * "open" turns false, comparing with the value kept in `lastOpen_`. Every build returns the item
 * `NextChildBody` shows in place, rebuilds the banner's leading, content and action items, and
 * updates its layout and surface. On opening, after the build, the banner is shown anchored on
 * that place item, and the messenger's callback sends a "visible" event to the backend. An opening
 * without content or actions returns an error item instead.
 */
#include "controls/overlays/banner_control.h"

#include "base/vanu_control_backend.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/core/named_children.h"
#include "controls/overlays/banner_item.h"
#include "controls/overlays/overlay_look.h"
#include "painting/material_surface.h"
#include "style/colors.h"
#include "style/theme/role_text_style.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

using BannerTheme = ThemedComponent<ComponentThemeKind::banner>;

// The Material 3 banner: surface container low at elevation 1.
constexpr double kElevation = 1;

}  // namespace

BannerControl::BannerControl() : banner_(std::make_unique<BannerItem>()) {}

BannerControl::~BannerControl() = default;

ItemNode BannerControl::build(const ControlBuild& build) {
    const bool now = build.control().attrBool(QStringLiteral("open"), false).value_or(false);
    // Only the edges count: staying open just rebuilds the banner, and staying closed does nothing
    // to the messenger.
    const bool opening = now && !lastOpen_;
    const bool closing = !now && lastOpen_;
    lastOpen_ = now;
    const std::optional<Control> content = build.namedChild(QStringLiteral("content"));
    const std::vector<Control> actions = namedChildren(build, {QStringLiteral("action")});
    // Computed before the checks, so the place item exists whatever the outcome.
    const ItemNode place = body_.show(build);
    // Checked only when opening; a banner that is already open and loses its content gives no
    // error here.
    if (opening && !content) {
        return showError(error_, QStringLiteral("Banner.content must be provided and visible"));
    }
    if (opening && actions.empty()) {
        return showError(error_, QStringLiteral("Banner.actions must be provided and at least "
                                                "one action should be visible"));
    }
    error_.reset();
    buildBanner(build, content, actions);
    if (opening) {
        VanuControlBackend* backend = &build.env.backend;
        // The backend pointer and this build's id are captured by value for the "visible" event.
        message_.showAfterBuild(
            place.item, QStringLiteral("banner"),
            [this, backend, id = build.id()](MessengerLayer& messenger) {
                return messenger.showBanner(ItemNode::of(banner_.get()), [backend, id] {
                    backend->triggerControlEvent(id, QStringLiteral("visible"));
                });
            });
    } else if (closing) {
        message_.hide(true);
    }
    return place;
}

void BannerControl::buildBanner(const ControlBuild& build, const std::optional<Control>& content,
                                const std::vector<Control>& actions) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const BannerTheme themed(theme.theme());
    const auto color = [&](const char* attribute) {
        return parseColor(&theme, control.attrString(QString::fromLatin1(attribute)));
    };
    ControlEnvironment& env = build.env;
    const ControlInputs inputs = build.childInputs();
    const ControlInputs contentInputs = withTextStyle(
        inputs,
        roleTextStyle(
            theme, TextThemeRole::bodyMedium, theme.roleColor(ColorRole::onSurfaceVariant),
            themed.ownOr(parseTextStyle(&theme, control, QStringLiteral("contentTextStyle")),
                         "content_text_style")));
    const ItemNode leading =
        leading_.update(env, build.namedChild(QStringLiteral("leading")), contentInputs);
    const ItemNode contentNode = content_.update(env, content, contentInputs);
    const std::vector<ItemNode> actionNodes = actions_.update(env, actions, inputs);
    banner_->setParts(leading, contentNode, actionNodes);

    BannerLayout layout;
    const bool forceBelow =
        control.attrBool(QStringLiteral("forceActionsBelow"), false).value_or(false);
    // A single row needs exactly one action and "forceActionsBelow" off.
    const bool singleRow = actions.size() == 1 && !forceBelow;
    layout.actionsBelow = forceBelow;
    layout.leadingPadding = themed.ownOr(parseEdgeInsets(control, QStringLiteral("leadingPadding")),
                                         "leading_padding", EdgeInsets{0, 0, 16, 0});
    // Example: one action gives {16, 0, 0, 0}, while two actions give {16, 24, 16, 4}, unless own
    // or themed padding is set.
    layout.contentPadding =
        themed.ownOr(parseEdgeInsets(control, QStringLiteral("contentPadding")), "padding",
                     // One row is as high as its action bar: 52.
                     singleRow ? EdgeInsets{16, 0, 0, 0} : EdgeInsets{16, 24, 16, 4});
    layout.margin = parseEdgeInsets(control, QStringLiteral("margin")).value_or(EdgeInsets{});
    // The default height is 52 when the attribute is absent.
    layout.minActionBarHeight =
        control.attrDouble(QStringLiteral("minActionBarHeight")).value_or(52);
    layout.divider = themed.ownOr(color("dividerColor"), "divider_color",
                                  theme.roleColor(ColorRole::outlineVariant));
    banner_->setLayout(layout);

    // A negative elevation, whether own or themed, becomes 0.
    const double elevation = std::max(
        0.0,
        themed.ownOr(control.attrDouble(QStringLiteral("elevation")), "elevation", kElevation));
    const BoxDecoration surface = materialSurface(
        themed.ownOr(color("bgcolor"), "bgcolor", theme.roleColor(ColorRole::surfaceContainerLow)),
        themed.ownOr(color("surfaceTintColor"), "surface_tint_color", QColor(Qt::transparent)),
        elevation,
        themed.ownOr(color("shadowColor"), "shadow_color", theme.roleColor(ColorRole::shadow)));
    banner_->setDecoration(surface);
}
