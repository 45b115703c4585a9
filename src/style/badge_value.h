#pragma once

#include <QString>
#include <optional>

#include "layout/alignment.h"
#include "style/color_scheme_lookup.h"
#include "style/geometry.h"
#include "style/text_style.h"

class Control;

// A badge as the "badge" attribute gives it. Missing values take the badge theme's, then the
// toolkit's defaults where it is drawn.
struct BadgeValue {
    std::optional<QString> text;  // none: a small dot
    bool labelVisible = true;
    std::optional<QColor> bgColor;
    std::optional<QColor> textColor;
    std::optional<TextStyle> textStyle;
    std::optional<double> smallSize;
    std::optional<double> largeSize;
    std::optional<EdgeInsets> padding;
    std::optional<Alignment> alignment;
    std::optional<Offset> offset;
    bool operator==(const BadgeValue&) const = default;
};

// Reads "badge": a text (the label) or an object. None when absent; a value of another kind
// fails the control's build.
std::optional<BadgeValue> parseBadge(const ColorSchemeLookup* theme, const Control& control);
std::optional<BadgeValue> badgeFromJson(const ColorSchemeLookup* theme,
                                        std::optional<JsonValue> json);
