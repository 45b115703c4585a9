/*
 * Draws a line chart on top of AxisChartScene from shared, read-only LineChartData. The
 * constructor derives the x and y ranges from all finite points and the frame limits. paint draws
 * each series' fills, point lines, shadow and stroke inside the plot clip, then the point markers.
 * touchAt picks, per series, the nearest point along x. paintOverlay draws indicators and tooltips
 * for the groups that tooltipGroups returns. For non-interactive charts, the selected points are
 * grouped once in the constructor into standingGroups_, which are shown regardless of any touch.
 */
#include "controls/charts/line_chart_scene.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "controls/charts/chart_tooltip.h"
#include "controls/charts/line_path.h"
#include "painting/dash_path.h"
#include "painting/gradient_brush.h"
#include "painting/path_paint.h"
#include "style/colors.h"
#include "style/gradient_stops.h"
#include "style/text_style_merge.h"

namespace {

// How far along x a touch may be from a point and still touch it.
constexpr double kTouchDistance = 10.0;
// This is the base tooltip font size; a point's own tooltipStyle is merged over it.
constexpr double kTooltipFontSize = 14.0;

// Non-finite points are left out. resolveRange then combines the collected range with the frame's
// min and max for that axis.
ChartRange dataRange(const LineChartData& data, bool alongX) {
    std::optional<ChartRange> range;
    for (const LineChartSeries& series : data.series) {
        for (const LineChartPoint& point : series.points) {
            if (point.finite()) {
                includeInRange(range, alongX ? point.x : point.y);
            }
        }
    }
    const AxisChartFrame& frame = data.frame;
    return alongX ? resolveRange(range, frame.minX, frame.maxX)
                  : resolveRange(range, frame.minY, frame.maxY);
}

// The gradient spans the plot rectangle. When no gradient brush can be built, the series' solid
// color is used.
QBrush seriesBrush(const LineChartSeries& series, const QRectF& plot) {
    if (series.gradient) {
        if (auto brush = gradientBrush(*series.gradient, plot)) {
            return *brush;
        }
    }
    return series.color;
}

void fillArea(QPainter& painter, const LineChartArea& area, const std::vector<LineRun>& runs,
              const AxisChartGeometry& geometry, bool above) {
    const QRectF& plot = geometry.plot;
    // The fill reaches the cutoff line when one is given. Otherwise it goes to the plot's top for
    // an above area or its bottom for a below area.
    const double edge =
        area.cutoffY ? geometry.py(*area.cutoffY) : (above ? plot.top() : plot.bottom());
    // The gradient overrides the color. With neither usable, the brush stays NoBrush and nothing
    // is filled.
    QBrush brush = area.color ? QBrush(*area.color) : QBrush(Qt::NoBrush);
    if (area.gradient) {
        if (auto gradient = gradientBrush(*area.gradient, plot)) {
            brush = *gradient;
        }
    }
    if (brush.style() == Qt::NoBrush) {
        return;
    }
    painter.save();
    if (area.cutoffY) {
        // Only the part on the area's own side of the cutoff is filled.
        painter.setClipRect(above
                                ? QRectF(plot.left(), edge, plot.width(), plot.bottom() - edge)
                                : QRectF(plot.left(), plot.top(), plot.width(), edge - plot.top()),
                            Qt::IntersectClip);
    }
    // lineAreaPath closes each run of the line down, or up, to the edge.
    painter.fillPath(lineAreaPath(runs, edge), brush);
    painter.restore();
}

// Draws a line from each finite point straight to the same edge the fill uses. Points that turn
// off showAboveLine or showBelowLine for this side are skipped.
void paintPointLines(QPainter& painter, const LineChartSeries& series, const LineChartArea& area,
                     const AxisChartGeometry& geometry, bool above) {
    if (!area.pointLines) {
        return;
    }
    const double edge = area.cutoffY ? geometry.py(*area.cutoffY)
                                     : (above ? geometry.plot.top() : geometry.plot.bottom());
    for (const LineChartPoint& point : series.points) {
        if (!point.finite() || !(above ? point.showAboveLine : point.showBelowLine)) {
            continue;
        }
        // Clamping keeps points that lie outside the plot on its border.
        const QPointF at = geometry.clampedPoint(point.x, point.y);
        paintChartLine(painter, at, {at.x(), edge}, *area.pointLines);
    }
}

// An empty gradient gives transparent and a non-linear gradient gives its first color. Only a
// linear gradient is interpolated at t.
QColor gradientColorAt(const Gradient& gradient, double t) {
    if (gradient.colors.empty()) {
        return Qt::transparent;
    }
    if (gradient.kind != GradientKind::linear) {
        return gradient.colors.front();
    }
    return lerpGradient(gradient.colors, safeColorStops(gradient), t);
}

}  // namespace

