#include "painting/shadow_mesh.h"

#include <QMutex>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

#include "painting/rounded_rect_geometry.h"

namespace {

bool insideConvex(const std::vector<QPointF>& polygon, double x, double y) {
    if (polygon.size() < 3) {
        return false;
    }
    // Clockwise on screen (y down): every edge has the point on its right, or on it.
    constexpr double slack = 1e-4;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % polygon.size()];
        if ((b.x() - a.x()) * (y - a.y()) - (b.y() - a.y()) * (x - a.x()) < -slack) {
            return false;
        }
    }
    return true;
}

// The normal cumulative distribution: how much of a blurred edge covers a point `t` sigmas
// inside it.
double coverage(double t) {
    return 0.5 * std::erfc(-t / std::numbers::sqrt2);
}

// The line at distance `grow` from `shape` (inside when negative). Outside a sharp corner the
// line is a quarter circle, as the blur's own lines of equal coverage are.
BoxOutline blurContour(const BoxOutline& shape, double grow) {
    QRectF rect = shape.rect.adjusted(-grow, -grow, grow, grow);
    rect.setWidth(std::max(0.0, rect.width()));
    rect.setHeight(std::max(0.0, rect.height()));
    const double limit = std::min(rect.width(), rect.height()) / 2;
    const auto radius = [&](double r) { return std::clamp(r + grow, 0.0, limit); };
    const BorderRadius& r = shape.radii;
    return {rect,
            {radius(r.topLeft), radius(r.topRight), radius(r.bottomLeft), radius(r.bottomRight)}};
}

// How much of a Gaussian blur of standard deviation `sigma` covers the point (x, y) near a
// corner of radius `radius` whose sides run along the positive axes from the origin, the
// shape reaching on beyond the blur. The blur splits by axis: along x it is the normal
// distribution up to the shape's left edge in each row; those rows are summed with Gaussian
// weights along y.
double cornerCoverage(double radius, double sigma, double x, double y) {
    constexpr int samples = 24;
    constexpr double reach = 4;
    const double from = std::max(0.0, y - reach * sigma);
    const double to = y + reach * sigma;
    if (to <= from) {
        return 0;
    }
    const double step = (to - from) / samples;
    double sum = 0;
    for (int i = 0; i < samples; ++i) {
        const double row = from + (i + 0.5) * step;
        const double inset =
            row < radius
                ? radius -
                      std::sqrt(std::max(0.0, radius * radius - (radius - row) * (radius - row)))
                : 0;
        const double t = (y - row) / sigma;
        sum += std::exp(-t * t / 2) * coverage((x - inset) / sigma);
    }
    return sum * step / (sigma * std::sqrt(2 * std::numbers::pi));
}

// The coverage of each point of a shadow's contours, by corner: they depend on the corners'
// radii, the blur and the points' places around each corner, not on the box's size, so boxes
// of one look of any width share them.
class ShadowCoverageCache {
public:
    using Key = std::array<double, 9>;
    using Values = std::shared_ptr<const std::vector<float>>;
    template <typename Compute>
    Values get(const Key& key, Compute compute) {
        {
            QMutexLocker locker(&lock_);
            if (auto it = entries_.find(key); it != entries_.end()) {
                return it->second;
            }
        }
        auto values = std::make_shared<const std::vector<float>>(compute());
        QMutexLocker locker(&lock_);
        if (entries_.size() >= 512) {
            entries_.clear();
        }
        entries_.emplace(key, values);
        return values;
    }

private:
    QMutex lock_;
    std::map<Key, Values> entries_;
};

ShadowCoverageCache& shadowCoverages() {
    static ShadowCoverageCache cache;
    return cache;
}

}  // namespace

bool drawsShadowAsMesh(const BoxShadow& shadow, QSizeF box) {
    const double shortSide = std::min(box.width(), box.height()) + 2 * shadow.spreadRadius;
    return shadow.blurStyle == BlurStyle::normal && 6 * blurSigma(shadow.blurRadius) <= shortSide;
}

