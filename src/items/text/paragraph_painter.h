#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;
class StyledParagraph;

// How a laid-out paragraph is drawn besides its own styles.
struct ParagraphPaint {
    QColor color = Qt::black;  // for runs without a color
    int selectionStart = -1;
    int selectionEnd = -1;
    QColor selectionColor;
    QColor selectedTextColor;
    bool operator==(const ParagraphPaint&) const = default;
};

// Draws the paragraph with QPainter at the painter's origin: shadows, backgrounds, glyphs
// (gradients too), the selection and the decoration lines in every style. `box` is the
// paragraph's box, where a "fade" overflow fades out.
void paintParagraph(QPainter& painter, const StyledParagraph& paragraph,
                    const ParagraphPaint& paint, const QRectF& box);

// The area the paragraph's drawing may cover: its box, overflowing lines and shadows.
QRectF paragraphPaintBounds(const StyledParagraph& paragraph, const QRectF& box);

// The paragraph drawn into an image of `bounds` (from `paragraphPaintBounds`) at the device
// pixel ratio.
QImage paragraphImage(const StyledParagraph& paragraph, const ParagraphPaint& paint,
                      const QRectF& box, const QRectF& bounds, double devicePixelRatio);
