#pragma once

#include <QPainterPath>
#include <QRectF>
#include <optional>

// The outline of a bottom app bar: its box, with a notch cut around a floating action button
// that overlaps it.
struct BarNotch {
    // circular: a circle as wide as the button; rounded: the button's Material 3 rounded square.
    enum class Shape { none, circular, rounded };
    Shape shape = Shape::none;
    // The gap between the button and the notch's edge.
    double margin = 4;
    bool operator==(const BarNotch&) const = default;
};

// "circular" and "auto" name a notch; anything else, or nothing, none.
BarNotch::Shape parseBarNotchShape(const std::optional<QString>& name);

// `bar` with the notch around `button` (in the bar's coordinates) cut out; the plain box when
// there is no notch or the button does not reach into the bar.
QPainterPath notchedBarPath(const QRectF& bar, const std::optional<QRectF>& button,
                            const BarNotch& notch);
