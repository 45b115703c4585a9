#pragma once

#include <functional>
#include <vector>

class QQuickWindow;

// The scroll both list-like benchmarks script: every frame moves the view to where a steady
// 1,000 rows a second says it is by now, for five seconds, and the time between frames is
// recorded. Prints "median p99 longest frames" (milliseconds, then a count) for the parent
// process, which reads them as the benchmark's counters.
void scrollByScriptAndPrint(QQuickWindow& window,
                            const std::function<void(double offset)>& scrollTo, double rowExtent);

// The value below which `share` of `values` lie (0 for none).
double percentile(std::vector<double> values, double share);
