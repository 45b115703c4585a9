/*
 * Builds one-run paragraphs for the texts that charts draw themselves and paints them centred on a
 * point. chartParagraph() lays the text out once, and a negative maxWidth means no width limit.
 * paintCenteredParagraph() only translates the painter and restores its state afterwards.
 */
#include "controls/charts/chart_text.h"

#include "items/text/paragraph_painter.h"
#include "layout/box_constraints.h"

std::shared_ptr<StyledParagraph> chartParagraph(const QString& text, const TextStyle& style,
                                                TextAlign align, double maxWidth) {
    auto paragraph = std::make_shared<StyledParagraph>();
    ParagraphStyle settings;
    settings.align = align;
    paragraph->setStyle(settings);
    paragraph->setRuns({StyledRun{text, style, {}}});
    paragraph->layout(0, maxWidth >= 0 ? maxWidth : kUnbounded);
    return paragraph;
}

void paintCenteredParagraph(QPainter& painter, const StyledParagraph& paragraph, QPointF center,
                            const QColor& color) {
    const QSizeF size = paragraph.size();
    painter.save();
    // Shifting by half the box puts the paragraph's centre on center.
    painter.translate(center - QPointF(size.width() / 2, size.height() / 2));
    ParagraphPaint paint;
    paint.color = color;
    paintParagraph(painter, paragraph, paint, QRectF(QPointF(), size));
    painter.restore();
}
