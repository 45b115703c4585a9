/*
 * Paints the Material linear progress bar. setSettings stores colours, value and direction, and
 * starts or stops the looping animation depending on whether a value is set. updatePaintNode turns
 * the value, or the animation phase, into horizontal spans. It then splits the track around those
 * spans when a gap is set, adds the indicator lines and an optional stop dot, and writes each
 * shape into a reused child geometry node.
 */
#include "controls/display/linear_progress_item.h"

#include <QEasingCurve>
#include <QQuickWindow>
#include <algorithm>
#include <vector>

#include "painting/rounded_rect_geometry.h"

namespace {

// A run along the bar. It is a fraction of the width in the animation, then pixels in
// updatePaintNode.
struct Span {
    double start = 0;
    double end = 0;
};

// A cubic Bezier easing from (0,0) to (1,1) with the two given control points.
QEasingCurve cubic(double x1, double y1, double x2, double y2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment({x1, y1}, {x2, y2}, {1, 1});
    return curve;
}

// Progress of `curve` over the part [begin, end] of the cycle (in ms).
double interval(const QEasingCurve& curve, double beginMs, double endMs, double phase) {
    const double t =
        (phase * LinearProgressItem::kIndeterminateCycleMs - beginMs) / (endMs - beginMs);
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

// The two lines of the indeterminate animation, as fractions of the width: each line's head
// and tail run along their own curves and intervals of the cycle.
std::vector<Span> indeterminateLines(double phase) {
    // The curves are built once and shared by every bar and frame.
    static const QEasingCurve line1Head = cubic(0.2, 0, 0.8, 1);
    static const QEasingCurve line1Tail = cubic(0.4, 0, 1, 1);
    static const QEasingCurve line2Head = cubic(0, 0, 0.65, 1);
    static const QEasingCurve line2Tail = cubic(0.1, 0, 0.45, 1);
    // Each line's start follows its tail curve and its end follows its head curve, so the tail
    // trails behind the head.
    return {
        {interval(line1Tail, 333, 333 + 750, phase), interval(line1Head, 0, 750, phase)},
        {interval(line2Tail, 1267, 1267 + 533, phase),
         interval(line2Head, 1000, 1000 + 567, phase)},
    };
}

// One filled shape of the bar.
struct Shape {
    QRectF rect;
    double radius = 0;
    QColor color;
};

void addSpan(std::vector<Shape>& shapes, const Span& span, double height,
             const BorderRadius& radius, const QColor& color, bool rtl, double width) {
    // Spans of zero or negative length produce no shape; this also covers the empty track pieces
    // before a line that starts near zero.
    if (span.end - span.start <= 0) {
        return;
    }
    // In right-to-left text the span is mirrored: with width 100, a span from 10 to 30 is drawn
    // from 70 to 90.
    const double left = rtl ? width - span.end : span.start;
    const QRectF rect(left, 0, span.end - span.start, height);
    // All corners alike in practice; the top-left one stands for them.
    const double corner = std::min({radius.topLeft, rect.width() / 2, height / 2});
    shapes.push_back({rect, corner, color});
}

}  // namespace

LinearProgressItem::LinearProgressItem() {
    setFlag(ItemHasContents);
}

void LinearProgressItem::setSettings(const LinearProgressSettings& settings) {
    if (settings == settings_) {
        return;
    }
    // Only minHeight changes the layout size; the other settings change only the painting.
    const bool height = settings.minHeight != settings_.minHeight;
    settings_ = settings;
    if (height) {
        markNeedsLayout();
    }
    // The animation runs only while there is no value, that is, while the bar is indeterminate.
    animation_.update(*this, !settings_.value);
    update();
}

QSizeF LinearProgressItem::performLayout(const BoxConstraints& constraints) {
    // The bar takes the widest width allowed, at minHeight, clamped to the constraints.
    return constraints.constrain({constraints.maxWidth, settings_.minHeight});
}

double LinearProgressItem::computeMinIntrinsicHeight(double) const {
    return settings_.minHeight;
}

double LinearProgressItem::computeMaxIntrinsicHeight(double) const {
    return settings_.minHeight;
}

void LinearProgressItem::applyGeometry() {
    // Copies the layout result onto the Qt Quick item, since this class is both a layout box and a
    // QQuickItem.
    QQuickItem::setPosition(LayoutBox::offset());
    QQuickItem::setSize(LayoutBox::size());
}

void LinearProgressItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // Showing, hiding or moving the bar to another scene re-checks whether the animation should
    // run.
    if (change == ItemVisibleHasChanged || change == ItemSceneChange) {
        animation_.update(*this, !settings_.value);
    }
}

void LinearProgressItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

QSGNode* LinearProgressItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    const double w = width();
    const double h = height();
    std::vector<Shape> shapes;
    if (w > 0 && h > 0) {
        const bool rtl = settings_.textDirection == TextDirection::RightToLeft;
        std::vector<Span> lines;
        if (settings_.value) {
            // A determinate value is clamped: 1.4 fills the whole width and −0.2 draws no line.
            lines.push_back({0, std::clamp(*settings_.value, 0.0, 1.0) * w});
        } else {
            for (Span line : indeterminateLines(animation_.phase())) {
                lines.push_back({line.start * w, line.end * w});
            }
        }
        // Without a gap the track runs whole under the lines; with one it fills what the lines
        // and their gaps leave.
        double trackStart = 0;
        // Sorting by start lets the track pieces be cut from left to right in one pass.
        std::sort(lines.begin(), lines.end(),
                  [](const Span& a, const Span& b) { return a.start < b.start; });
        if (settings_.trackGap > 0) {
            for (const Span& line : lines) {
                if (line.end > line.start) {
                    // Example: width 200, gap 4, one line from 0 to 80. The piece from 0 to −4 is
                    // skipped, trackStart becomes 84, and the final track runs from 84 to 200.
                    addSpan(shapes, {trackStart, line.start - settings_.trackGap}, h,
                            settings_.borderRadius, settings_.trackColor, rtl, w);
                    trackStart = std::max(trackStart, line.end + settings_.trackGap);
                }
            }
        }
        // Without a gap, trackStart stays 0 and the track runs under the whole bar.
        addSpan(shapes, {trackStart, w}, h, settings_.borderRadius, settings_.trackColor, rtl, w);
        // The lines are added after the track, so they draw over it.
        for (const Span& line : lines) {
            addSpan(shapes, line, h, settings_.borderRadius, settings_.color, rtl, w);
        }
        // The stop dot appears only for a determinate bar and only while some track remains at the
        // far end.
        if (settings_.value && settings_.stopIndicatorRadius > 0 && trackStart < w) {
            const double radius = std::min(settings_.stopIndicatorRadius, h / 2);
            // The dot is centred half the height in from the track's far end, which is the left
            // side in right-to-left text.
            const double centre = rtl ? h / 2 : w - h / 2;
            shapes.push_back({QRectF(centre - radius, h / 2 - radius, 2 * radius, 2 * radius),
                              radius, settings_.stopIndicatorColor});
        }
    }
    // Child nodes are added or removed to match the shape count, so a steady bar reuses the same
    // nodes each frame.
    QSGNode* root = oldNode != nullptr ? oldNode : new QSGNode;
    // One geometry node per shape, kept across frames: an animating bar rewrites vertices only.
    while (root->childCount() > int(shapes.size())) {
        QSGNode* last = root->lastChild();
        root->removeChildNode(last);
        delete last;
    }
    while (root->childCount() < int(shapes.size())) {
        root->appendChildNode(newSolidBoxNode());
    }
    // The device pixel ratio and its reciprocal go to the mesh, which scales its anti-aliasing to
    // physical pixels.
    const double ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    QSGNode* child = root->firstChild();
    for (const Shape& shape : shapes) {
        const BorderRadius radii{shape.radius, shape.radius, shape.radius, shape.radius};
        setSolidBoxMesh(*static_cast<QSGGeometryNode*>(child),
                        {{shape.rect, radii}, shape.color, std::nullopt, 1.0 / ratio, ratio});
        child = child->nextSibling();
    }
    return root;
}
