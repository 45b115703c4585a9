/*
 * Builds the linear progress bar. Each setting takes the control's attribute first, then the
 * progress indicator's component theme value, then a built-in default. The 2023 look swaps several
 * of those defaults before the settings go to the bar item.
 */
#include "controls/progress_bar_control.h"

#include "controls/common/progress_look.h"
#include "controls/common/theme_defaults.h"
#include "controls/linear_progress_item.h"
#include "utils/colors.h"
#include "utils/theme/theme_scope.h"

namespace {

constexpr double kDefaultMinHeight = 4;
// The current Material look's track gap and stop indicator.
constexpr double kTrackGap = 4;
constexpr double kStopIndicatorRadius = 2;

}  // namespace

ProgressBarControl::ProgressBarControl() : bar_(std::make_unique<LinearProgressItem>()) {}

ProgressBarControl::~ProgressBarControl() = default;

ItemNode ProgressBarControl::build(const ControlBuild& build) {
    logBuild("ProgressBar", build.id());
    const Control& control = build.control();
    const ComponentTheme& theme =
        build.theme.theme().component(ComponentThemeKind::progressIndicator);
    const bool year2023 = usesYear2023Look(control);
    const QColor primary = build.theme.roleColor(ColorRole::primary);

    LinearProgressSettings settings;
    // An absent value stays empty and is passed on as it is; the bar item takes that as
    // indeterminate.
    settings.value = control.attrDouble(QStringLiteral("value"));
    settings.minHeight = control.attrDouble(QStringLiteral("minHeight"))
                             .value_or(themeValueOr(theme, "linear_min_height", kDefaultMinHeight));
    settings.color = *attrColor(control, QStringLiteral("color"), &build.theme,
                                themeValueOr(theme, "color", primary));
    // The 2023 look defaults the track to surfaceContainerHighest, and the current look defaults
    // it to secondaryContainer.
    const QColor track = build.theme.roleColor(year2023 ? ColorRole::surfaceContainerHighest
                                                        : ColorRole::secondaryContainer);
    settings.trackColor = *attrColor(control, QStringLiteral("bgColor"), &build.theme,
                                     themeValueOr(theme, "linear_track_color", track));
    // Full rounding uses half of the resolved minHeight, so it follows a height set by attribute
    // or theme: a height of 10 rounds each corner by 5. The 2023 look defaults to square corners
    // instead.
    const BorderRadius rounded{settings.minHeight / 2, settings.minHeight / 2,
                               settings.minHeight / 2, settings.minHeight / 2};
    settings.borderRadius = *parseBorderRadius(
        control, QStringLiteral("borderRadius"),
        themeValueOr(theme, "border_radius", year2023 ? BorderRadius{} : rounded));
    settings.trackGap = control.attrDouble(QStringLiteral("trackGap"))
                            .value_or(themeValueOr(theme, "track_gap", year2023 ? 0 : kTrackGap));
    // The stop indicator defaults to the primary colour, not to the bar's resolved colour, so
    // setting only "color" leaves the indicator primary.
    settings.stopIndicatorColor =
        *attrColor(control, QStringLiteral("stopIndicatorColor"), &build.theme,
                   themeValueOr(theme, "stop_indicator_color", primary));
    settings.stopIndicatorRadius = control.attrDouble(QStringLiteral("stopIndicatorRadius"))
                                       .value_or(themeValueOr(theme, "stop_indicator_radius",
                                                              year2023 ? 0 : kStopIndicatorRadius));
    settings.textDirection = build.direction();
    bar_->setSettings(settings);
    return wrappers_.constrained(build, ItemNode::of(bar_.get()));
}
