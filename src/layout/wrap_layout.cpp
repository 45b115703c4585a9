/*
 * Breaks the children into runs in child order. Each child is laid out with the main axis capped
 * at the container's limit and the cross axis unbounded, and it starts a new run when it would
 * pass the limit. The runs give the size. The runs are then spread across by runAlignment, and
 * placeRun sets the children of each run along it, counting from the far edge where the directions
 * say so. runs_ keeps each run's first child index and count for placeRun. The intrinsic sizes
 * replay the same break with intrinsic extents.
 */
#include "layout/wrap_layout.h"

#include <algorithm>

#include "layout/axis_geometry.h"
#include "layout/child_baseline.h"
#include "layout/free_space.h"

void WrapLayout::setSettings(const WrapSettings& settings) {
    updateSetting(settings_, settings);
}

QSizeF WrapLayout::performLayout(const BoxConstraints& constraints) {
    const Axis mainAxis = settings_.direction;
    const Axis crossAxis = crossAxisOf(mainAxis);
    // An unbounded limit never passes the break test, so all children form a single run.
    const double mainLimit = maxAlong(constraints, mainAxis);
    const BoxConstraints childConstraints =
        constraintsFromAxes(0, mainLimit, 0, kUnbounded, mainAxis);

    runs_.clear();
    Run run;
    const auto& kids = children();
    for (std::size_t index = 0; index < kids.size(); ++index) {
        const QSizeF childSize = kids[index]->layout(childConstraints);
        const double childMain = extentAlong(childSize, mainAxis);
        // The first child of a run is always accepted, even one longer than the limit, so no run
        // is empty. With a limit of 100, spacing 10 and children of 60 and 40, 60 + 10 + 40 = 110
        // exceeds the limit, so the 40 starts a new run.
        if (run.childCount > 0 && run.mainExtent + settings_.spacing + childMain > mainLimit) {
            runs_.push_back(run);
            // The new run starts at this child; the lines below add its extents.
            run = Run{0, 0, index, 0};
        }
        run.mainExtent += (run.childCount > 0 ? settings_.spacing : 0) + childMain;
        run.crossExtent = std::max(run.crossExtent, extentAlong(childSize, crossAxis));
        ++run.childCount;
    }
    if (run.childCount > 0) {
        runs_.push_back(run);
    }

    double longestRun = 0;
    // n runs have n − 1 gaps between them; no runs give 0.
    double runsCross = runs_.empty() ? 0 : settings_.runSpacing * (runs_.size() - 1);
    for (const Run& each : runs_) {
        longestRun = std::max(longestRun, each.mainExtent);
        runsCross += each.crossExtent;
    }
    // constrain may enlarge the container past its runs, which leaves free space to align in, or
    // shrink it below them, which makes the runs overflow.
    const QSizeF size = constraints.constrain(sizeFromAxes(longestRun, runsCross, mainAxis));
    const double containerMain = extentAlong(size, mainAxis);
    const double containerCross = extentAlong(size, crossAxis);

    const FreeSpaceSplit split =
        splitFreeSpace(settings_.runAlignment, std::max(0.0, containerCross - runsCross),
                       static_cast<int>(runs_.size()));
    const double between = split.between + settings_.runSpacing;
    const bool fromFarEdge =
        startsAtFarEdge(crossAxis, settings_.textDirection, settings_.verticalDirection);
    // From the far edge, the cursor starts at the far side and steps back by each run's extent
    // before placing it, so the first run sits at the far edge.
    double position = fromFarEdge ? containerCross - split.leading : split.leading;
    for (const Run& each : runs_) {
        if (fromFarEdge) {
            position -= each.crossExtent;
            placeRun(each, position, containerMain);
            position -= between;
        } else {
            placeRun(each, position, containerMain);
            position += each.crossExtent + between;
        }
    }
    return size;
}

