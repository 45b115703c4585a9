/*
 * Lays children along a main axis in three passes. Inflexible children get an unbounded main
 * extent. Flexible ones then share what is left by their flex factors. Finally the box is sized
 * and each child is offset by the main-axis alignment, the text and vertical directions and the
 * cross-axis alignment. Every child gets the same cross constraints: tight at the maximum when
 * stretching, otherwise loose from zero. The intrinsic sizes mirror this split. When a feature
 * cannot apply, the layout reports the error and goes on with that feature off.
 */
#include "layout/flex_layout.h"

#include <algorithm>

#include "layout/axis_geometry.h"
#include "layout/child_baseline.h"
#include "layout/free_space.h"

namespace {

int flexOf(const LayoutBox& child) {
    // A negative flex factor counts as zero, that is, inflexible.
    return std::max(0, child.flexData().flex);
}

// A child without a baseline sits on the line with its bottom edge.
double baselineOrBottom(const LayoutBox& child) {
    return child.baseline().value_or(child.size().height());
}

double totalSpacing(double spacing, std::size_t count) {
    // Spacing sits only between neighbours: 4 children with spacing 8 need 24.
    return count > 1 ? spacing * static_cast<double>(count - 1) : 0;
}

}  // namespace

void FlexLayout::setSettings(const FlexSettings& settings) {
    updateSetting(settings_, settings);
}

