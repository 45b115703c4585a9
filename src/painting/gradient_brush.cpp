/*
 * Builds a QBrush from a gradient description. The rect overload turns alignments and fractional
 * radii into painter points. The points overload returns nothing or a solid brush for fewer than
 * two colours, and otherwise builds the Qt gradient with qtGradient and adds the rotation. Linear
 * and radial gradients map straight onto Qt with sanitised stops and a spread, while a sweep is
 * resampled into a conical gradient.
 */
#include "painting/gradient_brush.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "style/gradient_stops.h"

namespace {

constexpr int sweepSamples = 180;

QPointF pointAt(const Alignment& alignment, const QRectF& rect) {
    // Alignments run from -1 to 1 across each axis: on a 200 × 100 rect at the origin, (1, -1)
    // lands at (200, 0).
    return {rect.center().x() + alignment.x * rect.width() / 2,
            rect.center().y() + alignment.y * rect.height() / 2};
}

// Stops in 0..1 and never decreasing, as QGradient requires.
QGradientStops qtStops(const Gradient& gradient) {
    const std::vector<double> stops = safeColorStops(gradient);
    QGradientStops result;
    double previous = 0;
    for (std::size_t i = 0; i < gradient.colors.size(); ++i) {
        // Stops {0.5, 0.2, 1.3} become {0.5, 0.5, 1.0}.
        const double at = std::max(previous, std::clamp(stops[i], 0.0, 1.0));
        result.append({at, gradient.colors[i]});
        previous = at;
    }
    return result;
}

QGradient::Spread spreadFor(TileMode mode) {
    switch (mode) {
        case TileMode::repeated:
            return QGradient::RepeatSpread;
        case TileMode::mirror:
            return QGradient::ReflectSpread;
        case TileMode::clamp:
        case TileMode::decal:
            return QGradient::PadSpread;
    }
    return QGradient::PadSpread;
}

// Where a position outside 0..1 lands under a tile mode; none for decal (transparent).
std::optional<double> tiled(double t, TileMode mode) {
    switch (mode) {
        case TileMode::clamp:
            return std::clamp(t, 0.0, 1.0);
        // Repeating sends -0.25 to 0.75, and mirroring folds 1.3 to 0.7 and -0.4 to 0.4.
        case TileMode::repeated:
            return t - std::floor(t);
        case TileMode::mirror: {
            const double m = std::fmod(std::abs(t), 2.0);
            return m > 1 ? 2 - m : m;
        }
        case TileMode::decal:
            if (t < 0 || t > 1) {
                return std::nullopt;
            }
            return t;
    }
    return t;
}

// Qt's conical gradient runs counter-clockwise over a full turn while ours runs clockwise from
// the start angle to the end angle, so its stops are sampled from our color function.
QGradient sweepGradient(const Gradient& gradient, QPointF center) {
    constexpr double turn = 2 * std::numbers::pi;
    const double start = gradient.startAngle;
    // A sweep without an arc is meaningless; take the full turn the toolkit defaults to.
    const double arc = gradient.endAngle > start ? gradient.endAngle - start : turn;
    const std::vector<double> stops = safeColorStops(gradient);
    const auto colorAt = [&](double clockwise) {
        // Angles past the arc follow the tile mode. On a half-turn arc, 3π/2 clockwise is 1.5,
        // which clamps to 1, repeats or mirrors to 0.5, and is transparent under decal.
        const std::optional<double> t = tiled(clockwise / arc, gradient.tileMode);
        return t ? lerpGradient(gradient.colors, stops, *t) : QColor(Qt::transparent);
    };
    // Qt's angle is in degrees and counter-clockwise, so the start in radians is converted and
    // negated to put the seam where the sweep begins.
    QConicalGradient conical(center, -start * 180 / std::numbers::pi);
    QGradientStops samples;
    samples.append({0.0, colorAt(0)});
    for (int k = 1; k <= sweepSamples; ++k) {
        const double s = double(k) / sweepSamples;
        // Conical position s lies s of a turn counter-clockwise from the seam, which is turn * (1
        // - s) clockwise from the start: s = 0.25 samples three quarters of the way round.
        samples.append({s, colorAt(turn * (1 - s))});
    }
    // Just past the seam the sweep is at its end.
    samples.insert(1, {1e-4, colorAt(turn * (1 - 1e-4))});
    conical.setStops(samples);
    return conical;
}

QGradient qtGradient(const Gradient& gradient, const GradientPoints& points) {
    switch (gradient.kind) {
        case GradientKind::linear: {
            QLinearGradient linear(points.begin, points.end);
            linear.setStops(qtStops(gradient));
            linear.setSpread(spreadFor(gradient.tileMode));
            return linear;
        }
        case GradientKind::radial: {
            QRadialGradient radial(points.center, points.radius, points.focal, points.focalRadius);
            radial.setStops(qtStops(gradient));
            radial.setSpread(spreadFor(gradient.tileMode));
            return radial;
        }
        case GradientKind::sweep:
            return sweepGradient(gradient, points.center);
    }
    return QLinearGradient();
}

}  // namespace

std::optional<QBrush> gradientBrush(const Gradient& gradient, const QRectF& rect) {
    const double shortest = std::min(rect.width(), rect.height());
    const QPointF center = pointAt(gradient.center, rect);
    GradientPoints points;
    points.begin = pointAt(gradient.begin, rect);
    points.end = pointAt(gradient.end, rect);
    points.center = center;
    // Radial radii are fractions of the shorter side, so 0.5 on a 200 × 100 rect is 50.
    points.radius = gradient.radius * shortest;
    points.focal = gradient.focal ? pointAt(*gradient.focal, rect) : center;
    points.focalRadius = gradient.focalRadius * shortest;
    points.pivot = rect.center();
    return gradientBrush(gradient, points);
}

std::optional<QBrush> gradientBrush(const Gradient& gradient, const GradientPoints& points) {
    if (gradient.colors.empty()) {
        return std::nullopt;
    }
    if (gradient.colors.size() == 1) {
        return QBrush(gradient.colors.front());
    }
    QBrush brush(qtGradient(gradient, points));
    if (gradient.rotation) {
        // Translating to the pivot, rotating and translating back turns the gradient about the
        // pivot instead of the painter's origin.
        QTransform rotation;
        rotation.translate(points.pivot.x(), points.pivot.y());
        rotation.rotateRadians(*gradient.rotation);
        rotation.translate(-points.pivot.x(), -points.pivot.y());
        brush.setTransform(rotation);
    }
    return brush;
}
