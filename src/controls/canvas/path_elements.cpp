/*
 * Builds QPainterPaths from JSON element lists and supplies the curve helpers that the canvas
 * shapes share. parsePath reads the attribute JSON and hands the root to buildPath, which walks
 * the list through appendElements and appendElement. Each element's numbers go through
 * ElementNumbers, so one non-finite value skips just that element. Elliptical arcs, including the
 * endpoint form of "arcto", become cubic Béziers in appendEllipseArc, and conics are split
 * recursively into quadratic pieces.
 */
#include "controls/canvas/path_elements.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/attribute_json.h"
#include "base/control_build_error.h"
#include "painting/decoration_shape.h"
#include "style/decoration.h"
#include "style/geometry.h"
#include "style/numbers.h"

namespace {

// Nested "subpath" lists deeper than this are not followed.
constexpr int kMaxNesting = 32;
// Conics are halved at most this many times (256 pieces).
constexpr int kMaxConicSplits = 8;
// The largest sweep that one cubic piece covers in appendEllipseArc.
constexpr double kQuarterTurn = std::numbers::pi / 2;

// The numbers of one element; `finite` turns false when any of them is not.
class ElementNumbers {
public:
    explicit ElementNumbers(JsonValue element) : element_(element) {}
    double operator()(std::string_view key) {
        // Each read folds its value into finite_, so callers read every number first and then
        // check finite() once.
        const double value = numberField(element_, key, 0);
        finite_ = finite_ && std::isfinite(value);
        return value;
    }
    QPointF point(std::string_view x, std::string_view y) { return {(*this)(x), (*this)(y)}; }
    QRectF rect() { return {(*this)("x"), (*this)("y"), (*this)("width"), (*this)("height")}; }
    bool finite() const { return finite_; }

private:
    JsonValue element_;
    bool finite_ = true;
};

QPointF ellipsePoint(QPointF center, double rx, double ry, double cosPhi, double sinPhi,
                     double angle) {
    // The point at a parametric angle on the axis-aligned ellipse, rotated by phi about the
    // centre.
    const double x = rx * std::cos(angle);
    const double y = ry * std::sin(angle);
    return {center.x() + x * cosPhi - y * sinPhi, center.y() + x * sinPhi + y * cosPhi};
}

QPointF ellipseTangent(double rx, double ry, double cosPhi, double sinPhi, double angle) {
    // The derivative of ellipsePoint with respect to the angle, rotated the same way; it gives the
    // Bézier handle directions.
    const double x = -rx * std::sin(angle);
    const double y = ry * std::cos(angle);
    return {x * cosPhi - y * sinPhi, x * sinPhi + y * cosPhi};
}

// Halves the conic until each piece is within the tolerance of the parabola through its points.
void appendConic(QPainterPath& path, QPointF p0, QPointF p1, QPointF p2, double w, int depth) {
    // k·max|d| estimates how far the conic strays from the quadratic with the same control points;
    // at w = 1, a is 0, so a parabola is appended as one quad straight away.
    const double a = w - 1;
    const double k = a / (4 * (2 + a));
    const QPointF d = p0 - 2 * p1 + p2;
    const double error = std::abs(k) * std::max(std::abs(d.x()), std::abs(d.y()));
    // The depth cap bounds the recursion for extreme weights even when the tolerance is never met.
    if (error <= kConicTolerance || depth >= kMaxConicSplits) {
        path.quadTo(p1, p2);
        return;
    }
    // The midpoint and the weights of the two halves, from the homogeneous form.
    const QPointF mid = (p0 + 2 * w * p1 + p2) / (2 + 2 * w);
    // Both halves share the weight sqrt((1+w)/2); e.g. w = 0.5 gives about 0.866, nearer 1, so the
    // pieces flatten toward parabolas as they split.
    const double half = std::sqrt((1 + w) / 2);
    appendConic(path, p0, (p0 + w * p1) / (1 + w), mid, half, depth + 1);
    appendConic(path, mid, (w * p1 + p2) / (1 + w), p2, half, depth + 1);
}

// The endpoint arc of a path's "arcto", as scalable vector graphics define it: the centre is
// found from both ends, and radii too small to reach are grown until they do.
void arcToPoint(QPainterPath& path, QPointF end, double radius, double rotation, bool largeArc,
                bool clockwise) {
    const QPointF start = path.currentPosition();
    // Coincident ends draw nothing, and a zero radius becomes a straight line.
    if (start == end) {
        return;
    }
    double r = std::abs(radius);
    if (r == 0) {
        path.lineTo(end);
        return;
    }
    const double cosPhi = std::cos(rotation);
    const double sinPhi = std::sin(rotation);
    const QPointF half = (start - end) / 2;
    // (x1, y1) is half the chord rotated into the ellipse's frame, as in the usual
    // endpoint-to-centre conversion.
    const double x1 = cosPhi * half.x() + sinPhi * half.y();
    const double y1 = -sinPhi * half.x() + cosPhi * half.y();
    // A lambda above 1 means the radius cannot span the chord, so r grows until the arc just
    // reaches; e.g. ends (0,0) and (10,0) with radius 2 give lambda 6.25 and r 5.
    const double lambda = (x1 * x1 + y1 * y1) / (r * r);
    if (lambda > 1) {
        r *= std::sqrt(lambda);
    }
    const double r2 = r * r;
    // Clamped at 0 so that rounding after the scaling cannot feed a negative value to the square
    // root.
    const double numerator = std::max(0.0, r2 * r2 - r2 * y1 * y1 - r2 * x1 * x1);
    const double denominator = r2 * y1 * y1 + r2 * x1 * x1;
    double factor = denominator > 0 ? std::sqrt(numerator / denominator) : 0;
    // The sign chooses which of the two candidate centres is used, from the large-arc and
    // direction flags.
    if (largeArc == clockwise) {
        factor = -factor;
    }
    const double cx1 = factor * y1;
    const double cy1 = -factor * x1;
    const QPointF middle = (start + end) / 2;
    const QPointF center(cosPhi * cx1 - sinPhi * cy1 + middle.x(),
                         sinPhi * cx1 + cosPhi * cy1 + middle.y());
    const double startAngle = std::atan2((y1 - cy1) / r, (x1 - cx1) / r);
    const double endAngle = std::atan2((-y1 - cy1) / r, (-x1 - cx1) / r);
    double sweep = endAngle - startAngle;
    // The sweep is forced to run in the asked direction, wrapping by a full turn when the atan2
    // difference has the other sign.
    if (clockwise && sweep < 0) {
        sweep += 2 * std::numbers::pi;
    } else if (!clockwise && sweep > 0) {
        sweep -= 2 * std::numbers::pi;
    }
    // The arc begins at start, so the joining line from the current point has zero length.
    appendEllipseArc(path, center, r, r, rotation, startAngle, sweep, false);
}

bool flag(JsonValue element, std::string_view key, bool fallback) {
    return *parseBool(jsonField(element, key), fallback);
}

// Declared ahead because "subpath" elements recurse back into the list walker.
void appendElements(QPainterPath& path, std::optional<JsonValue> elements, int depth);

void appendElement(QPainterPath& path, JsonValue element, int depth) {
    const std::optional<QString> type = textField(element, "type");
    // An element without a text "type" is ignored.
    if (!type) {
        return;
    }
    ElementNumbers number(element);
    // Types are matched case-insensitively; an unknown type falls through every branch and adds
    // nothing.
    const QString kind = type->toLower();
    if (kind == QLatin1String("moveto")) {
        const QPointF to = number.point("x", "y");
        if (number.finite()) {
            path.moveTo(to);
        }
    } else if (kind == QLatin1String("lineto")) {
        const QPointF to = number.point("x", "y");
        if (number.finite()) {
            path.lineTo(to);
        }
    } else if (kind == QLatin1String("arc")) {
        const QRectF rect = number.rect();
        const double start = number("start_angle");
        const double sweep = number("sweep_angle");
        if (number.finite()) {
            appendEllipseArc(path, rect.center(), rect.width() / 2, rect.height() / 2, 0, start,
                             sweep, true);
        }
    } else if (kind == QLatin1String("arcto")) {
        const QPointF to = number.point("x", "y");
        const double radius = number("radius");
        const double rotation = number("rotation");
        if (number.finite()) {
            // large_arc defaults to false and clockwise to true.
            arcToPoint(path, to, radius, rotation, flag(element, "large_arc", false),
                       flag(element, "clockwise", true));
        }
    } else if (kind == QLatin1String("oval")) {
        const QRectF rect = number.rect();
        if (number.finite()) {
            path.addEllipse(rect);
        }
    } else if (kind == QLatin1String("rect")) {
        const QRectF rect = number.rect();
        if (number.finite()) {
            // Corners come from "border_radius", with a default BorderRadius when it is absent.
            path.addPath(roundedRectPath(
                rect, *borderRadiusFromJson(jsonField(element, "border_radius"), BorderRadius{})));
        }
    } else if (kind == QLatin1String("conicto")) {
        const QPointF control = number.point("cp1x", "cp1y");
        const QPointF to = number.point("x", "y");
        const double weight = number("w");
        if (number.finite()) {
            // A weight that is not positive is left to conicTo, which draws a straight line
            // instead.
            conicTo(path, control, to, weight);
        }
    } else if (kind == QLatin1String("cubicto")) {
        const QPointF c1 = number.point("cp1x", "cp1y");
        const QPointF c2 = number.point("cp2x", "cp2y");
        const QPointF to = number.point("x", "y");
        if (number.finite()) {
            path.cubicTo(c1, c2, to);
        }
    } else if (kind == QLatin1String("subpath")) {
        const QPointF shift = number.point("x", "y");
        // Past kMaxNesting the sub-path is dropped; a kept one is built separately and shifted by
        // its own x and y before it is added.
        if (number.finite() && depth < kMaxNesting) {
            QPainterPath nested;
            appendElements(nested, jsonField(element, "elements"), depth + 1);
            path.addPath(nested.translated(shift));
        }
    } else if (kind == QLatin1String("close")) {
        path.closeSubpath();
    }
}

void appendElements(QPainterPath& path, std::optional<JsonValue> elements, int depth) {
    // An absent list gives an empty path and a present non-list throws, while entries that are not
    // objects are skipped.
    if (isJsonAbsent(elements)) {
        return;
    }
    if (!isJsonArray(*elements)) {
        throw ControlBuildError(QStringLiteral("Path elements must be a JSON list"));
    }
    for (const JsonValue element : jsonArray(*elements)) {
        if (isJsonObject(element)) {
            appendElement(path, element, depth);
        }
    }
}

}  // namespace

