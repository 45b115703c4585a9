/*
 * Adds the grid's own settings to the settings every list reads: the run count, an optional
 * maximum cell extent, the spacing between runs and between cells, and the cells' aspect ratio.
 * Missing or unusable values fall back to defaults rather than failing the build.
 */
#include "controls/lists/grid_view_control.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t kMaxRuns = 4096;

// A finite value at or above `floor`, else the fallback.
double atLeast(std::optional<double> value, double floor, double fallback) {
    // Example: with a floor of 0, both -3 and NaN give the fallback, while 0 stays 0.
    return value && std::isfinite(*value) && *value >= floor ? *value : fallback;
}

}  // namespace

VirtualListSettings GridViewControl::settings(const ControlBuild& build,
                                              VirtualListSettings common) {
    const Control& control = build.control();
    GridRuns grid;
    // More runs than pixels across would only make empty cells.
    grid.runsCount = int(std::clamp<std::int64_t>(
        control.attrInt(QStringLiteral("runsCount")).value_or(1), 1, kMaxRuns));
    // Set only when the value is positive and finite; otherwise the grid keeps its default.
    if (const auto maxExtent = control.attrDouble(QStringLiteral("maxExtent"));
        maxExtent && std::isfinite(*maxExtent) && *maxExtent > 0) {
        grid.maxExtent = *maxExtent;
    }
    grid.runSpacing = atLeast(control.attrDouble(QStringLiteral("runSpacing")), 0, 10);
    grid.childAspectRatio = control.attrDouble(QStringLiteral("childAspectRatio")).value_or(1);
    // A ratio that is zero, negative, infinite or NaN becomes 1, which gives square cells.
    if (!(std::isfinite(grid.childAspectRatio) && grid.childAspectRatio > 0)) {
        grid.childAspectRatio = 1;
    }
    common.grid = grid;
    common.spacing = atLeast(control.attrDouble(QStringLiteral("spacing")), 0, 10);
    return common;
}