// The fill is the shape's color, or else the given color. The stroke is the shape's stroke color,
// or else a darker fill. A cross has no fill and defaults its stroke to the given color
// undarkened.
void paintChartPoint(QPainter& painter, QPointF center, const ChartPointShape& shape,
                     const QColor& color) {
    if (shape.hidden()) {
        return;
    }
    const QColor fill = shape.color.value_or(color);
    const QColor stroke = shape.strokeColor.value_or(darken(fill));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double size = shape.size;
    switch (shape.kind) {
        case ChartPointShape::Kind::circle:
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawEllipse(center, size, size);
            // The outline is a second pass over the filled disc and is skipped for zero or
            // negative widths.
            if (shape.strokeWidth > 0) {
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(stroke, shape.strokeWidth));
                painter.drawEllipse(center, size, size);
            }
            break;
        case ChartPointShape::Kind::square: {
            const QRectF box(center.x() - size / 2, center.y() - size / 2, size, size);
            painter.fillRect(box, fill);
            if (shape.strokeWidth > 0) {
                painter.setPen(QPen(stroke, shape.strokeWidth));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box);
            }
            break;
        }
        case ChartPointShape::Kind::cross: {
            painter.setPen(QPen(shape.strokeColor.value_or(color), shape.strokeWidth));
            const double half = size / 2;
            painter.drawLine(center + QPointF(-half, -half), center + QPointF(half, half));
            painter.drawLine(center + QPointF(-half, half), center + QPointF(half, -half));
            break;
        }
    }
    painter.restore();
}

// The base class is initialized before data_, so the ranges are computed from the parameter while
// it still holds the data, before it is moved into data_.
LineChartScene::LineChartScene(std::shared_ptr<const LineChartData> data, TextStyle labelStyle)
    : AxisChartScene(data->frame, std::move(labelStyle), dataRange(*data, true),
                     dataRange(*data, false)),
      data_(std::move(data)) {
    // Interactive charts never read standingGroups_, so it is left empty for them.
    if (data_->frame.interactive) {
        return;
    }
    // Selected points stand shown, one tooltip group per x value.
    std::vector<double> xs;
    for (int s = 0; s < int(data_->series.size()); ++s) {
        const auto& points = data_->series[std::size_t(s)].points;
        for (int p = 0; p < int(points.size()); ++p) {
            const LineChartPoint& point = points[std::size_t(p)];
            if (!point.selected || !point.finite()) {
                continue;
            }
            // Groups form on exactly equal x values, in order of first appearance. Example: series
            // 0 selected at x=2 and series 1 selected at x=2 and x=5 give two groups: the pair at
            // 2, then the single point at 5.
            const auto known = std::find(xs.begin(), xs.end(), point.x);
            if (known == xs.end()) {
                xs.push_back(point.x);
                standingGroups_.push_back({{s, p}});
            } else {
                standingGroups_[std::size_t(known - xs.begin())].push_back({s, p});
            }
        }
    }
}

// Spots come from touchAt or standingGroups_, which hold only indices of existing points.
const LineChartPoint& LineChartScene::pointOf(const ChartSpot& spot) const {
    return data_->series[std::size_t(spot.series)].points[std::size_t(spot.index)];
}

// A gradient is sampled by the point's index, not its x. Example: with 5 points, index 2 gives t =
// 2 / 4 = 0.5. A single point gives t = 0.
QColor LineChartScene::pointColor(const ChartSpot& spot) const {
    const LineChartSeries& series = data_->series[std::size_t(spot.series)];
    if (!series.gradient) {
        return series.color;
    }
    const double count = double(series.points.size());
    const double t = count > 1 ? double(spot.index) / (count - 1) : 0.0;
    return gradientColorAt(*series.gradient, t);
}

