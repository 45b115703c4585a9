#pragma once

class QColor;
class QPainter;
class StyledParagraph;

// Draws the decoration lines of every run (underline, overline, line-through) in their style,
// color and thickness, over a paragraph drawn at the painter's origin.
void paintDecorationLines(QPainter& painter, const StyledParagraph& paragraph,
                          const QColor& defaultColor);
