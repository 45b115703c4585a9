/*
 * Builds the circular progress indicator. Stroke, colours, cap, gap, alignment, size limits and
 * padding each come from the control's attribute, then the progress indicator's component theme,
 * then a default. The 2023 look changes the track, cap and gap defaults.
 */
#include "controls/progress_ring_control.h"

#include "controls/common/progress_look.h"
#include "controls/common/theme_defaults.h"
#include "controls/progress_ring_item.h"
#include "utils/insets_margins.h"
#include "utils/colors.h"
#include "utils/enumerations.h"
#include "utils/theme/theme_scope.h"

namespace {

constexpr double kDefaultStrokeWidth = 4;
constexpr double kMinSize = 36;
// The current Material look's gap between the indicator and the track.
constexpr double kTrackGap = 4;

// Maps the parsed stroke cap to a Qt pen cap; a value outside the three enumerators falls through
// to a flat cap.
Qt::PenCapStyle penCap(StrokeCap cap) {
    switch (cap) {
        case StrokeCap::butt:
            return Qt::FlatCap;
        case StrokeCap::round:
            return Qt::RoundCap;
        case StrokeCap::square:
            return Qt::SquareCap;
    }
    return Qt::FlatCap;
}

}  // namespace

ProgressRingControl::ProgressRingControl() : ring_(std::make_unique<ProgressRingItem>()) {}

ProgressRingControl::~ProgressRingControl() = default;

ItemNode ProgressRingControl::build(const ControlBuild& build) {
    logBuild("ProgressRing", build.id());
    const Control& control = build.control();
    const ComponentTheme& theme =
        build.theme.theme().component(ComponentThemeKind::progressIndicator);
    const bool year2023 = usesYear2023Look(control);

    ProgressRingSettings settings;
    settings.value = control.attrDouble(QStringLiteral("value"));
    CircularProgressLook& look = settings.look;
    // Stroke width skips the theme: only the attribute or 4 applies.
    look.strokeWidth =
        control.attrDouble(QStringLiteral("strokeWidth")).value_or(kDefaultStrokeWidth);
    look.color =
        *attrColor(control, QStringLiteral("color"), &build.theme,
                   themeValueOr(theme, "color", build.theme.roleColor(ColorRole::primary)));
    // The 2023 look draws no track unless asked.
    const QColor track =
        year2023 ? QColor(Qt::transparent) : build.theme.roleColor(ColorRole::secondaryContainer);
    look.trackColor = *attrColor(control, QStringLiteral("bgColor"), &build.theme,
                                 themeValueOr(theme, "circular_track_color", track));
    // The 2023 look squares the spinner's ends and cuts the determinate arc's.
    const StrokeCap defaultCap =
        year2023 ? (settings.value ? StrokeCap::butt : StrokeCap::square) : StrokeCap::round;
    // An explicit strokeCap overrides the default cap in both looks.
    look.cap = penCap(*parseStrokeCap(control.attrString(QStringLiteral("strokeCap")), defaultCap));
    // When neither the attribute nor the theme sets it, the gap is 0 in the 2023 look and 4
    // otherwise.
    look.trackGap = control.attrDouble(QStringLiteral("trackGap"))
                        .value_or(themeValueOr(theme, "track_gap", year2023 ? 0 : kTrackGap));
    settings.strokeAlign = control.attrDouble(QStringLiteral("strokeAlign"))
                               .value_or(themeValueOr(theme, "stroke_align", 0.0));
    // With no attribute or theme value, the ring is at least 36 by 36 and has no upper bound.
    settings.sizeConstraints =
        parseBoxConstraints(control, QStringLiteral("sizeConstraints"))
            .value_or(themeValueOr(theme, "size_constraints",
                                   BoxConstraints{kMinSize, kUnbounded, kMinSize, kUnbounded}));
    // Padding is read as edge insets, defaulting to none, and is turned into margins for the item.
    const EdgeInsets padding =
        *parseEdgeInsets(control, QStringLiteral("padding"),
                         themeValueOr(theme, "circular_track_padding", EdgeInsets{}));
    settings.padding = toMargins(padding);
    ring_->setSettings(settings);
    return wrappers_.constrained(build, ItemNode::of(ring_.get()));
}
