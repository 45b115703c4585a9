/*
 * Cuts a path into dashes by walking it by length. contoursOf splits the path's elements into
 * contours of line and cubic segments and measures each one. dashPath steps through the pattern
 * along every contour and hands each dash to Contour::appendPiece, which turns distances into
 * curve parameters with Segment::tAt and emits the partial segments with Segment::appendPart. Both
 * read the measured lengths, so measure must have run on every segment first.
 */
#include "painting/dash_path.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

// tAt interpolates linearly between these 32 chords, so on a cubic a dash's length is measured
// along the chords rather than along the exact curve.
constexpr int kCurveSamples = 32;

QPointF lerp(QPointF a, QPointF b, double t) {
    return a + (b - a) * t;
}

// A straight line or a cubic Bézier piece of a contour, measured along its length.
struct Segment {
    std::array<QPointF, 4> p;  // a line uses p[0] and p[3]
    bool cubic = false;
    double length = 0;
    // Arc length at t = i / kCurveSamples (cubics only).
    std::array<double, kCurveSamples + 1> lengths{};

    QPointF at(double t) const {
        if (!cubic) {
            return lerp(p[0], p[3], t);
        }
        const double u = 1 - t;
        return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) +
               p[3] * (t * t * t);
    }

    void measure() {
        if (!cubic) {
            length = std::hypot(p[3].x() - p[0].x(), p[3].y() - p[0].y());
            return;
        }
        // lengths[0] keeps its zero initial value, so lengths[i] is the running chord length up to
        // sample i.
        QPointF previous = p[0];
        for (int i = 1; i <= kCurveSamples; ++i) {
            const QPointF next = at(double(i) / kCurveSamples);
            lengths[i] =
                lengths[i - 1] + std::hypot(next.x() - previous.x(), next.y() - previous.y());
            previous = next;
        }
        length = lengths[kCurveSamples];
    }

    // The curve parameter where the piece has run `distance` along itself.
    double tAt(double distance) const {
        if (length <= 0) {
            return 0;
        }
        if (!cubic) {
            return std::clamp(distance / length, 0.0, 1.0);
        }
        // The search from the second entry finds the first sample i whose running length reaches
        // `distance`. With every chord 10 long, a distance of 25 gives i = 3 and within = (25 -
        // 20) / 10 = 0.5, so t = 2.5 / 32. A distance past the last sample gives 1.
        const auto upper = std::lower_bound(lengths.begin() + 1, lengths.end(), distance);
        if (upper == lengths.end()) {
            return 1;
        }
        const int i = int(upper - lengths.begin());
        const double span = lengths[i] - lengths[i - 1];
        const double within = span > 0 ? (distance - lengths[i - 1]) / span : 0;
        return (i - 1 + within) / kCurveSamples;
    }

    // Appends the piece between the parameters t0 and t1; the path already stands at t0.
    void appendPart(QPainterPath& out, double t0, double t1) const {
        if (!cubic) {
            out.lineTo(lerp(p[0], p[3], t1));
            return;
        }
        // De Casteljau: cut at t1, then keep the front part's end from t0 / t1 on (the path
        // already stands at its start).
        const QPointF a = lerp(p[0], p[1], t1);
        const QPointF b = lerp(p[1], p[2], t1);
        const QPointF c = lerp(p[2], p[3], t1);
        const QPointF ab = lerp(a, b, t1);
        const QPointF bc = lerp(b, c, t1);
        const std::array<QPointF, 4> front{p[0], a, ab, lerp(ab, bc, t1)};
        // s is t0 in the front part's own parameter, and the back part of a split at s runs
        // through lerp(e, f, s) and f to front[3]. A t1 of 0 collapses the front part onto p[0],
        // and s = 0 keeps the division defined.
        const double s = t1 > 0 ? t0 / t1 : 0;
        const QPointF e = lerp(front[1], front[2], s);
        const QPointF f = lerp(front[2], front[3], s);
        out.cubicTo(lerp(e, f, s), f, front[3]);
    }
};

struct Contour {
    std::vector<Segment> segments;
    double length = 0;

    // Appends the contour from `from` to `to` along its length as a new sub-path.
    void appendPiece(QPainterPath& out, double from, double to) const {
        double start = 0;
        bool started = false;
        for (const Segment& segment : segments) {
            const double end = start + segment.length;
            // Zero-length segments are skipped. Only the first overlapping segment moves to its
            // start, because later ones begin at t0 = 0, where the previous one ended.
            if (end >= from && start <= to && segment.length > 0) {
                const double t0 = segment.tAt(std::max(from, start) - start);
                const double t1 = segment.tAt(std::min(to, end) - start);
                if (!started) {
                    out.moveTo(segment.at(t0));
                    started = true;
                }
                segment.appendPart(out, t0, t1);
            }
            if (end > to) {
                break;
            }
            start = end;
        }
    }
};

std::vector<Contour> contoursOf(const QPainterPath& path) {
    std::vector<Contour> contours;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF point(element.x, element.y);
        // A path that does not start with a moveTo still gets a contour, starting from the origin.
        if (element.isMoveTo() || contours.empty()) {
            contours.emplace_back();
        }
        if (element.isLineTo()) {
            Segment line;
            line.p = {current, current, point, point};
            contours.back().segments.push_back(line);
        } else if (element.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            Segment curve;
            curve.cubic = true;
            curve.p = {current, point, QPointF(c2.x, c2.y), QPointF(end.x, end.y)};
            contours.back().segments.push_back(curve);
            current = curve.p[3];
            i += 2;
            continue;
        }
        current = point;
    }
    for (Contour& contour : contours) {
        for (Segment& segment : contour.segments) {
            segment.measure();
            contour.length += segment.length;
        }
    }
    return contours;
}

}  // namespace

QPainterPath dashPath(const QPainterPath& path, const std::vector<double>& intervals) {
    const double cycle = std::accumulate(intervals.begin(), intervals.end(), 0.0);
    if (intervals.empty() || !(cycle > 0) || !std::isfinite(cycle)) {
        return path;
    }
    const std::vector<Contour> contours = contoursOf(path);
    double steps = 0;
    for (const Contour& contour : contours) {
        // This is an upper bound on the pattern steps below: a contour 100 long with {10, 5}
        // (cycle 15) takes at most (100 / 15 + 1) * 2 ≈ 15.3.
        steps += (contour.length / cycle + 1) * double(intervals.size());
    }
    if (!std::isfinite(steps) || steps > kMaxDashes) {
        return path;
    }
    QPainterPath dashes;
    std::size_t index = 0;
    for (const Contour& contour : contours) {
        double distance = 0;
        // drawing restarts as true for each contour while index carries on, so a later contour's
        // first dash takes the length of whichever entry comes next.
        bool drawing = true;
        while (distance < contour.length) {
            const double length = intervals[index];
            index = (index + 1) % intervals.size();
            if (drawing && length > 0) {
                contour.appendPiece(dashes, distance, std::min(distance + length, contour.length));
            }
            distance += length;
            drawing = !drawing;
        }
    }
    return dashes;
}
