#pragma once

#include <QMarginsF>
#include <QSizeF>
#include <limits>
#include <optional>

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// The limits a parent hands down to a child: the child picks a size within them. A maximum of
// `kUnbounded` means the parent imposes no limit on that axis (a scroll viewport along its
// scroll axis, a row's main axis for its inflexible children).
struct BoxConstraints {
    double minWidth = 0;
    double maxWidth = kUnbounded;
    double minHeight = 0;
    double maxHeight = kUnbounded;

    static BoxConstraints tight(QSizeF size);
    // Tight on the axes that are given, [0, unbounded] on the others.
    static BoxConstraints tightFor(std::optional<double> width, std::optional<double> height);
    static BoxConstraints loose(QSizeF size);
    static BoxConstraints unbounded() { return {}; }

    bool hasTightWidth() const { return minWidth >= maxWidth; }
    bool hasTightHeight() const { return minHeight >= maxHeight; }
    bool isTight() const { return hasTightWidth() && hasTightHeight(); }
    bool hasBoundedWidth() const { return maxWidth < kUnbounded; }
    bool hasBoundedHeight() const { return maxHeight < kUnbounded; }
    bool isNormalized() const;

    QSizeF biggest() const { return {constrainWidth(kUnbounded), constrainHeight(kUnbounded)}; }
    QSizeF smallest() const { return {constrainWidth(0), constrainHeight(0)}; }

    double constrainWidth(double width) const;
    double constrainHeight(double height) const;
    QSizeF constrain(QSizeF size) const;

    // Same maxima, no minima.
    BoxConstraints loosen() const;
    // Shrinks the limits by the insets (padding), never below zero.
    BoxConstraints deflate(const QMarginsF& insets) const;
    // Tightens to the given extents, kept within these limits.
    BoxConstraints tighten(std::optional<double> width, std::optional<double> height) const;
    // These limits kept inside `outer`.
    BoxConstraints enforce(const BoxConstraints& outer) const;
    // Non-negative, with min <= max on both axes.
    BoxConstraints normalize() const;

    bool operator==(const BoxConstraints&) const = default;
};
