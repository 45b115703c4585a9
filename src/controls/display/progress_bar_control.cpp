/*
 * Builds a LinearProgressItem's settings from the control's attributes on each update and hands
 * the whole set to the item at once. Each value comes from the control's attribute first, then the
 * theme's progress-indicator entry, then a built-in default. The year2023 flag picks between two
 * sets of defaults. The 2023 look has square ends, no track gap and no stop indicator over a
 * surfaceContainerHighest track. The current look rounds the bar and adds a 4-pixel gap and a stop
 * dot of radius 2 over a secondaryContainer track.
 */
#include "controls/display/progress_bar_control.h"

#include "controls/display/linear_progress_item.h"
#include "controls/display/progress_look.h"
#include "style/colors.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

constexpr double kDefaultMinHeight = 4;
// The current Material look's track gap and stop indicator.
constexpr double kTrackGap = 4;
constexpr double kStopIndicatorRadius = 2;

}  // namespace

void ProgressBarControl::update(const ControlBuild& build, LinearProgressItem& item) {
    const Control& control = build.control();
    const ThemedComponent<ComponentThemeKind::progressIndicator> theme(build.theme.theme());
    const bool year2023 = usesYear2023Look(control);
    const QColor primary = build.theme.roleColor(ColorRole::primary);

    LinearProgressSettings settings;
    settings.value = control.attrDouble(QStringLiteral("value"));
    settings.minHeight = control.attrDouble(QStringLiteral("minHeight"))
                             .value_or(theme.valueOr("linear_min_height", kDefaultMinHeight));
    settings.color = *parseColor(control, QStringLiteral("color"), &build.theme,
                                 theme.valueOr("color", primary));
    const QColor track = build.theme.roleColor(year2023 ? ColorRole::surfaceContainerHighest
                                                        : ColorRole::secondaryContainer);
    settings.trackColor = *parseColor(control, QStringLiteral("bgColor"), &build.theme,
                                      theme.valueOr("linear_track_color", track));
    // Fully rounded ends for the current look: each corner's radius is half the bar's minimum
    // height, so the default height of 4 gives radius 2. It is derived after minHeight is
    // resolved, so a themed or set height moves it too.
    const BorderRadius rounded{settings.minHeight / 2, settings.minHeight / 2,
                               settings.minHeight / 2, settings.minHeight / 2};
    settings.borderRadius =
        *parseBorderRadius(control, QStringLiteral("borderRadius"),
                           theme.valueOr("border_radius", year2023 ? BorderRadius{} : rounded));
    settings.trackGap = control.attrDouble(QStringLiteral("trackGap"))
                            .value_or(theme.valueOr("track_gap", year2023 ? 0 : kTrackGap));
    settings.stopIndicatorColor =
        *parseColor(control, QStringLiteral("stopIndicatorColor"), &build.theme,
                    theme.valueOr("stop_indicator_color", primary));
    settings.stopIndicatorRadius =
        control.attrDouble(QStringLiteral("stopIndicatorRadius"))
            .value_or(theme.valueOr("stop_indicator_radius", year2023 ? 0 : kStopIndicatorRadius));
    settings.textDirection = build.direction();
    item.setSettings(settings);
}
