#pragma once

#include <QBrush>
#include <QString>
#include <optional>

#include "style/text_style.h"

// One stretch of a paragraph drawn in one style. The style is the run's effective style: a
// span's caller has already merged it over its parents'.
struct StyledRun {
    QString text;
    TextStyle style;
    // The glyph paint when it is more than a color (a gradient from a "foreground" paint); it
    // wins over `style.color`.
    std::optional<QBrush> foreground;
    bool operator==(const StyledRun&) const = default;
};

// Settings of the whole paragraph.
struct ParagraphStyle {
    TextAlign align = TextAlign::start;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    std::optional<int> maxLines;
    TextOverflow overflow = TextOverflow::clip;
    bool softWrap = true;
    double textScaleFactor = 1.0;
    // The size of runs whose style gives none.
    double defaultFontSize = 14.0;
    // Extra space above a run that begins on a new line because the run before it ends in a
    // line break ("\n"): one paragraph can hold blocks set apart, such as a message and its
    // description, while line breaks inside a run keep the plain line spacing.
    double blockGap = 0;
    bool operator==(const ParagraphStyle&) const = default;
};
