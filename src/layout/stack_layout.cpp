/*
 * Sizes a stack in two passes. Children that are not positioned are laid out first, with
 * constraints chosen by the fit, and their largest size within the constraints becomes the stack's
 * size. Then every child is placed: unpositioned ones by the alignment, and positioned ones laid
 * out against the final size and offset from their edges. Intrinsic sizes take the largest among
 * the unpositioned children only.
 */
#include "layout/stack_layout.h"

#include <algorithm>

#include "layout/child_baseline.h"

namespace {

// Extent forced by the edges on one axis, if any: both opposite edges, or an explicit extent.
std::optional<double> forcedExtent(std::optional<double> leading, std::optional<double> trailing,
                                   std::optional<double> extent, double stackExtent) {
    if (leading && trailing) {
        // Both edges fix the extent to the room between them, never below zero, and any explicit
        // extent is ignored. A stack of 300 with left 20 and right 40 gives 240.
        return std::max(0.0, stackExtent - *leading - *trailing);
    }
    // With fewer than two edges, only an explicit extent fixes the axis; without one the result is
    // nullopt.
    return extent;
}

// Offset on one axis: from the leading edge, else from the trailing one, else by alignment.
double edgeOffset(std::optional<double> leading, std::optional<double> trailing, double stackExtent,
                  double childExtent, double alignedOffset) {
    if (leading) {
        return *leading;
    }
    if (trailing) {
        // With a trailing edge alone, the child's far side lies that far from the stack's far
        // side. A stack of 300, a child of 100 and right 20 give an offset of 180.
        return stackExtent - *trailing - childExtent;
    }
    return alignedOffset;
}

}  // namespace

void StackLayout::setSettings(const StackSettings& settings) {
    updateSetting(settings_, settings);
}

BoxConstraints StackLayout::nonPositionedConstraints(const BoxConstraints& constraints) {
    switch (settings_.fit) {
        case StackFit::Passthrough:
            return constraints;
        case StackFit::Expand:
            // Expand makes each child exactly the biggest allowed size, so both axes must be
            // bounded.
            if (constraints.hasBoundedWidth() && constraints.hasBoundedHeight()) {
                return BoxConstraints::tight(constraints.biggest());
            }
            reportError(LayoutErrorKind::UnboundedFill,
                        QStringLiteral("A stack cannot expand its children to an unbounded size"));
            // After the error is recorded, the stack falls back to the loosened constraints that
            // the loose fit uses.
            return constraints.loosen();
        case StackFit::Loose:
            break;
    }
    return constraints.loosen();
}

QSizeF StackLayout::performLayout(const BoxConstraints& constraints) {
    const BoxConstraints childConstraints = nonPositionedConstraints(constraints);
    bool hasNonPositioned = false;
    // The size starts from the minimums, so the largest child only ever raises it.
    double width = constraints.minWidth;
    double height = constraints.minHeight;
    for (LayoutBox* child : children()) {
        // Positioned children do not size the stack; placePositioned lays them out once the size
        // is known.
        if (child->positionedData().isPositioned()) {
            continue;
        }
        hasNonPositioned = true;
        const QSizeF childSize = child->layout(childConstraints);
        width = std::max(width, childSize.width());
        height = std::max(height, childSize.height());
    }
    QSizeF size(width, height);
    if (!hasNonPositioned) {
        // Nothing to size by: as large as allowed where bounded, as small as allowed elsewhere.
        size = {constraints.hasBoundedWidth() ? constraints.maxWidth : constraints.minWidth,
                constraints.hasBoundedHeight() ? constraints.maxHeight : constraints.minHeight};
    }
    // constrain also caps the result at the maxima, so a child larger than allowed overflows the
    // stack instead of growing it.
    size = constraints.constrain(size);

    // This second pass must follow the sizing, because both the alignment and the edge offsets
    // need the final size.
    for (LayoutBox* child : children()) {
        if (child->positionedData().isPositioned()) {
            placePositioned(*child, size);
        } else {
            child->setOffset(
                settings_.alignment.offsetWithin(size, child->size(), settings_.textDirection));
        }
    }
    return size;
}

void StackLayout::placePositioned(LayoutBox& child, QSizeF stackSize) {
    const PositionedParentData& edges = child.positionedData();
    // Positioned children are measured against the stack's final size, not the incoming
    // constraints, on whichever axes their edges or explicit extents fix.
    const QSizeF childSize = child.layout(BoxConstraints::tightFor(
        forcedExtent(edges.left, edges.right, edges.width, stackSize.width()),
        forcedExtent(edges.top, edges.bottom, edges.height, stackSize.height())));
    // Computed for both axes but used only on an axis with no edge.
    const QPointF aligned =
        settings_.alignment.offsetWithin(stackSize, childSize, settings_.textDirection);
    child.setOffset(
        {edgeOffset(edges.left, edges.right, stackSize.width(), childSize.width(), aligned.x()),
         edgeOffset(edges.top, edges.bottom, stackSize.height(), childSize.height(), aligned.y())});
}

double StackLayout::largestIntrinsic(Axis axis, double otherExtent, IntrinsicBound bound) const {
    double largest = 0;
    for (const LayoutBox* child : children()) {
        if (!child->positionedData().isPositioned()) {
            // Only unpositioned children count, matching how performLayout sizes the stack. An
            // empty stack, or one whose children are all positioned, answers 0.
            largest = std::max(largest, intrinsicExtent(*child, axis, otherExtent, bound));
        }
    }
    return largest;
}

double StackLayout::computeMinIntrinsicWidth(double height) const {
    return largestIntrinsic(Axis::Horizontal, height, IntrinsicBound::Min);
}

double StackLayout::computeMaxIntrinsicWidth(double height) const {
    return largestIntrinsic(Axis::Horizontal, height, IntrinsicBound::Max);
}

double StackLayout::computeMinIntrinsicHeight(double width) const {
    return largestIntrinsic(Axis::Vertical, width, IntrinsicBound::Min);
}

double StackLayout::computeMaxIntrinsicHeight(double width) const {
    return largestIntrinsic(Axis::Vertical, width, IntrinsicBound::Max);
}

std::optional<double> StackLayout::computeBaseline() const {
    return highestChildBaseline(*this);
}