void appendEllipseArc(QPainterPath& path, QPointF center, double rx, double ry, double rotation,
                      double start, double sweep, bool startNewPath) {
    const double cosPhi = std::cos(rotation);
    const double sinPhi = std::sin(rotation);
    const QPointF first = ellipsePoint(center, rx, ry, cosPhi, sinPhi, start);
    if (startNewPath) {
        path.moveTo(first);
    } else {
        path.lineTo(first);
    }
    // A sweep beyond a full turn draws the whole ellipse once.
    const double turn = 2 * std::numbers::pi;
    sweep = std::clamp(sweep, -turn, turn);
    // One cubic for each quarter turn or part of one, so at most 4 after the clamp; the 1e-9 keeps
    // an exact quarter at one piece. E.g. a sweep of 3π/4 gives 2 pieces of 3π/8.
    const int pieces = std::max(1, int(std::ceil(std::abs(sweep) / kQuarterTurn - 1e-9)));
    const double step = sweep / pieces;
    // The usual handle length for a circular arc of angle step, scaled per axis through the
    // tangent; for a quarter turn it is about 0.5523.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    double angle = start;
    QPointF from = first;
    for (int i = 0; i < pieces; ++i) {
        const double next = angle + step;
        const QPointF to = ellipsePoint(center, rx, ry, cosPhi, sinPhi, next);
        path.cubicTo(from + k * ellipseTangent(rx, ry, cosPhi, sinPhi, angle),
                     to - k * ellipseTangent(rx, ry, cosPhi, sinPhi, next), to);
        angle = next;
        from = to;
    }
}

void conicTo(QPainterPath& path, QPointF control, QPointF end, double weight) {
    // A zero, negative, NaN or infinite weight falls back to a straight line to the end.
    if (!(weight > 0) || !std::isfinite(weight)) {
        path.lineTo(end);
        return;
    }
    appendConic(path, path.currentPosition(), control, end, weight, 0);
}

QPainterPath roundedRectPath(const QRectF& rect, const BorderRadius& radius) {
    BoxDecoration corners;
    corners.borderRadius = radius;
    // Builds the outline of a decoration that has only a border radius set, on the normalized
    // rectangle, so negative sizes still draw.
    return outlinePath(decorationOutline(corners, rect.normalized()));
}

QPainterPath buildPath(std::optional<JsonValue> elements) {
    QPainterPath path;
    appendElements(path, elements, 0);
    return path;
}

QPainterPath parsePath(const std::optional<QString>& text) {
    return *readAttributeJson<QPainterPath>(
        text, [](JsonValue root) { return buildPath(root); }, QPainterPath());
}
