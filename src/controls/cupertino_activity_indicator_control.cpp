/*
 * Builds the iOS-style spinner control. On each build it reads radius, animating and color from
 * the control and pushes them to the single ActivityIndicatorItem it owns. It returns that item
 * wrapped by the common constraints. The item is created once in the constructor and reused, so
 * repeated builds only change its settings.
 */
#include "controls/cupertino_activity_indicator_control.h"

#include "controls/activity_indicator_item.h"
#include "utils/colors.h"
#include "utils/theme/theme_scope.h"

namespace {

constexpr double kDefaultRadius = 10;
// iOS's inactive grey, light and dark.
constexpr QRgb kInactiveGrayLight = 0xFF999999;
constexpr QRgb kInactiveGrayDark = 0xFF757575;

}  // namespace

CupertinoActivityIndicatorControl::CupertinoActivityIndicatorControl()
    : indicator_(std::make_unique<ActivityIndicatorItem>()) {}

CupertinoActivityIndicatorControl::~CupertinoActivityIndicatorControl() = default;

ItemNode CupertinoActivityIndicatorControl::build(const ControlBuild& build) {
    logBuild("CupertinoActivityIndicator", build.id());
    const Control& control = build.control();
    ActivityIndicatorSettings settings;
    // A missing radius gives 10. Animating is true both when the attribute is absent and when it
    // is unreadable.
    settings.radius = control.attrDouble(QStringLiteral("radius")).value_or(kDefaultRadius);
    settings.animating = control.attrBool(QStringLiteral("animating"), true).value_or(true);
    const QColor gray =
        QColor::fromRgba(build.theme.isDark() ? kInactiveGrayDark : kInactiveGrayLight);
    // The grey picked by the theme's dark flag is the fallback when "color" is not set.
    settings.color = *attrColor(control, QStringLiteral("color"), &build.theme, gray);
    indicator_->setSettings(settings);
    return wrappers_.constrained(build, ItemNode::of(indicator_.get()));
}