void WrapLayout::placeRun(const Run& run, double runCrossOffset, double containerMain) {
    const Axis mainAxis = settings_.direction;
    const Axis crossAxis = crossAxisOf(mainAxis);
    const FreeSpaceSplit split =
        splitFreeSpace(settings_.alignment, std::max(0.0, containerMain - run.mainExtent),
                       static_cast<int>(run.childCount));
    const double between = split.between + settings_.spacing;
    const bool mainFromFarEdge =
        startsAtFarEdge(mainAxis, settings_.textDirection, settings_.verticalDirection);
    const bool crossFromFarEdge =
        startsAtFarEdge(crossAxis, settings_.textDirection, settings_.verticalDirection);
    double position = mainFromFarEdge ? containerMain - split.leading : split.leading;
    for (std::size_t index = run.firstChild; index < run.firstChild + run.childCount; ++index) {
        LayoutBox* child = children()[index];
        const double childMain = extentAlong(child->size(), mainAxis);
        // A child is aligned within its run's cross extent, which is that of the run's largest
        // child.
        const double freeCross = run.crossExtent - extentAlong(child->size(), crossAxis);
        double cross = 0;
        switch (settings_.crossAxisAlignment) {
            case WrapCrossAlignment::Start:
                // Start is the side where the cross axis begins. When it begins at the far edge,
                // start alignment pushes the child by all of the free space.
                cross = crossFromFarEdge ? freeCross : 0;
                break;
            case WrapCrossAlignment::End:
                cross = crossFromFarEdge ? 0 : freeCross;
                break;
            case WrapCrossAlignment::Center:
                // Centring gives the same offset from either edge.
                cross = freeCross / 2;
                break;
        }
        if (mainFromFarEdge) {
            position -= childMain;
            child->setOffset(pointFromAxes(position, runCrossOffset + cross, mainAxis));
            position -= between;
        } else {
            child->setOffset(pointFromAxes(position, runCrossOffset + cross, mainAxis));
            position += childMain + between;
        }
    }
}

double WrapLayout::intrinsicMain(double crossExtent, IntrinsicBound bound) const {
    const Axis mainAxis = settings_.direction;
    double result = 0;
    for (const LayoutBox* child : children()) {
        const double extent = intrinsicExtent(*child, mainAxis, crossExtent, bound);
        // The minimum is the longest single child, since any child may sit alone in a run. The
        // maximum puts every child on one line, and spacing is added below.
        result = bound == IntrinsicBound::Min ? std::max(result, extent) : result + extent;
    }
    if (bound == IntrinsicBound::Max && children().size() > 1) {
        result += settings_.spacing * static_cast<double>(children().size() - 1);
    }
    return result;
}

double WrapLayout::intrinsicCross(double mainExtent) const {
    const Axis mainAxis = settings_.direction;
    const Axis crossAxis = crossAxisOf(mainAxis);
    double total = 0;
    double runMain = 0;
    double runCross = 0;
    bool runOpen = false;
    for (const LayoutBox* child : children()) {
        const double childMain = std::min(
            intrinsicExtent(*child, mainAxis, kUnbounded, IntrinsicBound::Max), mainExtent);
        const double childCross =
            intrinsicExtent(*child, crossAxis, childMain, IntrinsicBound::Max);
        if (runOpen && runMain + settings_.spacing + childMain > mainExtent) {
            total += runCross + settings_.runSpacing;
            runMain = 0;
            runCross = 0;
            runOpen = false;
        }
        runMain += (runOpen ? settings_.spacing : 0) + childMain;
        runCross = std::max(runCross, childCross);
        runOpen = true;
    }
    // The last run adds its cross extent with no run spacing after it; no children give 0.
    return total + runCross;
}

double WrapLayout::computeMinIntrinsicWidth(double height) const {
    // For vertical runs the width is the cross axis, so the minimum and maximum both replay the
    // run break within the given height.
    return settings_.direction == Axis::Horizontal ? intrinsicMain(height, IntrinsicBound::Min)
                                                   : intrinsicCross(height);
}

double WrapLayout::computeMaxIntrinsicWidth(double height) const {
    return settings_.direction == Axis::Horizontal ? intrinsicMain(height, IntrinsicBound::Max)
                                                   : intrinsicCross(height);
}

double WrapLayout::computeMinIntrinsicHeight(double width) const {
    return settings_.direction == Axis::Vertical ? intrinsicMain(width, IntrinsicBound::Min)
                                                 : intrinsicCross(width);
}

double WrapLayout::computeMaxIntrinsicHeight(double width) const {
    return settings_.direction == Axis::Vertical ? intrinsicMain(width, IntrinsicBound::Max)
                                                 : intrinsicCross(width);
}

std::optional<double> WrapLayout::computeBaseline() const {
    return highestChildBaseline(*this);
}