QSizeF FlexLayout::performLayout(const BoxConstraints& constraints) {
    const Axis mainAxis = settings_.direction;
    const Axis crossAxis = crossAxisOf(mainAxis);
    const double maxMain = maxAlong(constraints, mainAxis);
    const double maxCross = maxAlong(constraints, crossAxis);
    // Flexible shares only exist when the main axis has a finite maximum.
    const bool canFlex = maxMain < kUnbounded;
    const double spacing = totalSpacing(settings_.spacing, children().size());

    bool stretch = settings_.crossAxisAlignment == CrossAxisAlignment::Stretch;
    if (stretch && maxCross >= kUnbounded) {
        reportError(LayoutErrorKind::UnboundedFill,
                    QStringLiteral("Children cannot stretch across an unbounded %1")
                        .arg(crossAxis == Axis::Horizontal ? "width" : "height"));
        stretch = false;
    }
    // When stretching, the minimum cross extent equals the maximum, so every child is tight on the
    // cross axis.
    const double minCross = stretch ? maxCross : 0;

    int totalFlex = 0;
    for (const LayoutBox* child : children()) {
        totalFlex += flexOf(*child);
    }
    if (totalFlex > 0 && !canFlex) {
        reportError(LayoutErrorKind::UnboundedFlex,
                    QStringLiteral("Expanded children need a bounded %1, but this %2 was given an "
                                   "unbounded one (inside a scrolling view?)")
                        .arg(mainAxis == Axis::Horizontal ? "width" : "height",
                             mainAxis == Axis::Horizontal ? "row" : "column"));
        // Setting the total to zero makes the first loop lay out flexible children as inflexible
        // and skips the sharing loop.
        totalFlex = 0;
    }

    double allocated = 0;
    double crossSize = 0;
    for (LayoutBox* child : children()) {
        // Flexible children wait for the second loop, because their share depends on what the
        // inflexible ones take.
        if (totalFlex > 0 && flexOf(*child) > 0) {
            continue;
        }
        const QSizeF childSize =
            child->layout(constraintsFromAxes(0, kUnbounded, minCross, maxCross, mainAxis));
        allocated += extentAlong(childSize, mainAxis);
        crossSize = std::max(crossSize, extentAlong(childSize, crossAxis));
    }
    if (totalFlex > 0) {
        // Example: max main 300, with inflexible children using 100 and a total spacing of 10, and
        // flex factors 1 and 2. That gives 190 / 3 ≈ 63.3 per unit of flex, so shares of 63.3 and
        // 126.7. The free space is clamped at zero when the inflexible children already overflow.
        const double spacePerFlex = std::max(0.0, maxMain - allocated - spacing) / totalFlex;
        for (LayoutBox* child : children()) {
            const int flex = flexOf(*child);
            if (flex == 0) {
                continue;
            }
            const double share = spacePerFlex * flex;
            // A loose child may take less than its share; what it leaves over becomes free space
            // for the main-axis alignment below.
            const double minMain = child->flexData().fit == FlexFit::Tight ? share : 0;
            const QSizeF childSize =
                child->layout(constraintsFromAxes(minMain, share, minCross, maxCross, mainAxis));
            allocated += extentAlong(childSize, mainAxis);
            crossSize = std::max(crossSize, extentAlong(childSize, crossAxis));
        }
    }

    double maxAboveBaseline = 0;
    // Baseline alignment applies only to rows; in a column the extent from the passes above
    // stands.
    if (settings_.crossAxisAlignment == CrossAxisAlignment::Baseline &&
        mainAxis == Axis::Horizontal) {
        double maxBelowBaseline = 0;
        for (const LayoutBox* child : children()) {
            // A child without a baseline puts its whole height above the line and nothing below.
            const double above = baselineOrBottom(*child);
            maxAboveBaseline = std::max(maxAboveBaseline, above);
            maxBelowBaseline = std::max(maxBelowBaseline, child->size().height() - above);
        }
        // Example: baselines 12 and 20 with heights 16 and 24 give 20 above and 4 below, so the
        // cross size is at least 24.
        crossSize = std::max(crossSize, maxAboveBaseline + maxBelowBaseline);
    }

    const double idealMain =
        canFlex && settings_.mainAxisSize == MainAxisSize::Max ? maxMain : allocated + spacing;
    const QSizeF size = constraints.constrain(sizeFromAxes(idealMain, crossSize, mainAxis));
    const double actualMain = extentAlong(size, mainAxis);
    const double actualCross = extentAlong(size, crossAxis);
    // A negative remainder means the children did not fit. Its size is kept as the overflow, and
    // the alignment then gets zero free space.
    const double remaining = actualMain - allocated - spacing;
    overflow_ = std::max(0.0, -remaining);

    const FreeSpaceSplit split = splitFreeSpace(
        settings_.mainAxisAlignment, std::max(0.0, remaining), static_cast<int>(children().size()));
    // Each gap is the alignment's share plus the fixed spacing.
    const double between = split.between + settings_.spacing;
    const bool fromFarEdge =
        startsAtFarEdge(mainAxis, settings_.textDirection, settings_.verticalDirection);
    // When the directions start children at the far edge, the position walks backwards. Each
    // child's extent is subtracted before it is placed, because offsets name the top-left corner.
    double position = fromFarEdge ? actualMain - split.leading : split.leading;
    for (LayoutBox* child : children()) {
        const double childMain = extentAlong(child->size(), mainAxis);
        const double cross = crossOffset(*child, actualCross, maxAboveBaseline);
        if (fromFarEdge) {
            position -= childMain;
            child->setOffset(pointFromAxes(position, cross, mainAxis));
            position -= between;
        } else {
            child->setOffset(pointFromAxes(position, cross, mainAxis));
            position += childMain + between;
        }
    }
    return size;
}

double FlexLayout::crossOffset(const LayoutBox& child, double crossSize,
                               double maxAboveBaseline) const {
    const Axis crossAxis = crossAxisOf(settings_.direction);
    // The free cross space is negative when a child is larger than the cross size; the same
    // formulas then place it past the edge.
    const double freeCross = crossSize - extentAlong(child.size(), crossAxis);
    const bool startAtFarEdge =
        startsAtFarEdge(crossAxis, settings_.textDirection, settings_.verticalDirection);
    switch (settings_.crossAxisAlignment) {
        case CrossAxisAlignment::Center:
            return freeCross / 2;
        case CrossAxisAlignment::End:
            // End is measured from the side the cross axis starts at, so when it starts at the far
            // edge the offset is 0.
            return startAtFarEdge ? 0 : freeCross;
        case CrossAxisAlignment::Baseline:
            if (settings_.direction == Axis::Horizontal) {
                // Shifts the child so its baseline lands on the line. For example, a maximum of 20
                // above the baseline and a child baseline of 12 give an offset of 8.
                return maxAboveBaseline - baselineOrBottom(child);
            }
            // In a column, Baseline falls through to the Start placement below.
            break;
        case CrossAxisAlignment::Start:
        case CrossAxisAlignment::Stretch:
            // Stretch places children as Start does; when stretching was turned off for an
            // unbounded cross axis, this is the Start behaviour.
            break;
    }
    return startAtFarEdge ? freeCross : 0;
}

