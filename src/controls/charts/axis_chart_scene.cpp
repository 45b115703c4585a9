/*
 * Lays out and paints the frame that axis charts share: the plot rectangle inside the axes' bands,
 * the background and grid beneath the data, and the border and default tick numbers above it. The
 * constructor flattens every axis title and label control into placed_, with a matching role in
 * placedRoles_, walking the sides in the fixed order left, top, right, bottom. childCenters and
 * labelOverhang answer index by index in that same order. Subclasses call paintUnderData, draw
 * their data, then call paintOverData, and may override marks to move the top and bottom labels.
 */
#include "controls/charts/axis_chart_scene.h"

#include <QPainterPath>
#include <cmath>

#include "controls/charts/chart_text.h"
#include "painting/border_painter.h"
#include "painting/dash_path.h"
#include "painting/path_paint.h"

namespace {

// Top and bottom axes run along x; left and right run along y.
bool horizontal(ChartSide side) {
    return side == ChartSide::top || side == ChartSide::bottom;
}

// The one order in which sides are visited, so placed_ and placedRoles_ stay aligned by index.
constexpr ChartSide kSides[] = {ChartSide::left, ChartSide::top, ChartSide::right,
                                ChartSide::bottom};

}  // namespace

void paintChartLine(QPainter& painter, QPointF from, QPointF to, const ChartLineStyle& style) {
    // Written as !(width > 0) so a NaN width is skipped along with zero and negative widths; a
    // fully transparent color draws nothing either.
    if (!(style.width > 0) || style.color.alpha() == 0) {
        return;
    }
    QPainterPath path(from);
    path.lineTo(to);
    Paint paint;
    paint.color = style.color;
    paint.strokeWidth = style.width;
    paint.style = PaintingStyle::stroke;
    // An empty dash pattern strokes a solid line.
    drawPath(painter, style.dashPattern.empty() ? path : dashPath(path, style.dashPattern), paint);
}

AxisChartScene::AxisChartScene(AxisChartFrame frame, TextStyle labelStyle, ChartRange x,
                               ChartRange y)
    : frame_(std::move(frame)), labelStyle_(std::move(labelStyle)), x_(x), y_(y) {
    // Titles are placed only when the axes turn them on; a title's value is unused and left at 0.
    const bool titles = frame_.axes.titlesOn();
    for (const ChartSide side : kSides) {
        const ChartAxis& axis = frame_.axes.at(side);
        if (titles && axis.title) {
            placed_.push_back(*axis.title);
            placedRoles_.push_back({side, true, 0});
        }
        // Each label control keeps its value so childCenters can find its tick later.
        if (axis.showLabels) {
            for (const ChartAxisLabel& label : axis.labels) {
                placed_.push_back(label.content);
                placedRoles_.push_back({side, false, label.value});
            }
        }
    }
}

AxisChartGeometry AxisChartScene::geometry(QSizeF size) const {
    return {size, chartPlotRect(frame_.axes, size), x_, y_};
}

double AxisChartScene::tickInterval(ChartSide side, const AxisChartGeometry& geometry) const {
    // An explicit labelsInterval wins; otherwise niceInterval picks one from the value span and
    // the axis length in pixels.
    if (const auto interval = frame_.axes.at(side).labelsInterval) {
        return *interval;
    }
    return horizontal(side) ? niceInterval(geometry.x.span(), geometry.plot.width())
                            : niceInterval(geometry.y.span(), geometry.plot.height());
}

std::vector<AxisMark> AxisChartScene::valueMarks(ChartSide side,
                                                 const AxisChartGeometry& geometry) const {
    std::vector<AxisMark> marks;
    const bool alongX = horizontal(side);
    for (const double value :
         axisTicks(alongX ? geometry.x : geometry.y, tickInterval(side, geometry))) {
        // The pixel position comes from the x mapping for top and bottom, and from the y mapping
        // for left and right.
        marks.push_back({value, alongX ? geometry.px(value) : geometry.py(value)});
    }
    return marks;
}

std::vector<AxisMark> AxisChartScene::marks(ChartSide side,
                                            const AxisChartGeometry& geometry) const {
    return valueMarks(side, geometry);
}

std::vector<std::optional<QPointF>> AxisChartScene::childCenters(QSizeF size) const {
    const AxisChartGeometry laid = geometry(size);
    std::vector<std::optional<QPointF>> centers;
    centers.reserve(placedRoles_.size());
    // Marks are computed lazily, at most once per side, because every label on a side needs the
    // same list.
    std::vector<AxisMark> sideMarks[4];
    bool known[4] = {};
    for (const Placed& role : placedRoles_) {
        if (role.title) {
            centers.push_back(chartTitleBand(frame_.axes, role.side, laid.plot, size).center());
            continue;
        }
        // The side's enum value indexes the four-slot caches.
        const int side = int(role.side);
        if (!known[side]) {
            sideMarks[side] = marks(role.side, laid);
            known[side] = true;
        }
        const QRectF band = chartLabelsBand(frame_.axes, role.side, laid.plot);
        std::optional<QPointF> center;
        for (const AxisMark& mark : sideMarks[side]) {
            // The value must match exactly: a label whose value is not among the side's marks gets
            // no center.
            if (mark.value == role.value) {
                center = horizontal(role.side) ? QPointF(mark.position, band.center().y())
                                               : QPointF(band.center().x(), mark.position);
                break;
            }
        }
        centers.push_back(center);
    }
    return centers;
}

