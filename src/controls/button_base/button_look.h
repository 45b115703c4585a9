#pragma once

#include <QColor>
#include <QSizeF>
#include <optional>

#include "style/decoration.h"
#include "style/geometry.h"
#include "style/mouse_cursor.h"
#include "style/text_style.h"

// What a button draws with in one set of interaction states, every value resolved.
struct ButtonLook {
    QColor foreground;
    QColor background = Qt::transparent;
    // The ink color of the state (hovered, focused, pressed); transparent draws no ink.
    QColor overlay = Qt::transparent;
    QColor shadow = Qt::transparent;
    QColor surfaceTint = Qt::transparent;
    QColor iconColor;
    // The ring drawn around the button while it has keyboard focus.
    QColor focusRing;
    double elevation = 0;
    EdgeInsets padding;
    std::optional<BorderSide> side;
    OutlinedBorder shape;
    TextStyle textStyle;
    double iconSize = 18;
    QSizeF minimumSize{64, 40};
    Alignment alignment = Alignment::center();
    std::optional<MouseCursor> cursor;
    int animationMs = 200;
    // The opacity of the whole button while pressed (the iOS-style button fades).
    double pressedOpacity = 1.0;
    bool operator==(const ButtonLook&) const = default;
};

// The label's text style with the color it is drawn in: the style's own, else the foreground.
inline TextStyle labelTextStyle(const ButtonLook& look) {
    TextStyle style = look.textStyle;
    if (!style.color) {
        style.color = look.foreground;
    }
    return style;
}
