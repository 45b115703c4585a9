#pragma once

#include "layout/layout_types.h"

class QKeyEvent;
class QWheelEvent;
class ScrollPosition;

// The wheel and the keys of a scroll view, the same for a scrolling column and a list: a line
// is 50 pixels, a page 0.8 of the viewport, and key moves glide for 100 ms. `reversed`: the
// offset grows towards the top (or the left) of the screen.
struct ScrollInput {
    static constexpr double kLinePixels = 50;
    static constexpr double kPageShare = 0.8;
    static constexpr int kKeyScrollMs = 100;
    // Pixels per wheel notch (120 units of angle delta) when the device gives no pixel delta.
    static constexpr double kPixelsPerNotch = 48;

    // How far the wheel moves the offset along `axis`; Shift turns a plain wheel sideways.
    static double wheelDelta(const QWheelEvent& event, Axis axis, bool reversed);
    // Scrolls by the wheel along `axis`; Shift turns a plain wheel sideways. Accepts the event
    // only when the position moved: at an edge the wheel goes on to an outer scroll view.
    static void wheel(ScrollPosition& position, QWheelEvent& event, Axis axis, bool reversed);
    // Arrows along the axis, Page Up/Down, Home and End. Ignores the other keys, and the keys
    // that would not move the position.
    static void key(ScrollPosition& position, QKeyEvent& event, Axis axis, bool reversed);
};
