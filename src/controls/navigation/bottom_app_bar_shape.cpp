/*
 * Parses the notch name and builds the bar's outline as its rectangle minus a cut-out around the
 * floating button. The cut is a circle or a rounded rectangle grown by the margin. The plain
 * rectangle is returned whenever there is nothing to cut.
 */
#include "controls/navigation/bottom_app_bar_shape.h"

#include <QString>
#include <algorithm>

namespace {

// The corner of a Material 3 floating action button (the large one's is 28, the small one's 12:
// each about 2/7 of its side).
constexpr double kFabCornerShare = 16.0 / 56.0;

}  // namespace

BarNotch::Shape parseBarNotchShape(const std::optional<QString>& name) {
    if (!name) {
        return BarNotch::Shape::none;
    }
    // Matching ignores surrounding whitespace and case, so " Circular " counts.
    const QString lower = name->trimmed().toLower();
    if (lower == QLatin1String("circular")) {
        return BarNotch::Shape::circular;
    }
    if (lower == QLatin1String("auto")) {
        // "auto" picks the rounded shape that follows the button's corners.
        return BarNotch::Shape::rounded;
    }
    return BarNotch::Shape::none;
}

QPainterPath notchedBarPath(const QRectF& bar, const std::optional<QRectF>& button,
                            const BarNotch& notch) {
    QPainterPath outline;
    outline.addRect(bar);
    // A missing, empty or non-overlapping button leaves the bar whole.
    if (notch.shape == BarNotch::Shape::none || !button || button->isEmpty() ||
        !button->intersects(bar)) {
        return outline;
    }
    const double margin = std::max(0.0, notch.margin);
    QPainterPath cut;
    if (notch.shape == BarNotch::Shape::circular) {
        // The radius comes from the width only: a 56-wide button with margin 4 cuts a circle of
        // radius 32 around its centre.
        const double radius = button->width() / 2 + margin;
        cut.addEllipse(button->center(), radius, radius);
    } else {
        // A 56 x 56 button with margin 4 cuts a 64 x 64 rectangle with corner 16 + 4 = 20, so the
        // gap stays even around the corners.
        const double corner =
            std::min(button->width(), button->height()) * kFabCornerShare + margin;
        cut.addRoundedRect(button->adjusted(-margin, -margin, margin, margin), corner, corner);
    }
    return outline.subtracted(cut);
}
