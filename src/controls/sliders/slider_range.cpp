/*
 * Keeps slider values valid and converts between values, track fractions and key steps. of cleans
 * the inputs, so that clamp, snap and the rest can rely on finite bounds with max not below min.
 */
#include "controls/sliders/slider_range.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kContinuousKeyStep = 0.05;
constexpr double kPageFraction = 0.2;

}  // namespace

SliderRange SliderRange::of(double min, double max, std::optional<int> divisions) {
    SliderRange range;
    range.min = std::isfinite(min) ? min : 0.0;
    // For example, min 5 and max 2 give max 5, an empty range; min 3 with an infinite max gives
    // max 3.
    range.max = std::isfinite(max) ? std::max(max, range.min) : std::max(1.0, range.min);
    if (divisions && *divisions > 0) {
        range.divisions = divisions;
    }
    return range;
}

double SliderRange::clamp(double value) const {
    if (std::isnan(value)) {
        return min;
    }
    return std::clamp(value, min, max);
}

double SliderRange::snap(double value) const {
    const double clamped = clamp(value);
    // An empty range is only clamped, since its step would be zero.
    if (!divisions || max <= min) {
        return clamped;
    }
    const double step = (max - min) / *divisions;
    // For min 0, max 10 and 4 divisions the step is 2.5, and 6 becomes round(2.4) × 2.5 = 5; the
    // outer clamp keeps float rounding inside the bounds.
    return clamp(min + std::round((clamped - min) / step) * step);
}

double SliderRange::fractionOf(double value) const {
    return max > min ? (clamp(value) - min) / (max - min) : 0.0;
}

double SliderRange::valueAt(double fraction) const {
    return snap(min + std::clamp(fraction, 0.0, 1.0) * (max - min));
}

double SliderRange::stepped(double value, Step step) const {
    const double span = max - min;
    const double unit = divisions ? span / *divisions : span * kContinuousKeyStep;
    // With 10 divisions a page is 2 units; with 2 divisions round(0.4) is 0, so the page is still
    // 1 unit.
    const double page = divisions ? unit * std::max(1.0, std::round(*divisions * kPageFraction))
                                  : span * kPageFraction;
    switch (step) {
        case Step::back:
            return snap(value - unit);
        case Step::forward:
            return snap(value + unit);
        case Step::pageBack:
            return snap(value - page);
        case Step::pageForward:
            return snap(value + page);
        case Step::toMin:
            return min;
        case Step::toMax:
            return max;
    }
    return value;
}

QString sliderLabelText(const QString& label, double value, int decimals) {
    QString text = label;
    // The decimals are clamped to 0 through 20 before formatting.
    return text.replace(QStringLiteral("{value}"),
                        QString::number(value, 'f', std::clamp(decimals, 0, 20)));
}