void writeShadowMesh(const BoxOutline& outline, const BoxShadow& shadow, double pixelsPerUnit,
                     double feather, const std::vector<QPointF>& hidden, MeshWriter& writer) {
    BoxOutline shape = inflateOutline(outline, shadow.spreadRadius);
    shape.rect.translate(shadow.offset.x, shadow.offset.y);
    const double sigma = shadow.blurRadius > 0 ? blurSigma(shadow.blurRadius) : 0;
    // Sigmas from the edge, outward positive; a shadow without blur has a soft edge only.
    // The last contour is transparent, where the blur has faded below half a level of the
    // colour: a faint shadow ends sooner, and reaches less often under its neighbours.
    double blurred[] = {-2.5, -1.5, -0.5, 0.5, 1.5, 3};
    for (double end : {2.0, 2.5}) {
        if (shadow.color.alphaF() * coverage(-end) <= 0.5 / 255) {
            blurred[std::size(blurred) - 1] = end;
            break;
        }
    }
    static constexpr double unblurred[] = {-0.5, 0.5};
    const double* steps = sigma > 0 ? blurred : unblurred;
    const int stepCount = sigma > 0 ? int(std::size(blurred)) : int(std::size(unblurred));
    const double width = sigma > 0 ? sigma : feather;
    const BorderRadius& r = shape.radii;
    const double maxRadius = std::max({r.topLeft, r.topRight, r.bottomLeft, r.bottomRight});
    // The blur hides the polygon's corners: coarser arcs than a sharp edge needs will do.
    const int segments = std::max(cornerSegments(maxRadius + 3 * width, pixelsPerUnit) / 3, 2);
    // Around a corner much rounder than the blur, the straight sides take their colour from the
    // arcs' ends. Around a sharper one, the corner thins the blur for a few sigmas along each
    // side: two more points on each side follow that.
    const double minRadius = std::min({r.topLeft, r.topRight, r.bottomLeft, r.bottomRight});
    const int leads = sigma > 0 && minRadius < 3 * sigma ? 2 : 0;
    const int perCorner = segments + 1 + 2 * leads;
    const int count = 4 * perCorner;

    std::vector<std::vector<QPointF>> contours;
    contours.reserve(size_t(stepCount));
    for (int i = 0; i < stepCount; ++i) {
        const BoxOutline line = blurContour(shape, steps[i] * width);
        const std::vector<QPointF> arcs = outlinePoints(line, segments);
        if (leads == 0) {
            contours.push_back(arcs);
            continue;
        }
        const BorderRadius& lr = line.radii;
        const double across = (line.rect.width() - std::max(lr.topLeft, lr.bottomLeft) -
                               std::max(lr.topRight, lr.bottomRight)) /
                              2;
        const double down = (line.rect.height() - std::max(lr.topLeft, lr.topRight) -
                             std::max(lr.bottomLeft, lr.bottomRight)) /
                            2;
        // Clockwise, each corner comes along one side and leaves along the next.
        const QPointF in[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        const double inLength[4] = {down, across, down, across};
        std::vector<QPointF> points;
        points.reserve(size_t(count));
        for (int corner = 0; corner < 4; ++corner) {
            const QPointF start = arcs[size_t(corner * (segments + 1))];
            const QPointF end = arcs[size_t(corner * (segments + 1) + segments)];
            const QPointF out = in[(corner + 1) % 4];
            const double before = std::max(0.0, inLength[corner]);
            const double after = std::max(0.0, inLength[(corner + 1) % 4]);
            points.push_back(start - in[corner] * std::min(3 * width, before));
            points.push_back(start - in[corner] * std::min(1.5 * width, before));
            points.insert(points.end(), arcs.begin() + corner * (segments + 1),
                          arcs.begin() + (corner + 1) * (segments + 1));
            points.push_back(end + out * std::min(1.5 * width, after));
            points.push_back(end + out * std::min(3 * width, after));
        }
        contours.push_back(std::move(points));
    }
    const QRectF& box = shape.rect;
    const double radii[4] = {r.topLeft, r.topRight, r.bottomRight, r.bottomLeft};
    const std::shared_ptr<const std::vector<float>> cover = shadowCoverages().get(
        {r.topLeft, r.topRight, r.bottomRight, r.bottomLeft, sigma > 0 ? sigma : -width,
         double(segments * 4 + leads), steps[stepCount - 1],
         // Lead points stop halfway along a short side, which then shapes them.
         leads > 0 ? std::min(shape.rect.width(), 12 * width + 2 * maxRadius) : 0,
         leads > 0 ? std::min(shape.rect.height(), 12 * width + 2 * maxRadius) : 0},
        [&] {
            std::vector<float> values;
            for (int i = 0; i < stepCount; ++i) {
                for (int j = 0; j < count; ++j) {
                    if (sigma <= 0 || i + 1 == stepCount) {
                        values.push_back(steps[i] < 0 ? 1.f : 0.f);
                        continue;
                    }
                    // The point seen from its corner, the sides along the positive axes.
                    const int corner = j / perCorner;
                    const QPointF p = contours[size_t(i)][size_t(j)];
                    const double x =
                        corner == 0 || corner == 3 ? p.x() - box.left() : box.right() - p.x();
                    const double y = corner <= 1 ? p.y() - box.top() : box.bottom() - p.y();
                    values.push_back(float(cornerCoverage(radii[corner], sigma, x, y)));
                }
            }
            return values;
        });

    MeshWriter shadowMesh;
    int previous = -1;
    for (int i = 0; i < stepCount; ++i) {
        const int current = int(shadowMesh.vertices.size());
        for (int j = 0; j < count; ++j) {
            shadowMesh.addPoint(contours[size_t(i)][size_t(j)], shadow.color,
                                (*cover)[size_t(i * count + j)]);
        }
        if (previous < 0) {
            shadowMesh.fan(current, count);
        } else {
            shadowMesh.band(previous, current, count);
        }
        previous = current;
    }
    // Keep what can show, and the vertices it needs.
    std::vector<char> underCore(shadowMesh.vertices.size());
    for (size_t i = 0; i < underCore.size(); ++i) {
        underCore[i] = insideConvex(hidden, shadowMesh.vertices[i].x, shadowMesh.vertices[i].y);
    }
    std::vector<int> remap(shadowMesh.vertices.size(), -1);
    for (size_t i = 0; i + 2 < shadowMesh.indices.size(); i += 3) {
        const quint16* corners = &shadowMesh.indices[i];
        if (underCore[corners[0]] && underCore[corners[1]] && underCore[corners[2]]) {
            continue;
        }
        for (size_t k = 0; k < 3; ++k) {
            int& slot = remap[corners[k]];
            if (slot < 0) {
                slot = int(writer.vertices.size());
                writer.vertices.push_back(shadowMesh.vertices[corners[k]]);
            }
            writer.indices.push_back(quint16(slot));
        }
    }
}
