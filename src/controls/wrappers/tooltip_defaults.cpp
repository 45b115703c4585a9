/*
 * Completes a tooltip value into the look the bubble draws and the timing the layer follows. Every
 * optional field the value leaves empty falls back to a constant here. The text style starts from
 * the theme's bodyMedium role, set to size 12 with a colour that contrasts with the default box.
 * The value's own text style is merged on top of that, so any field it sets overrides these
 * defaults.
 */
#include "controls/wrappers/tooltip_defaults.h"

#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"
#include "items/text/text_format.h"

namespace {

constexpr double kBoxOpacity = 0.9;
constexpr double kRadius = 4;
constexpr EdgeInsets kPadding{8, 4, 8, 4};
constexpr double kMinHeight = 24;
constexpr double kFontSize = 12;
constexpr double kVerticalOffset = 24;
constexpr std::chrono::milliseconds kExit{100};
const QColor kLightBox = QColor::fromRgba(0xFF616161);  // grey 700

// No alignment counts as start. Start and left both map to left, and end maps to right, with no
// reading direction taken into account.
Qt::Alignment alignmentOf(std::optional<TextAlign> align) {
    switch (align.value_or(TextAlign::start)) {
        case TextAlign::center:
            return Qt::AlignHCenter;
        case TextAlign::right:
        case TextAlign::end:
            return Qt::AlignRight;
        case TextAlign::justify:
            return Qt::AlignJustify;
        default:
            return Qt::AlignLeft;
    }
}

// The box takes the 0.9 alpha on its colour and an equal radius on all four corners.
BoxDecoration defaultBox(bool dark) {
    QColor color = dark ? QColor(Qt::white) : kLightBox;
    color.setAlphaF(float(kBoxOpacity));
    BoxDecoration box;
    box.color = color;
    box.borderRadius = BorderRadius{kRadius, kRadius, kRadius, kRadius};
    return box;
}

}  // namespace

std::pair<TooltipLook, TooltipTiming> resolveTooltip(const TooltipValue& value,
                                                     const ThemeScope& theme) {
    const bool dark = theme.isDark();
    // A theme without the bodyMedium role starts from an empty text style.
    TextStyle style = theme.textStyle(TextThemeRole::bodyMedium).value_or(TextStyle{});
    // Size and colour are set before the merge so that the value's text style can still override
    // either of them.
    style.size = kFontSize;
    style.color = dark ? QColor(Qt::black) : QColor(Qt::white);
    if (value.textStyle) {
        style = mergeTextStyle(style, *value.textStyle);
    }
    TooltipLook look;
    look.message = value.message;
    look.box = value.decoration.value_or(defaultBox(dark));
    look.padding = value.padding.value_or(kPadding);
    look.minHeight = value.height.value_or(kMinHeight);
    look.font = fontForStyle(style, ParagraphStyle{});
    look.textColor = *style.color;
    look.textAlign = alignmentOf(value.textAlign);

    TooltipTiming timing;
    // Without a wait, the layer arms a zero-length timer, so the bubble shows as soon as the event
    // loop next runs after the pointer arrives.
    timing.wait = value.waitDuration.value_or(Duration{});
    timing.exit = value.exitDuration.value_or(kExit);
    timing.verticalOffset = value.verticalOffset.value_or(kVerticalOffset);
    timing.preferBelow = value.preferBelow.value_or(true);
    timing.margin = value.margin.value_or(EdgeInsets{});
    // Tap-to-dismiss is a plain flag in the value, so it is taken as given with no default applied
    // here.
    timing.tapToDismiss = value.enableTapToDismiss;
    return {look, timing};
}
