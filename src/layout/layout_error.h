#pragma once

#include <QString>

// A layout that cannot honour its inputs keeps a size within its constraints, lays its children
// out in a fallback form and records one of these. The control that owns the node decides how
// to show it.
enum class LayoutErrorKind {
    // Flexible children in a flex layout whose main axis is unbounded.
    UnboundedFlex,
    // A child asked to fill an unbounded axis (stretch, stack expand fit).
    UnboundedFill,
    // A node answered an infinite size.
    InfiniteSize,
};

struct LayoutError {
    LayoutErrorKind kind = LayoutErrorKind::InfiniteSize;
    QString message;

    bool operator==(const LayoutError&) const = default;
};