double FlexLayout::intrinsicMain(double crossExtent, IntrinsicBound bound) const {
    const Axis mainAxis = settings_.direction;
    double inflexible = 0;
    double maxFlexFraction = 0;
    int totalFlex = 0;
    for (const LayoutBox* child : children()) {
        const double extent = intrinsicExtent(*child, mainAxis, crossExtent, bound);
        if (const int flex = flexOf(*child); flex > 0) {
            totalFlex += flex;
            // Each flexible child needs extent / flex per unit of flex. The largest such ratio
            // times the total flex gives every flexible child at least its extent. For example,
            // flex 1 wanting 40 and flex 2 wanting 50 give ratios of 40 and 25, so 40 × 3 = 120.
            maxFlexFraction = std::max(maxFlexFraction, extent / flex);
        } else {
            inflexible += extent;
        }
    }
    return maxFlexFraction * totalFlex + inflexible +
           totalSpacing(settings_.spacing, children().size());
}

double FlexLayout::intrinsicCross(double mainExtent, IntrinsicBound bound) const {
    const Axis mainAxis = settings_.direction;
    const Axis crossAxis = crossAxisOf(mainAxis);
    // Inflexible children take their natural main extent; flexible ones share what is left.
    int totalFlex = 0;
    double inflexibleMain = 0;
    double crossExtent = 0;
    for (const LayoutBox* child : children()) {
        if (const int flex = flexOf(*child); flex > 0) {
            totalFlex += flex;
            continue;
        }
        // Inflexible children are measured at their max intrinsic main extent with no limit, as
        // they get an unbounded main axis in layout. Their cross extent is then asked at that main
        // extent.
        const double childMain = intrinsicExtent(*child, mainAxis, kUnbounded, IntrinsicBound::Max);
        inflexibleMain += childMain;
        crossExtent = std::max(crossExtent, intrinsicExtent(*child, crossAxis, childMain, bound));
    }
    if (totalFlex == 0) {
        return crossExtent;
    }
    const double free = std::max(
        0.0, mainExtent - inflexibleMain - totalSpacing(settings_.spacing, children().size()));
    // An unbounded main extent leaves each flexible child unbounded too, rather than dividing
    // infinity.
    const double spacePerFlex = mainExtent < kUnbounded ? free / totalFlex : kUnbounded;
    for (const LayoutBox* child : children()) {
        if (const int flex = flexOf(*child); flex > 0) {
            crossExtent = std::max(crossExtent,
                                   intrinsicExtent(*child, crossAxis, spacePerFlex * flex, bound));
        }
    }
    return crossExtent;
}

double FlexLayout::computeMinIntrinsicWidth(double height) const {
    return settings_.direction == Axis::Horizontal ? intrinsicMain(height, IntrinsicBound::Min)
                                                   : intrinsicCross(height, IntrinsicBound::Min);
}

double FlexLayout::computeMaxIntrinsicWidth(double height) const {
    return settings_.direction == Axis::Horizontal ? intrinsicMain(height, IntrinsicBound::Max)
                                                   : intrinsicCross(height, IntrinsicBound::Max);
}

double FlexLayout::computeMinIntrinsicHeight(double width) const {
    return settings_.direction == Axis::Vertical ? intrinsicMain(width, IntrinsicBound::Min)
                                                 : intrinsicCross(width, IntrinsicBound::Min);
}

double FlexLayout::computeMaxIntrinsicHeight(double width) const {
    return settings_.direction == Axis::Vertical ? intrinsicMain(width, IntrinsicBound::Max)
                                                 : intrinsicCross(width, IntrinsicBound::Max);
}

std::optional<double> FlexLayout::computeBaseline() const {
    return settings_.direction == Axis::Horizontal ? highestChildBaseline(*this)
                                                   : firstChildBaseline(*this);
}