void AxisChartScene::paintGrid(QPainter& painter, const AxisChartGeometry& geometry) const {
    const QRectF& plot = geometry.plot;
    // Each grid spans the whole plot. Without its own interval it uses the nice interval for that
    // axis, so its lines fall on the default ticks.
    if (const auto& grid = frame_.horizontalGrid) {
        const double interval =
            grid->interval.value_or(niceInterval(geometry.y.span(), plot.height()));
        for (const double value : axisTicks(geometry.y, interval, false)) {
            const double y = geometry.py(value);
            paintChartLine(painter, {plot.left(), y}, {plot.right(), y}, grid->line);
        }
    }
    if (const auto& grid = frame_.verticalGrid) {
        const double interval =
            grid->interval.value_or(niceInterval(geometry.x.span(), plot.width()));
        for (const double value : axisTicks(geometry.x, interval, false)) {
            const double x = geometry.px(value);
            paintChartLine(painter, {x, plot.top()}, {x, plot.bottom()}, grid->line);
        }
    }
}

void AxisChartScene::paintUnderData(QPainter& painter, const AxisChartGeometry& geometry) const {
    // The background fills only the plot, not the axis bands.
    if (frame_.background) {
        painter.fillRect(geometry.plot, *frame_.background);
    }
    paintGrid(painter, geometry);
}

void AxisChartScene::forEachDefaultLabel(
    const AxisChartGeometry& geometry,
    const std::function<void(const StyledParagraph&, QPointF center)>& visit) const {
    for (const ChartSide side : kSides) {
        const ChartAxis& axis = frame_.axes.at(side);
        // Only axes that show labels but have no label controls get the chart's own numbers.
        if (!axis.showLabels || !axis.labels.empty()) {
            continue;
        }
        const QRectF band = chartLabelsBand(frame_.axes, side, geometry.plot);
        const double interval = tickInterval(side, geometry);
        for (const AxisMark& mark : marks(side, geometry)) {
            // axisNumberText receives the interval as well as the value.
            const auto text = chartParagraph(axisNumberText(mark.value, interval), labelStyle_);
            visit(*text, horizontal(side) ? QPointF(mark.position, band.center().y())
                                          : QPointF(band.center().x(), mark.position));
        }
    }
}

void AxisChartScene::paintDefaultLabels(QPainter& painter,
                                        const AxisChartGeometry& geometry) const {
    // Labels without a style color are drawn black.
    const QColor color = labelStyle_.color.value_or(QColor(Qt::black));
    forEachDefaultLabel(geometry, [&](const StyledParagraph& text, QPointF center) {
        paintCenteredParagraph(painter, text, center, color);
    });
}

QMarginsF AxisChartScene::labelOverhang(QSizeF size,
                                        const std::vector<QSizeF>& placedSizes) const {
    // reach starts as the box and grows to cover every label; the margins are how far it sticks
    // out on each side. For a box 100 wide and a label 20 wide centred at x = 0, reach.left() is
    // -10, so the left margin is 10.
    const QRectF box(QPointF(), size);
    QRectF reach = box;
    auto include = [&](QPointF center, QSizeF extent) {
        reach |= QRectF(center - QPointF(extent.width() / 2, extent.height() / 2), extent);
    };
    const std::vector<std::optional<QPointF>> centers = childCenters(size);
    // placedSizes is matched to placedRoles_ by index. Extra entries on either side are ignored,
    // and labels without a center add nothing.
    for (std::size_t i = 0; i < placedRoles_.size() && i < placedSizes.size(); ++i) {
        // A title is centred on its whole band: only labels sit on the ends.
        if (!placedRoles_[i].title && centers[i]) {
            include(*centers[i], placedSizes[i]);
        }
    }
    // Default numbers are measured too, since they are painted rather than placed.
    forEachDefaultLabel(geometry(size), [&](const StyledParagraph& text, QPointF center) {
        include(center, text.size());
    });
    return QMarginsF(box.left() - reach.left(), box.top() - reach.top(),
                     reach.right() - box.right(), reach.bottom() - box.bottom());
}

void AxisChartScene::paintOverData(QPainter& painter, const AxisChartGeometry& geometry) const {
    // The border is painted after the data, so it lies on top of it.
    if (frame_.border) {
        paintBorder(painter, BoxOutline{geometry.plot, {}}, *frame_.border);
    }
    paintDefaultLabels(painter, geometry);
}
