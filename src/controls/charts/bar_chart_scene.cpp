/*
 * Lays out and paints a bar chart on the shared axis frame. The x range runs from 0 to the group
 * count (at least 1), and the y range covers every rod, stack item and background end. groupSpans
 * places the groups across the plot and rodRect places rods inside them. Painting, touch tests,
 * axis marks and tooltips all recompute the geometry from the size and go through these two.
 * Tooltips show for touched rods when the chart is interactive, and for rods marked selected
 * otherwise.
 */
#include "controls/charts/bar_chart_scene.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "controls/charts/chart_tooltip.h"
#include "painting/gradient_brush.h"
#include "style/text_style_merge.h"

namespace {

const QColor kDefaultRodColor(0x00, 0xBC, 0xD4);         // cyan
const QColor kDefaultBackgroundColor(0x60, 0x7D, 0x8B);  // blue grey
const QColor kDefaultTooltipTextColor(0x60, 0x7D, 0x8B);
// How far beside a rod a touch still touches it.
constexpr double kTouchSlack = 4.0;
constexpr double kTooltipFontSize = 14.0;

// Each rod contributes its base (0 when fromY is empty), its toY, its stack items and any
// background ends it gives; resolveRange then applies the frame's minY and maxY.
ChartRange valueRange(const BarChartData& data) {
    std::optional<ChartRange> range;
    for (const BarChartGroup& group : data.groups) {
        for (const BarChartRod& rod : group.rods) {
            includeInRange(range, rod.base());
            includeInRange(range, rod.toY);
            for (const BarChartStackItem& item : rod.stack) {
                includeInRange(range, item.fromY);
                includeInRange(range, item.toY);
            }
            if (rod.bgFromY) {
                includeInRange(range, *rod.bgFromY);
            }
            if (rod.bgToY) {
                includeInRange(range, *rod.bgToY);
            }
        }
    }
    return resolveRange(range, data.frame.minY, data.frame.maxY);
}

// Side-by-side rods add up with barsSpace between them: widths 8 and 8 with barsSpace 2 give 18.
// Stacked vertically, the group is as wide as its widest rod: 8.
double groupWidth(const BarChartGroup& group) {
    double width = 0;
    for (const BarChartRod& rod : group.rods) {
        width = group.groupVertically ? std::max(width, rod.width) : width + rod.width;
    }
    if (!group.groupVertically && group.rods.size() > 1) {
        width += group.barsSpace * double(group.rods.size() - 1);
    }
    return width;
}

QPainterPath rodShape(const QRectF& rect, const BorderRadius& radius) {
    // Radii that do not fit are scaled down together.
    const double limit = std::min(rect.width(), rect.height()) / 2;
    auto fit = [&](double r) { return std::clamp(r, 0.0, limit); };
    // The outline runs along the top, right, bottom and left edges, with an arc of the clamped
    // radius at each corner; a radius of 0 gives a square corner.
    QPainterPath path;
    const double tl = fit(radius.topLeft);
    const double tr = fit(radius.topRight);
    const double br = fit(radius.bottomRight);
    const double bl = fit(radius.bottomLeft);
    path.moveTo(rect.left() + tl, rect.top());
    path.lineTo(rect.right() - tr, rect.top());
    path.arcTo(QRectF(rect.right() - 2 * tr, rect.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - br);
    path.arcTo(QRectF(rect.right() - 2 * br, rect.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(rect.left() + bl, rect.bottom());
    path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(rect.left(), rect.top() + tl);
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

// A gradient wins when it yields a brush for rect; otherwise the color is used, and failing that
// the fallback.
QBrush fillBrush(const std::optional<Gradient>& gradient, const std::optional<QColor>& color,
                 const QColor& fallback, const QRectF& rect) {
    if (gradient) {
        if (auto brush = gradientBrush(*gradient, rect)) {
            return *brush;
        }
    }
    return color.value_or(fallback);
}

// Takes the smaller y as the top, so the height is never negative whichever end is larger.
QRectF verticalSpan(double left, double width, double y1, double y2) {
    return QRectF(left, std::min(y1, y2), width, std::abs(y2 - y1));
}

}  // namespace

// The x range spans at least 1, so a chart with no groups still has a non-empty span.
BarChartScene::BarChartScene(std::shared_ptr<const BarChartData> data, TextStyle labelStyle)
    : AxisChartScene(data->frame, std::move(labelStyle),
                     ChartRange{0, std::max(1.0, double(data->groups.size()))}, valueRange(*data)),
      data_(std::move(data)) {
    // Interactive charts show tooltips on touch, so selected rods are not collected for them.
    if (data_->frame.interactive) {
        return;
    }
    for (int g = 0; g < int(data_->groups.size()); ++g) {
        const auto& rods = data_->groups[std::size_t(g)].rods;
        for (int r = 0; r < int(rods.size()); ++r) {
            if (rods[std::size_t(r)].selected) {
                standing_.push_back({g, r});
            }
        }
    }
}

// With groupsSpace, the row of groups is centred in the plot. Without it, the leftover width is
// split into count + 1 equal gaps: one at each end and one between each pair of neighbours.
// Example: a plot starting at 10, 300 wide, with two groups of width 20 gives a gap of 260 / 3 ≈
// 86.7, so the groups start at 96.7 and 203.3. With groupsSpace 10 the row is 50 wide, centred on
// 160, and the groups start at 135 and 165.
std::vector<std::pair<double, double>> BarChartScene::groupSpans(
    const AxisChartGeometry& geometry) const {
    std::vector<std::pair<double, double>> spans;
    double total = 0;
    for (const BarChartGroup& group : data_->groups) {
        total += groupWidth(group);
    }
    // Working with the count as a double keeps count - 1 and count + 1 from wrapping on an empty
    // chart.
    const double count = double(data_->groups.size());
    double left = 0;
    double gap = 0;
    if (data_->groupsSpace) {
        gap = *data_->groupsSpace;
        left = geometry.plot.center().x() - (total + gap * std::max(0.0, count - 1)) / 2;
    } else {
        gap = std::max(0.0, geometry.plot.width() - total) / (count + 1);
        left = geometry.plot.left() + gap;
    }
    for (const BarChartGroup& group : data_->groups) {
        const double width = groupWidth(group);
        spans.emplace_back(left, width);
        left += width + gap;
    }
    return spans;
}

QRectF BarChartScene::rodRect(const AxisChartGeometry& geometry,
                              const std::vector<std::pair<double, double>>& spans, int g,
                              int r) const {
    const BarChartGroup& group = data_->groups[std::size_t(g)];
    const BarChartRod& rod = group.rods[std::size_t(r)];
    const auto [groupLeft, width] = spans[std::size_t(g)];
    double left = groupLeft;
    // A vertically grouped rod is centred in its group; side by side, each rod starts after the
    // earlier rods and their gaps.
    if (group.groupVertically) {
        left += (width - rod.width) / 2;
    } else {
        for (int i = 0; i < r; ++i) {
            left += group.rods[std::size_t(i)].width + group.barsSpace;
        }
    }
    // Only the y of each point is used. A non-finite toY collapses the rod onto its base.
    const QPointF from = geometry.clampedPoint(0, rod.base());
    const QPointF to = geometry.clampedPoint(0, std::isfinite(rod.toY) ? rod.toY : rod.base());
    return verticalSpan(left, rod.width, from.y(), to.y());
}

QRectF BarChartScene::rodRect(int group, int rod, QSizeF size) const {
    const AxisChartGeometry laid = geometry(size);
    return rodRect(laid, groupSpans(laid), group, rod);
}

std::vector<AxisMark> BarChartScene::marks(ChartSide side,
                                           const AxisChartGeometry& geometry) const {
    // Value axes keep the numeric ticks. Top and bottom get one mark at the centre of each group,
    // carrying that group's x.
    if (side == ChartSide::left || side == ChartSide::right) {
        return valueMarks(side, geometry);
    }
    std::vector<AxisMark> marks;
    const auto spans = groupSpans(geometry);
    for (std::size_t g = 0; g < spans.size(); ++g) {
        marks.push_back({double(data_->groups[g].x), spans[g].first + spans[g].second / 2});
    }
    return marks;
}

void BarChartScene::paintRod(QPainter& painter, const BarChartRod& rod, const QRectF& rect,
                             const AxisChartGeometry& geometry) const {
    // Without a radius, every corner is rounded by half the rod's width.
    const BorderRadius radius = rod.borderRadius.value_or(
        BorderRadius{rod.width / 2, rod.width / 2, rod.width / 2, rod.width / 2});
    if (rod.background) {
        // Missing background ends reach the bottom or top of the y range.
        const double from = rod.bgFromY.value_or(geometry.y.min);
        const double to = rod.bgToY.value_or(geometry.y.max);
        const QRectF back =
            verticalSpan(rect.left(), rect.width(), geometry.clampedPoint(0, from).y(),
                         geometry.clampedPoint(0, to).y());
        painter.fillPath(rodShape(back, radius),
                         fillBrush(rod.bgGradient, rod.bgColor, kDefaultBackgroundColor, back));
    }
    // A flat rod with no stack draws nothing more, though its background is already painted.
    if (rect.height() <= 0 && rod.stack.empty()) {
        return;
    }
    const QPainterPath shape = rodShape(rect, radius);
    painter.fillPath(shape, fillBrush(rod.gradient, rod.color, kDefaultRodColor, rect));
    if (!rod.stack.empty()) {
        painter.save();
        // Stack items are clipped to the rod's rounded shape, so their corners follow it.
        painter.setClipPath(shape, Qt::IntersectClip);
        for (const BarChartStackItem& item : rod.stack) {
            const QRectF piece =
                verticalSpan(rect.left(), rect.width(), geometry.clampedPoint(0, item.fromY).y(),
                             geometry.clampedPoint(0, item.toY).y());
            painter.fillRect(piece, item.color);
            // A stack item's border is a plain rectangle, drawn only when its width is positive.
            if (item.border && item.border->width > 0) {
                painter.setPen(QPen(item.border->color, item.border->width));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(piece);
            }
        }
        painter.restore();
    }
    // The rod's border is stroked last, over its stack items.
    if (rod.border && rod.border->width > 0) {
        painter.strokePath(shape, QPen(rod.border->color, rod.border->width));
    }
}

void BarChartScene::paint(QPainter& painter, QSizeF size) const {
    const AxisChartGeometry laid = geometry(size);
    paintUnderData(painter, laid);
    const auto spans = groupSpans(laid);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip is the plot widened by one pixel on each side, so bars stop at the plot while
    // anything lying on its edge is not cut off.
    painter.setClipRect(laid.plot.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
    for (int g = 0; g < int(data_->groups.size()); ++g) {
        const auto& rods = data_->groups[std::size_t(g)].rods;
        for (int r = 0; r < int(rods.size()); ++r) {
            paintRod(painter, rods[std::size_t(r)], rodRect(laid, spans, g, r), laid);
        }
    }
    painter.restore();
    // Drawn after the clip is restored, the border and default labels go over the bars.
    paintOverData(painter, laid);
}

ChartTouch BarChartScene::touchAt(QPointF position, QSizeF size) const {
    const AxisChartGeometry laid = geometry(size);
    const auto spans = groupSpans(laid);
    for (int g = 0; g < int(data_->groups.size()); ++g) {
        const auto& rods = data_->groups[std::size_t(g)].rods;
        for (int r = 0; r < int(rods.size()); ++r) {
            const QRectF rect = rodRect(laid, spans, g, r);
            // A touch up to kTouchSlack pixels outside a rod still hits it; the first match in
            // group order, then rod order, wins.
            if (!rect.adjusted(-kTouchSlack, -kTouchSlack, kTouchSlack, kTouchSlack)
                     .contains(position)) {
                continue;
            }
            ChartSpot spot{g, r, -1};
            const auto& stack = rods[std::size_t(r)].stack;
            // stackItem stays -1 unless the touch's y lies within a stack item's span; the first
            // such item wins.
            for (int i = 0; i < int(stack.size()); ++i) {
                const double a = laid.py(stack[std::size_t(i)].fromY);
                const double b = laid.py(stack[std::size_t(i)].toY);
                if (position.y() >= std::min(a, b) && position.y() <= std::max(a, b)) {
                    spot.stackItem = i;
                    break;
                }
            }
            // A touch reports at most one rod.
            return {{spot}};
        }
    }
    return {};
}

std::vector<ChartSpot> BarChartScene::tooltipRods(const ChartTouch& touch) const {
    // Non-interactive charts ignore the touch and always show the selected rods.
    return data_->frame.interactive ? touch.spots : standing_;
}

ChartTooltipItem BarChartScene::tooltipItem(const ChartSpot& spot) const {
    const BarChartRod& rod = data_->groups[std::size_t(spot.series)].rods[std::size_t(spot.index)];
    TextStyle style;
    style.size = kTooltipFontSize;
    style.weight = 700;
    // The text takes the gradient's first color if there is one, else the rod's color, else the
    // default; the rod's tooltipStyle is then merged over it.
    style.color = rod.gradient && !rod.gradient->colors.empty()
                      ? rod.gradient->colors.front()
                      : rod.color.value_or(kDefaultTooltipTextColor);
    if (rod.tooltipStyle) {
        style = mergeTextStyle(style, *rod.tooltipStyle);
    }
    return {rod.tooltip, style, rod.tooltipAlign};
}

namespace {

ChartTooltipPlacement rodTooltipPlacement(const BarChartRod& rod, const QRectF& rect,
                                          const ChartTooltipStyle& style,
                                          const AxisChartGeometry& geometry) {
    bool below = false;
    switch (style.direction) {
        case ChartTooltipStyle::Direction::automatic:
            // In automatic mode, a rod that goes down from its base (toY below base) gets its
            // tooltip below; any other rod gets it above.
            below = rod.toY < rod.base();
            break;
        case ChartTooltipStyle::Direction::top:
            break;
        case ChartTooltipStyle::Direction::bottom:
            below = true;
            break;
    }
    // The tooltip is anchored at the rod's horizontal centre, on its bottom or top edge.
    return {QPointF(rect.center().x(), below ? rect.bottom() : rect.top()), below, geometry.plot,
            geometry.size};
}

}  // namespace

QRectF BarChartScene::tooltipRect(const ChartSpot& spot, QSizeF size) const {
    const AxisChartGeometry laid = geometry(size);
    const QRectF rect = rodRect(laid, groupSpans(laid), spot.series, spot.index);
    const BarChartRod& rod = data_->groups[std::size_t(spot.series)].rods[std::size_t(spot.index)];
    return chartTooltipRect(data_->frame.tooltip, {tooltipItem(spot)},
                            rodTooltipPlacement(rod, rect, data_->frame.tooltip, laid));
}

void BarChartScene::paintTooltip(QPainter& painter, const ChartSpot& spot,
                                 const AxisChartGeometry& geometry,
                                 const std::vector<std::pair<double, double>>& spans) const {
    const BarChartRod& rod = data_->groups[std::size_t(spot.series)].rods[std::size_t(spot.index)];
    // With showTooltip false, the tooltip is not painted, though tooltipRect still answers for it.
    if (!rod.showTooltip) {
        return;
    }
    const QRectF rect = rodRect(geometry, spans, spot.series, spot.index);
    paintChartTooltip(painter, data_->frame.tooltip, {tooltipItem(spot)},
                      rodTooltipPlacement(rod, rect, data_->frame.tooltip, geometry));
}

void BarChartScene::paintOverlay(QPainter& painter, QSizeF size, const ChartTouch& touch) const {
    const AxisChartGeometry laid = geometry(size);
    const auto spans = groupSpans(laid);
    // The geometry and spans are computed once and shared by all the tooltips.
    for (const ChartSpot& spot : tooltipRods(touch)) {
        paintTooltip(painter, spot, laid, spans);
    }
}
