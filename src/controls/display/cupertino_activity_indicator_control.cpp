/*
 * Maps a "cupertinoactivityindicator" control's attributes onto an ActivityIndicatorItem's
 * settings on each update. The item decides for itself whether it needs a new layout, a repaint or
 * a change to its animation.
 */
#include "controls/display/cupertino_activity_indicator_control.h"

#include "controls/display/activity_indicator_item.h"
#include "style/colors.h"
#include "style/theme/theme_scope.h"

namespace {

constexpr double kDefaultRadius = 10;
// iOS's inactive grey, light and dark.
constexpr QRgb kInactiveGrayLight = 0xFF999999;
constexpr QRgb kInactiveGrayDark = 0xFF757575;

}  // namespace

void CupertinoActivityIndicatorControl::update(const ControlBuild& build,
                                               ActivityIndicatorItem& item) {
    const Control& control = build.control();
    ActivityIndicatorSettings settings;
    // The radius falls back to 10, and animating falls back to true when it is absent or
    // unreadable.
    settings.radius = control.attrDouble(QStringLiteral("radius")).value_or(kDefaultRadius);
    settings.animating = control.attrBool(QStringLiteral("animating"), true).value_or(true);
    const QColor gray =
        QColor::fromRgba(build.theme.isDark() ? kInactiveGrayDark : kInactiveGrayLight);
    // The grey that matches the theme's brightness is the fallback when "color" is not set.
    settings.color = *parseColor(control, QStringLiteral("color"), &build.theme, gray);
    item.setSettings(settings);
}
