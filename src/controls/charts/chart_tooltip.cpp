/*
 * Lays out and paints the stacked-text tooltip boxes of line and bar charts. layoutTooltip()
 * builds one paragraph per item, and placeBox() adds padding and positions the box against the
 * anchor, the plot and the item's size. chartTooltipRect() and paintChartTooltip() both run these
 * two steps, so the measured rectangle matches the painted one before rotation.
 */
#include "controls/charts/chart_tooltip.h"

#include <QPainterPath>
#include <algorithm>

#include "controls/charts/chart_text.h"
#include "items/text/paragraph_painter.h"

namespace {

struct LaidOutTooltip {
    std::vector<std::shared_ptr<StyledParagraph>> lines;
    QSizeF content;
};

LaidOutTooltip layoutTooltip(const ChartTooltipStyle& style,
                             const std::vector<ChartTooltipItem>& items) {
    LaidOutTooltip laidOut;
    for (const ChartTooltipItem& item : items) {
        auto line = chartParagraph(item.text, item.style, item.align, style.maxWidth);
        // The content width is the widest line and the height is the sum of the lines; lines of
        // 40×14 and 60×14 give 60×28.
        laidOut.content.setWidth(std::max(laidOut.content.width(), line->size().width()));
        laidOut.content.setHeight(laidOut.content.height() + line->size().height());
        laidOut.lines.push_back(std::move(line));
    }
    return laidOut;
}

QRectF placeBox(const ChartTooltipStyle& style, QSizeF content,
                const ChartTooltipPlacement& placement) {
    // Padding is added on both sides: content of 60×28 with paddings 16 and 8 gives a 92×44 box.
    const QSizeF box(content.width() + 2 * style.paddingX, content.height() + 2 * style.paddingY);
    // The box is centred on the anchor's x and then moved by the offset; an anchor x of 100 and a
    // box width of 92 give left 54.
    double left = placement.anchor.x() - box.width() / 2 + style.horizontalOffset;
    double top = placement.below ? placement.anchor.y() + style.margin
                                 : placement.anchor.y() - style.margin - box.height();
    // A box above the item can be lifted over the top of the plot instead of the anchor; a box
    // below is unaffected.
    if (style.showOnTopOfChartBox && !placement.below) {
        top = placement.plot.top() - box.height() - style.margin;
    }
    if (style.fitInsideHorizontally) {
        // std::max keeps the upper bound at 0 when the box is wider than the item, so the clamp
        // range stays valid and the box pins to the left edge.
        left = std::clamp(left, 0.0, std::max(0.0, placement.size.width() - box.width()));
    }
    if (style.fitInsideVertically) {
        top = std::clamp(top, 0.0, std::max(0.0, placement.size.height() - box.height()));
    }
    return QRectF(QPointF(left, top), box);
}

}  // namespace

QRectF chartTooltipRect(const ChartTooltipStyle& style, const std::vector<ChartTooltipItem>& items,
                        const ChartTooltipPlacement& placement) {
    return placeBox(style, layoutTooltip(style, items).content, placement);
}

void paintChartTooltip(QPainter& painter, const ChartTooltipStyle& style,
                       const std::vector<ChartTooltipItem>& items,
                       const ChartTooltipPlacement& placement) {
    if (items.empty()) {
        return;
    }
    const LaidOutTooltip laidOut = layoutTooltip(style, items);
    const QRectF box = placeBox(style, laidOut.content, placement);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Rotating about the box centre turns the box in place.
    if (style.rotation != 0) {
        painter.translate(box.center());
        painter.rotate(style.rotation);
        painter.translate(-box.center());
    }
    QPainterPath shape;
    shape.addRoundedRect(box, style.radius, style.radius);
    painter.fillPath(shape, style.background);
    if (style.border && style.border->width > 0) {
        painter.strokePath(shape, QPen(style.border->color, style.border->width));
    }
    // Lines stack downward from the top padding, each moving y on by its own height.
    double y = box.top() + style.paddingY;
    for (const auto& line : laidOut.lines) {
        // Each line spans the content width so that its alignment has room to act.
        const double x = box.left() + style.paddingX;
        painter.save();
        line->layout(laidOut.content.width(), laidOut.content.width());
        painter.translate(x, y);
        ParagraphPaint paint;
        paintParagraph(painter, *line, paint, QRectF(QPointF(), line->size()));
        painter.restore();
        y += line->size().height();
    }
    painter.restore();
}
