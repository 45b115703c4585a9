/*
 * Paints a laid out paragraph with QPainter, onto a given painter or into a new transparent image.
 * paragraphPaintBounds grows the layout box to every line's text rectangle and to each run
 * shadow's offset and blur reach. paintParagraph draws, in order, the shadows, the text with its
 * selection highlight, the paragraph's own decoration lines, and a fade that erases toward a cut
 * edge. paragraphImage sizes its image from the bounds it is given and shifts the painter so those
 * bounds start at the image's origin.
 */
#include "items/text/paragraph_painter.h"

#include <QGlyphRun>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "items/text/decoration_lines.h"
#include "painting/decoration_shape.h"
#include "painting/gaussian_blur.h"
#include "items/text/styled_paragraph.h"

namespace {

// Blur reaches about three sigmas past the glyphs.
constexpr double kBlurReachInSigmas = 3.0;

QList<QTextLayout::FormatRange> selectionRanges(const StyledParagraph& paragraph,
                                                const ParagraphPaint& paint) {
    // The selection may run either way, so it is ordered first; an unset (negative) or empty range
    // gives no format.
    const int start = std::min(paint.selectionStart, paint.selectionEnd);
    const int end = std::max(paint.selectionStart, paint.selectionEnd);
    if (start < 0 || end <= start) {
        return {};
    }
    QTextCharFormat format;
    // An invalid color leaves that property unset, so the layout's own color shows there.
    if (paint.selectionColor.isValid()) {
        format.setBackground(paint.selectionColor);
    }
    if (paint.selectedTextColor.isValid()) {
        format.setForeground(paint.selectedTextColor);
    }
    const int length = int(paragraph.textLayout().text().size());
    // The end is clamped to the text: with length 10 and a selection of 4 to 15, the range starts
    // at 4 and is 6 long.
    return {{start, std::min(end, length) - start, format}};
}

// The run's glyphs alone, in `color`.
void paintRunSilhouette(QPainter& painter, const StyledParagraph& paragraph, int runIndex,
                        const QColor& color) {
    const int start = paragraph.runStart(runIndex);
    const int length = int(paragraph.runs()[std::size_t(runIndex)].text.size());
    painter.setPen(color);
    for (const QGlyphRun& glyphs : paragraph.textLayout().glyphRuns(start, length)) {
        painter.drawGlyphRun(QPointF(), glyphs);
    }
}

void paintShadows(QPainter& painter, const StyledParagraph& paragraph, const QRectF& bounds) {
    // Masks are made in device pixels so shadows are as sharp as the target, and the blur sigma is
    // scaled by the same ratio.
    const double ratio = painter.device()->devicePixelRatioF();
    for (int runIndex = 0; runIndex < int(paragraph.runs().size()); ++runIndex) {
        for (const BoxShadow& shadow : paragraph.runs()[std::size_t(runIndex)].style.shadows) {
            // A shadow is one color: the run's silhouette as an alpha mask, blurred, then tinted.
            QImage mask((bounds.size() * ratio).toSize(), QImage::Format_Alpha8);
            mask.setDevicePixelRatio(ratio);
            mask.fill(Qt::transparent);
            {
                QPainter maskPainter(&mask);
                // The mask's origin is the bounds' top-left, the point the layer is drawn back at
                // below.
                maskPainter.translate(-bounds.topLeft());
                paintRunSilhouette(maskPainter, paragraph, runIndex, Qt::black);
            }
            blurAlphaMask(mask, blurSigma(shadow.blurRadius) * ratio);
            QImage layer(mask.size(), QImage::Format_ARGB32_Premultiplied);
            layer.setDevicePixelRatio(ratio);
            layer.fill(shadow.color);
            {
                QPainter tint(&layer);
                // DestinationIn keeps the solid shadow color only where the blurred mask has
                // alpha, so the layer becomes the tinted shadow.
                tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                tint.drawImage(QPointF(), mask);
            }
            // The layer is drawn at the bounds' corner moved by the shadow offset, so the whole
            // blurred silhouette shifts with it.
            painter.drawImage(bounds.topLeft() + QPointF(shadow.offset.x, shadow.offset.y), layer);
        }
    }
}

// Fades out the edge where the text is cut: the end of a too long line, or the last kept
// line. Everything past the edge (within `bounds`) is cleared.
void paintFade(QPainter& painter, const StyledParagraph& paragraph, const QRectF& box,
               const QRectF& bounds) {
    const QTextLayout& layout = paragraph.textLayout();
    if (layout.lineCount() == 0) {
        return;
    }
    QLinearGradient gradient;
    QRectF area;
    if (paragraph.overflowsWidth() && !paragraph.didExceedMaxLines()) {
        // The side fade spans one line height, never more than the box width.
        const double reach = std::min(box.width(), layout.lineAt(0).height());
        if (layout.textOption().textDirection() == Qt::RightToLeft) {
            // In right-to-left text the cut is on the left, so the gradient runs from opaque
            // inside the box to transparent at its left edge.
            gradient = QLinearGradient(box.left() + reach, 0, box.left(), 0);
            area = QRectF(QPointF(bounds.left(), bounds.top()),
                          QPointF(box.left() + reach, bounds.bottom()));
        } else {
            gradient = QLinearGradient(box.right() - reach, 0, box.right(), 0);
            area = QRectF(QPointF(box.right() - reach, bounds.top()), bounds.bottomRight());
        }
    } else {
        // Otherwise the last kept line fades from its top to its bottom, and everything below it
        // is cleared.
        const auto [top, bottom] = paragraph.lineBox(layout.lineAt(layout.lineCount() - 1));
        gradient = QLinearGradient(0, top, 0, bottom);
        area = QRectF(QPointF(bounds.left(), top), bounds.bottomRight());
    }
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, Qt::transparent);
    // DestinationIn scales what is already painted by the gradient's alpha; the mode is reset
    // afterwards so later drawing blends normally.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(area, gradient);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace

QRectF paragraphPaintBounds(const StyledParagraph& paragraph, const QRectF& box) {
    QRectF bounds = box;
    const QTextLayout& layout = paragraph.textLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        bounds |= layout.lineAt(i).naturalTextRect();
    }
    QRectF withShadows = bounds;
    for (const StyledRun& run : paragraph.runs()) {
        for (const BoxShadow& shadow : run.style.shadows) {
            // Reach is rounded up: a sigma of 2.5 reaches ceil(7.5) = 8 units past the shifted
            // bounds.
            const double reach = std::ceil(kBlurReachInSigmas * blurSigma(shadow.blurRadius));
            withShadows |= bounds.translated(shadow.offset.x, shadow.offset.y)
                               .adjusted(-reach, -reach, reach, reach);
        }
    }
    // Aligned outward to whole units, so an image built from these bounds has a whole size and
    // origin.
    return withShadows.toAlignedRect();
}

