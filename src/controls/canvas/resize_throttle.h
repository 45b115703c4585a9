#pragma once

#include <QSizeF>
#include <QtGlobal>
#include <optional>

// When a canvas tells the server its size: at its first paint, and after that at a paint whose
// size differs from the last one told, once `interval` milliseconds have passed since then.
class ResizeThrottle {
public:
    explicit ResizeThrottle(qint64 createdMs) : lastMs_(createdMs) {}

    // Whether a paint at `size` at `nowMs` is told; if so it becomes the last one told.
    bool admit(QSizeF size, qint64 nowMs, qint64 intervalMs);
    // Milliseconds until a paint at `size` would be told: 0 now, none when it would not be
    // (it is the size told last).
    std::optional<qint64> waitFor(QSizeF size, qint64 nowMs, qint64 intervalMs) const;

private:
    qint64 lastMs_;
    std::optional<QSizeF> lastSize_;
};
