/*
 * Turns gradient colors and stops into positions and samples a color along them. safeColorStops
 * keeps a stop list only when it has one stop per color; otherwise it spaces stops evenly, and
 * fewer than two colors fail the build. lerpGradient does its own fallback spacing and then picks
 * or blends the two colors around t.
 */
#include "style/gradient_stops.h"

#include <cmath>

#include "base/control_build_error.h"

namespace {

// Blends each channel, alpha included, linearly, then rounds to the nearest integer and clamps to
// 0..255; e.g. a channel going from 0 to 255 at t 0.5 gives 127.5, rounded to 128.
QColor lerpColor(const QColor& a, const QColor& b, double t) {
    const auto channel = [t](int from, int to) {
        return std::clamp(int(std::lround(from + (to - from) * t)), 0, 255);
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()), channel(a.alpha(), b.alpha()));
}

}  // namespace

std::vector<double> safeColorStops(const Gradient& gradient) {
    // One color with one matching stop returns here, before the length check below.
    if (!gradient.stops.empty() && gradient.stops.size() == gradient.colors.size()) {
        return gradient.stops;
    }
    const std::size_t n = gradient.colors.size();
    if (n < 2) {
        throw ControlBuildError(QStringLiteral("\"colors\" must have length > 1."));
    }
    std::vector<double> stops;
    for (std::size_t i = 0; i < n; ++i) {
        // Three colors give 0, 0.5 and 1.
        stops.push_back(double(i) / double(n - 1));
    }
    return stops;
}

QColor lerpGradient(const std::vector<QColor>& colors, const std::vector<double>& stops, double t) {
    if (colors.empty()) {
        return QColor(Qt::transparent);
    }
    std::vector<double> safeStops = stops;
    if (safeStops.size() != colors.size()) {
        safeStops.clear();
        for (std::size_t i = 0; i < colors.size(); ++i) {
            // These fallback stops are (i+1)/n, unlike safeColorStops: two colors get 0.5 and 1,
            // so every t up to 0.5 returns the first color.
            safeStops.push_back(double(i + 1) / double(colors.size()));
        }
    }
    for (std::size_t i = 0; i + 1 < safeStops.size(); ++i) {
        if (t <= safeStops[i]) {
            return colors[i];
        }
        if (t < safeStops[i + 1]) {
            // The span is positive, since stops[i] < t < stops[i+1] here; e.g. stops 0 and 1 at t
            // 0.25 blend a quarter of the way from the first color to the second.
            const double span = safeStops[i + 1] - safeStops[i];
            return lerpColor(colors[i], colors[i + 1], (t - safeStops[i]) / span);
        }
    }
    return colors.back();
}
