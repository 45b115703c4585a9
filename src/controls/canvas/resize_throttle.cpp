/*
 * Throttles size reports: admit records a report only when waitFor returns zero, which the first
 * size always gets.
 */
#include "controls/canvas/resize_throttle.h"

#include <algorithm>

std::optional<qint64> ResizeThrottle::waitFor(QSizeF size, qint64 nowMs, qint64 intervalMs) const {
    if (!lastSize_) {
        return 0;
    }
    if (size == *lastSize_) {
        return std::nullopt;
    }
    // Told once more than the interval has passed.
    return std::max<qint64>(0, lastMs_ + intervalMs + 1 - nowMs);
}

bool ResizeThrottle::admit(QSizeF size, qint64 nowMs, qint64 intervalMs) {
    if (waitFor(size, nowMs, intervalMs) != 0) {
        return false;
    }
    lastMs_ = nowMs;
    lastSize_ = size;
    return true;
}