void paintParagraph(QPainter& painter, const StyledParagraph& paragraph,
                    const ParagraphPaint& paint, const QRectF& box) {
    const QRectF bounds = paragraphPaintBounds(paragraph, box);
    // Shadows go first so the text covers them.
    paintShadows(painter, paragraph, bounds);
    painter.setPen(paint.color);
    paragraph.textLayout().draw(&painter, QPointF(), selectionRanges(paragraph, paint));
    if (paragraph.drawsOwnDecorations()) {
        paintDecorationLines(painter, paragraph, paint.color);
    }
    // The fade comes last because it erases through everything already drawn, shadows included.
    if (paragraph.style().overflow == TextOverflow::fade &&
        (paragraph.overflowsWidth() || paragraph.didExceedMaxLines())) {
        paintFade(painter, paragraph, box, bounds);
    }
}

QImage paragraphImage(const StyledParagraph& paragraph, const ParagraphPaint& paint,
                      const QRectF& box, const QRectF& bounds, double devicePixelRatio) {
    const QSize pixels = (bounds.size() * devicePixelRatio).toSize();
    // Empty bounds, or a ratio that rounds the size to nothing, give a null image.
    if (pixels.isEmpty()) {
        return {};
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shifting by the bounds' top-left places the layout origin inside the image, leaving the room
    // that shadows need above or to the left of the text.
    painter.translate(-bounds.topLeft());
    paintParagraph(painter, paragraph, paint, box);
    return image;
}
