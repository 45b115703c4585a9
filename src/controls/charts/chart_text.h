#pragma once

#include <QPainter>
#include <QPointF>
#include <QString>
#include <memory>

#include "items/text/styled_paragraph.h"
#include "style/text_style.h"

// Texts the chart draws itself (default axis numbers, tooltips, pie titles), laid out with our
// paragraph code so that they look like the text controls beside them.

std::shared_ptr<StyledParagraph> chartParagraph(const QString& text, const TextStyle& style,
                                                TextAlign align = TextAlign::center,
                                                double maxWidth = -1);

// Draws `paragraph` with its box centred on `center`.
void paintCenteredParagraph(QPainter& painter, const StyledParagraph& paragraph, QPointF center,
                            const QColor& color);
