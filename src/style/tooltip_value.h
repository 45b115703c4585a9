#pragma once

#include <QString>
#include <optional>

#include "style/color_scheme_lookup.h"
#include "style/decoration.h"
#include "style/geometry.h"
#include "style/text_style.h"

class Control;

// A tooltip as the "tooltip" attribute gives it. Missing values take the tooltip's own
// defaults where it is shown.
struct TooltipValue {
    QString message;
    // The box of an object tooltip; a text tooltip draws the default box.
    std::optional<BoxDecoration> decoration;
    std::optional<double> height;
    std::optional<EdgeInsets> padding;
    std::optional<EdgeInsets> margin;
    std::optional<double> verticalOffset;
    std::optional<bool> preferBelow;
    std::optional<TextStyle> textStyle;
    std::optional<TextAlign> textAlign;
    std::optional<Duration> waitDuration;
    std::optional<Duration> showDuration;
    std::optional<Duration> exitDuration;
    bool enableTapToDismiss = true;
    bool excludeFromSemantics = false;
    bool operator==(const TooltipValue&) const = default;
};

// Reads "tooltip": a text (that message, padding 4, shown after 800 ms) or an object. None
// when absent; a value of another kind fails the control's build. `theme` resolves colors;
// `dark` picks the default background of an object tooltip.
std::optional<TooltipValue> parseTooltip(const ColorSchemeLookup* theme, const Control& control,
                                         bool dark);
std::optional<TooltipValue> tooltipFromJson(const ColorSchemeLookup* theme,
                                            std::optional<JsonValue> json, bool dark);
