/*
 * Draws underline, overline and line-through for each decorated run of a laid out paragraph.
 * paintDecorationLines walks every run across every layout line and cuts the run to each line's
 * text range. It turns the cursor x positions into a Segment and places it at a height taken from
 * the run font's metrics. drawLine then picks the pen and draws a straight, double or wavy stroke.
 */
#include "items/text/decoration_lines.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "items/text/styled_paragraph.h"

namespace {

// Half a wave of a wavy line spans this many thicknesses.
constexpr double kWaveHalfPeriodInThicknesses = 2.0;
// Double lines are this many thicknesses apart (centre to centre).
constexpr double kDoubleLineGapInThicknesses = 2.0;

struct Segment {
    double x1 = 0;
    double x2 = 0;
    double y = 0;
};

// Builds the wave from quadratic curves, each half a period long, bowing up then down by one
// thickness; with thickness 1 from x 0 to 5, the halves end at 2, 4 and 5, the last one cut short
// at x2.
void drawWavy(QPainter& painter, const Segment& segment, double thickness) {
    const double halfPeriod = kWaveHalfPeriodInThicknesses * thickness;
    QPainterPath path(QPointF(segment.x1, segment.y));
    double sign = -1;
    for (double x = segment.x1; x < segment.x2; x += halfPeriod) {
        const double end = std::min(x + halfPeriod, segment.x2);
        path.quadTo(QPointF((x + end) / 2, segment.y + sign * thickness), QPointF(end, segment.y));
        sign = -sign;
    }
    painter.drawPath(path);
}

// The segment is taken by value because its y is shifted; with thickness 1 and y 10.3, y becomes
// round(9.8) + 0.5 = 10.5, so the stroke fills exactly the pixel row from 10 to 11.
void drawLine(QPainter& painter, Segment segment, TextDecorationStyle style, const QColor& color,
              double thickness) {
    // Straight lines sit on whole pixels, so they stay crisp rather than blurred over two rows.
    segment.y = std::round(segment.y - thickness / 2) + thickness / 2;
    QPen pen(color, thickness);
    pen.setCapStyle(Qt::FlatCap);
    if (style == TextDecorationStyle::dotted) {
        pen.setStyle(Qt::DotLine);
    } else if (style == TextDecorationStyle::dashed) {
        pen.setStyle(Qt::DashLine);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Dotted and dashed fall to the default case: one straight line drawn with the dash pattern
    // set above.
    switch (style) {
        case TextDecorationStyle::wavy:
            drawWavy(painter, segment, thickness);
            return;
        case TextDecorationStyle::double_: {
            const double gap = kDoubleLineGapInThicknesses * thickness;
            painter.drawLine(QPointF(segment.x1, segment.y), QPointF(segment.x2, segment.y));
            painter.drawLine(QPointF(segment.x1, segment.y + gap),
                             QPointF(segment.x2, segment.y + gap));
            return;
        }
        default:
            painter.drawLine(QPointF(segment.x1, segment.y), QPointF(segment.x2, segment.y));
    }
}

}  // namespace

void paintDecorationLines(QPainter& painter, const StyledParagraph& paragraph,
                          const QColor& defaultColor) {
    const QTextLayout& layout = paragraph.textLayout();
    const int textEnd = int(layout.text().size());
    for (int runIndex = 0; runIndex < int(paragraph.runs().size()); ++runIndex) {
        const TextStyle& style = paragraph.runs()[std::size_t(runIndex)].style;
        if (style.decoration == 0) {
            continue;
        }
        const int runStart = paragraph.runStart(runIndex);
        const int runEnd =
            std::min(textEnd, runStart + int(paragraph.runs()[std::size_t(runIndex)].text.size()));
        const QFontMetricsF metrics(paragraph.runFont(runIndex));
        // The font's line width, at least 1, is scaled by decorationThickness, so a width of 0.8
        // with scale 2 gives 2.
        const double thickness =
            std::max(1.0, metrics.lineWidth()) * style.decorationThickness.value_or(1.0);
        // Color falls back from the decoration color to the run's text color, then to the caller's
        // default.
        const QColor color = style.decorationColor.value_or(style.color.value_or(defaultColor));
        const TextDecorationStyle lineStyle =
            style.decorationStyle.value_or(TextDecorationStyle::solid);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // The run's overlap with this line; a run wrapped over three lines gives one segment
            // per line, and lines outside the run give end <= start and are skipped.
            const int start = std::max(runStart, line.textStart());
            const int end = std::min(runEnd, line.textStart() + line.textLength());
            if (end <= start) {
                continue;
            }
            const double xa = line.cursorToX(start);
            const double xb = line.cursorToX(end);
            const double baseline = line.y() + line.ascent();
            const auto segmentAt = [&](double y) {
                // In right-to-left text xb can lie left of xa, so the ends are ordered, because
                // drawWavy only walks from x1 toward a larger x2.
                return Segment{std::min(xa, xb), std::max(xa, xb), y};
            };
            // Heights are measured from the baseline: the underline underlinePos below it, the
            // overline the font's ascent above it, the line-through strikeOutPos above it.
            if (style.decoration & TextDecorationLine::underline) {
                drawLine(painter, segmentAt(baseline + metrics.underlinePos()), lineStyle, color,
                         thickness);
            }
            if (style.decoration & TextDecorationLine::overline) {
                drawLine(painter, segmentAt(baseline - metrics.ascent()), lineStyle, color,
                         thickness);
            }
            if (style.decoration & TextDecorationLine::lineThrough) {
                drawLine(painter, segmentAt(baseline - metrics.strikeOutPos()), lineStyle, color,
                         thickness);
            }
        }
    }
}
