#pragma once

#include <QFont>
#include <QTextCharFormat>

#include "items/text/styled_run.h"

// The font of a text style. A family the font database does not know falls back to the
// application font's family; a page font is looked up under the family it registered as.
QFont fontForStyle(const TextStyle& style, const ParagraphStyle& paragraph);

// The character format of a run. `withFontDecorations` puts the decoration lines in the font
// (the glyph node draws those); without them the caller draws its own lines.
QTextCharFormat charFormatForRun(const StyledRun& run, const ParagraphStyle& paragraph,
                                 bool withFontDecorations);

// Whether the glyph node can draw the run as it is, or the paragraph must be painted.
bool glyphNodeCanDraw(const StyledRun& run);