// The runs are computed once and shared by the fills, point lines and stroke. The drawing order is
// below fill, above fill, below lines, above lines, shadow and then stroke, so the line sits on
// top of its areas.
void LineChartScene::paintSeries(QPainter& painter, const LineChartSeries& series,
                                 const AxisChartGeometry& geometry) const {
    const std::vector<LineRun> runs = lineRuns(series, geometry);
    if (series.below) {
        fillArea(painter, *series.below, runs, geometry, false);
    }
    if (series.above) {
        fillArea(painter, *series.above, runs, geometry, true);
    }
    if (series.below) {
        paintPointLines(painter, series, *series.below, geometry, false);
    }
    if (series.above) {
        paintPointLines(painter, series, *series.above, geometry, true);
    }
    QPainterPath line;
    for (const LineRun& run : runs) {
        line.addPath(run.path);
    }
    if (!series.dashPattern.empty()) {
        // Dashing happens before the shadow is built, so the shadow is dashed as well.
        line = dashPath(line, series.dashPattern);
    }
    Paint stroke;
    stroke.style = PaintingStyle::stroke;
    stroke.strokeWidth = series.strokeWidth;
    stroke.strokeCap = series.strokeCapRound ? StrokeCap::round : StrokeCap::butt;
    stroke.strokeJoin = StrokeJoin::round;
    // A fully transparent shadow is skipped. The blur sigma is half the blur radius, so radius 8
    // gives sigma 4 on both axes.
    if (series.shadow && series.shadow->color.alpha() > 0) {
        Paint shadow = stroke;
        shadow.color = series.shadow->color;
        if (series.shadow->blurRadius > 0) {
            const double sigma = series.shadow->blurRadius / 2;
            shadow.blur = BlurFilter{sigma, sigma, std::nullopt};
        }
        drawPath(painter, line.translated(series.shadow->offset.x, series.shadow->offset.y),
                 shadow);
    }
    if (series.strokeWidth > 0) {
        QPen pen = paintPen(stroke);
        // The series brush replaces the pen's color, so a gradient line is laid out across the
        // plot.
        pen.setBrush(seriesBrush(series, geometry.plot));
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(line, pen);
        painter.restore();
    }
}

