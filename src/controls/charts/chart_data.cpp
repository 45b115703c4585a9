/*
 * Reads a chart's control tree into the variant for its kind, blends two data sets for animation,
 * and wraps a data set in the scene that draws it. Blending walks series, groups or sections index
 * by index and moves only numeric values; a count that differs between the two sets returns the
 * target as it stands. Scenes keep the whole variant alive through the pointer they are handed.
 */
#include "controls/charts/chart_data.h"

#include "controls/charts/bar_chart_reader.h"
#include "controls/charts/bar_chart_scene.h"
#include "controls/charts/line_chart_reader.h"
#include "controls/charts/line_chart_scene.h"
#include "controls/charts/pie_chart_reader.h"
#include "controls/charts/pie_chart_scene.h"

namespace {

// Example: mix(10, 20, 0.25) gives 10 + 10 × 0.25 = 12.5; with a NaN or infinite end the result is
// b at once.
double mix(double a, double b, double t) {
    // A value that is not finite at either end does not move.
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return b;
    }
    return a + (b - a) * t;
}

// A value present at only one end takes `to`'s state immediately; only a value present at both
// ends moves.
std::optional<double> mix(const std::optional<double>& a, const std::optional<double>& b,
                          double t) {
    return a && b ? std::optional<double>(mix(*a, *b, t)) : b;
}

// `to` is a copy changed in place, so everything the loop does not mix is already the target's.
LineChartData lerpLine(const LineChartData& from, LineChartData to, double t) {
    if (from.series.size() != to.series.size()) {
        return to;
    }
    for (std::size_t s = 0; s < to.series.size(); ++s) {
        const auto& a = from.series[s].points;
        auto& b = to.series[s].points;
        // Returning here keeps the series already mixed; this series and those after it show the
        // target's points.
        if (a.size() != b.size()) {
            return to;
        }
        for (std::size_t p = 0; p < b.size(); ++p) {
            b[p].x = mix(a[p].x, b[p].x, t);
            b[p].y = mix(a[p].y, b[p].y, t);
        }
    }
    return to;
}

BarChartData lerpBar(const BarChartData& from, BarChartData to, double t) {
    if (from.groups.size() != to.groups.size()) {
        return to;
    }
    for (std::size_t g = 0; g < to.groups.size(); ++g) {
        const auto& a = from.groups[g].rods;
        auto& b = to.groups[g].rods;
        if (a.size() != b.size()) {
            return to;
        }
        for (std::size_t r = 0; r < b.size(); ++r) {
            b[r].toY = mix(a[r].toY, b[r].toY, t);
            b[r].fromY = mix(a[r].fromY, b[r].fromY, t);
            // A stack whose item count changed keeps the target's items while the rod's own ends
            // still move.
            if (a[r].stack.size() == b[r].stack.size()) {
                for (std::size_t i = 0; i < b[r].stack.size(); ++i) {
                    b[r].stack[i].fromY = mix(a[r].stack[i].fromY, b[r].stack[i].fromY, t);
                    b[r].stack[i].toY = mix(a[r].stack[i].toY, b[r].stack[i].toY, t);
                }
            }
        }
    }
    return to;
}

PieChartData lerpPie(const PieChartData& from, PieChartData to, double t) {
    if (from.sections.size() != to.sections.size()) {
        return to;
    }
    for (std::size_t i = 0; i < to.sections.size(); ++i) {
        // Example: a section going from 30 to 50 is drawn at 40 when t is 0.5.
        to.sections[i].value = mix(from.sections[i].value, to.sections[i].value, t);
        to.sections[i].radius = mix(from.sections[i].radius, to.sections[i].radius, t);
    }
    return to;
}

}  // namespace

ChartData readChartData(ChartKind kind, const ControlTreeViewModel& chart,
                        const ColorSchemeLookup* theme, const ChartData* previous) {
    switch (kind) {
        case ChartKind::line:
            return readLineChart(chart, theme,
                                 previous ? std::get_if<LineChartData>(previous) : nullptr);
        case ChartKind::bar:
            return readBarChart(chart, theme);
        case ChartKind::pie:
            return readPieChart(chart, theme);
    }
    return PieChartData{};
}

ChartData lerpChartData(const ChartData& from, const ChartData& to, double t) {
    // A chart whose kind changed cannot blend, so it jumps to the new data.
    if (from.index() != to.index()) {
        return to;
    }
    if (const auto* line = std::get_if<LineChartData>(&to)) {
        return lerpLine(std::get<LineChartData>(from), *line, t);
    }
    if (const auto* bar = std::get_if<BarChartData>(&to)) {
        return lerpBar(std::get<BarChartData>(from), *bar, t);
    }
    return lerpPie(std::get<PieChartData>(from), std::get<PieChartData>(to), t);
}

std::shared_ptr<const ChartScene> makeChartScene(std::shared_ptr<const ChartData> data,
                                                 const TextStyle& labelStyle) {
    // The scenes hold the kind's data through the shared variant.
    if (const auto* line = std::get_if<LineChartData>(data.get())) {
        // The aliasing constructor points at the alternative but shares ownership of `data`, so no
        // copy of the data is made.
        return std::make_shared<LineChartScene>(std::shared_ptr<const LineChartData>(data, line),
                                                labelStyle);
    }
    if (const auto* bar = std::get_if<BarChartData>(data.get())) {
        return std::make_shared<BarChartScene>(std::shared_ptr<const BarChartData>(data, bar),
                                               labelStyle);
    }
    // Line and bar have been ruled out, so this is the pie alternative; the pie scene takes no
    // label style.
    const auto* pie = std::get_if<PieChartData>(data.get());
    return std::make_shared<PieChartScene>(std::shared_ptr<const PieChartData>(data, pie));
}
