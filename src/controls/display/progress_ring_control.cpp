/*
 * Resolves a ProgressRingItem's settings on each update: value, stroke, colors, cap, gap,
 * alignment, size and padding. Each comes from the control's attribute, then the theme's
 * progress-indicator entry, then a default, except stroke width and cap, which skip the theme. The
 * year2023 flag swaps the defaults: a transparent track, no track gap and square or butt caps,
 * against a secondaryContainer track, a 4-pixel gap and round caps.
 */
#include "controls/display/progress_ring_control.h"

#include "controls/display/progress_look.h"
#include "controls/display/progress_ring_item.h"
#include "painting/path_paint.h"
#include "style/colors.h"
#include "style/enumerations.h"
#include "style/insets_margins.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

constexpr double kDefaultStrokeWidth = 4;
constexpr double kMinSize = 36;
// The current Material look's gap between the indicator and the track.
constexpr double kTrackGap = 4;

}  // namespace

void ProgressRingControl::update(const ControlBuild& build, ProgressRingItem& item) {
    const Control& control = build.control();
    const ThemedComponent<ComponentThemeKind::progressIndicator> theme(build.theme.theme());
    const bool year2023 = usesYear2023Look(control);

    ProgressRingSettings settings;
    settings.value = control.attrDouble(QStringLiteral("value"));
    CircularProgressLook& look = settings.look;
    look.strokeWidth =
        control.attrDouble(QStringLiteral("strokeWidth")).value_or(kDefaultStrokeWidth);
    look.color = *parseColor(control, QStringLiteral("color"), &build.theme,
                             theme.valueOr("color", build.theme.roleColor(ColorRole::primary)));
    // The 2023 look draws no track unless asked.
    const QColor track =
        year2023 ? QColor(Qt::transparent) : build.theme.roleColor(ColorRole::secondaryContainer);
    look.trackColor = *parseColor(control, QStringLiteral("bgColor"), &build.theme,
                                  theme.valueOr("circular_track_color", track));
    // The 2023 look squares the spinner's ends and cuts the determinate arc's.
    const StrokeCap defaultCap =
        year2023 ? (settings.value ? StrokeCap::butt : StrokeCap::square) : StrokeCap::round;
    look.cap =
        penCapStyle(*parseStrokeCap(control.attrString(QStringLiteral("strokeCap")), defaultCap));
    look.trackGap = control.attrDouble(QStringLiteral("trackGap"))
                        .value_or(theme.valueOr("track_gap", year2023 ? 0 : kTrackGap));
    settings.strokeAlign = control.attrDouble(QStringLiteral("strokeAlign"))
                               .value_or(theme.valueOr("stroke_align", 0.0));
    // By default at least 36 by 36 with no upper bound; the item lays out at the smallest size
    // these allow.
    settings.sizeConstraints =
        parseBoxConstraints(control, QStringLiteral("sizeConstraints"))
            .value_or(theme.valueOr("size_constraints",
                                    BoxConstraints{kMinSize, kUnbounded, kMinSize, kUnbounded}));
    const EdgeInsets padding = *parseEdgeInsets(
        control, QStringLiteral("padding"), theme.valueOr("circular_track_padding", EdgeInsets{}));
    settings.padding = toMargins(padding);
    item.setSettings(settings);
}