void LineChartScene::paint(QPainter& painter, QSizeF size) const {
    const AxisChartGeometry laid = geometry(size);
    paintUnderData(painter, laid);
    painter.save();
    // The clip is widened by one pixel on each side so strokes lying on the plot border are not
    // cut in half. Points are drawn after the clip is restored.
    painter.setClipRect(laid.plot.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
    for (const LineChartSeries& series : data_->series) {
        paintSeries(painter, series, laid);
    }
    painter.restore();
    // Series with their own point shape draw every finite point, and a point's own shape takes
    // precedence.
    for (int s = 0; s < int(data_->series.size()); ++s) {
        const LineChartSeries& series = data_->series[std::size_t(s)];
        if (!series.point) {
            continue;  // no series point: only points that ask for one are drawn
        }
        for (int p = 0; p < int(series.points.size()); ++p) {
            const LineChartPoint& point = series.points[std::size_t(p)];
            const auto& own = point.ownStyle().point;
            const ChartPointShape& shape = own ? *own : *series.point;
            if (point.finite() && !shape.hidden()) {
                paintChartPoint(painter, laid.point(point.x, point.y), shape, pointColor({s, p}));
            }
        }
    }
    // Series without a point shape draw only points that carry their own shape. These come after
    // all series in the loop above.
    for (int s = 0; s < int(data_->series.size()); ++s) {
        const LineChartSeries& series = data_->series[std::size_t(s)];
        if (series.point) {
            continue;
        }
        for (int p = 0; p < int(series.points.size()); ++p) {
            const LineChartPoint& point = series.points[std::size_t(p)];
            const auto& own = point.ownStyle().point;
            if (own && point.finite() && !own->hidden()) {
                paintChartPoint(painter, laid.point(point.x, point.y), *own, pointColor({s, p}));
            }
        }
    }
    paintOverData(painter, laid);
}

// The distance is measured only along x, in pixels. The strict comparison keeps the first of
// several equally near points. The equality clause admits a point exactly kTouchDistance away only
// while nothing nearer has been found. Example: points 4 px and 4 px away give the first one.
ChartTouch LineChartScene::touchAt(QPointF position, QSizeF size) const {
    const AxisChartGeometry laid = geometry(size);
    ChartTouch touch;
    for (int s = 0; s < int(data_->series.size()); ++s) {
        const auto& points = data_->series[std::size_t(s)].points;
        int nearest = -1;
        double best = kTouchDistance;
        for (int p = 0; p < int(points.size()); ++p) {
            const LineChartPoint& point = points[std::size_t(p)];
            if (!point.finite()) {
                continue;
            }
            const double distance = std::abs(laid.px(point.x) - position.x());
            if (distance < best || (distance == best && nearest < 0)) {
                best = distance;
                nearest = p;
            }
        }
        if (nearest >= 0) {
            touch.spots.push_back({s, nearest});
        }
    }
    return touch;
}

// Every group returned here is non-empty: a standing group starts with one spot, and an empty
// touch gives no group. tooltipAnchor relies on this.
std::vector<std::vector<ChartSpot>> LineChartScene::tooltipGroups(const ChartTouch& touch) const {
    if (!data_->frame.interactive) {
        return standingGroups_;
    }
    if (touch.spots.empty()) {
        return {};
    }
    return {touch.spots};
}

std::vector<ChartTooltipItem> LineChartScene::tooltipItems(
    const std::vector<ChartSpot>& group) const {
    // Each item starts as bold 14-point text in the series color, or in the gradient's first
    // color. The point's own tooltipStyle is merged over that. Points with showTooltip off add no
    // item.
    std::vector<ChartTooltipItem> items;
    for (const ChartSpot& spot : group) {
        const LineChartPoint& point = pointOf(spot);
        if (!point.showTooltip) {
            continue;
        }
        const LineChartSeries& series = data_->series[std::size_t(spot.series)];
        TextStyle style;
        style.size = kTooltipFontSize;
        style.weight = 700;
        style.color = series.gradient && !series.gradient->colors.empty()
                          ? series.gradient->colors.front()
                          : series.color;
        if (const auto& own = point.ownStyle().tooltipStyle) {
            style = mergeTextStyle(style, *own);
        }
        items.push_back({point.tooltip, style, point.tooltipAlign});
    }
    return items;
}

// The anchor takes its x from the group's first point and its y from the topmost (smallest pixel
// y) clamped point in the group. The group must not be empty.
QPointF LineChartScene::tooltipAnchor(const std::vector<ChartSpot>& group,
                                      const AxisChartGeometry& geometry) const {
    const LineChartPoint& first = pointOf(group.front());
    QPointF anchor = geometry.clampedPoint(first.x, first.y);
    for (const ChartSpot& spot : group) {
        const LineChartPoint& point = pointOf(spot);
        anchor.setY(std::min(anchor.y(), geometry.clampedPoint(point.x, point.y).y()));
    }
    return anchor;
}

// The arguments match those paintOverlay uses, so the rectangle equals the painted box.
QRectF LineChartScene::tooltipRect(const std::vector<ChartSpot>& group, QSizeF size) const {
    const AxisChartGeometry laid = geometry(size);
    return chartTooltipRect(data_->frame.tooltip, tooltipItems(group),
                            {tooltipAnchor(group, laid), false, laid.plot, size});
}

void LineChartScene::paintIndicator(QPainter& painter, const ChartSpot& spot,
                                    const AxisChartGeometry& geometry) const {
    const LineChartSeries& series = data_->series[std::size_t(spot.series)];
    const LineChartPoint& point = pointOf(spot);
    const QColor color = pointColor(spot);
    // The line style is the point's own, else the series', else the default line.
    const ChartSelectedLine line =
        point.ownStyle().selectedLine.value_or(series.selectedLine.value_or(ChartSelectedLine{}));
    // Both ends are in data units. The start defaults to the bottom of the y range and the end to
    // the point itself, and both are clamped to the plot.
    const double from = data_->pointLineStart.value_or(geometry.y.min);
    const double to = data_->pointLineEnd.value_or(point.y);
    paintChartLine(painter, geometry.clampedPoint(point.x, from),
                   geometry.clampedPoint(point.x, to),
                   {line.color.value_or(color), line.width, line.dashPattern});
    // The shape is the point's selectedPoint, else the series', else defaultSelected.
    const ChartPointShape shape = point.ownStyle().selectedPoint.value_or(
        series.selectedPoint.value_or(ChartPointShape::defaultSelected()));
    paintChartPoint(painter, geometry.clampedPoint(point.x, point.y), shape, color);
}

void LineChartScene::paintOverlay(QPainter& painter, QSizeF size, const ChartTouch& touch) const {
    const AxisChartGeometry laid = geometry(size);
    // All indicators are painted before any tooltip, so no indicator covers a tooltip box.
    for (const std::vector<ChartSpot>& group : tooltipGroups(touch)) {
        for (const ChartSpot& spot : group) {
            paintIndicator(painter, spot, laid);
        }
    }
    for (const std::vector<ChartSpot>& group : tooltipGroups(touch)) {
        paintChartTooltip(painter, data_->frame.tooltip, tooltipItems(group),
                          {tooltipAnchor(group, laid), false, laid.plot, size});
    }
}
