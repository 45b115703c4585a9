/*
 * Turns run and paragraph styles into Qt fonts and character formats, and decides whether the
 * glyph node can draw a run. fontForStyle starts from the application font and applies family,
 * pixel size, weight, italics and spacing; charFormatForRun adds decoration flags when asked, then
 * the foreground and background. glyphNodeCanDraw rejects non-solid brushes, shadows and
 * decorations with their own style, thickness or color.
 */
#include "items/text/text_format.h"

#include <QFontInfo>
#include <QGuiApplication>

#include "style/user_fonts.h"
#include "items/text/known_font_families.h"

namespace {

QStringList familiesFor(const QString& requested) {
    QStringList families;
    if (const auto registered = UserFonts::instance().registeredFamily(requested)) {
        // Registered family first, then the requested name if known, then the application font's
        // families; setFamilies tries them in that order.
        families << *registered;
    }
    if (isKnownFontFamily(requested)) {
        families << requested;
    }
    // An unknown family must not leave Qt to pick an arbitrary substitute.
    families << QGuiApplication::font().families();
    return families;
}

bool drawsDecorationColor(const TextStyle& style) {
    // A decoration color is drawable by the glyph node only when unset or equal to a set text
    // color; a decoration color with no text color fails.
    return !style.decorationColor || (style.color && *style.decorationColor == *style.color);
}

}  // namespace

QFont fontForStyle(const TextStyle& style, const ParagraphStyle& paragraph) {
    QFont font = QGuiApplication::font();
    if (style.fontFamily && !style.fontFamily->isEmpty()) {
        font.setFamilies(familiesFor(*style.fontFamily));
    }
    // Sizes are logical pixels, like every other length the shell receives; the font takes
    // whole pixels.
    const double size = style.size.value_or(paragraph.defaultFontSize) * paragraph.textScaleFactor;
    // A size of zero or less falls back to the unscaled default; a result rounding to 0, such as
    // 0.4, becomes 1.
    font.setPixelSize(qMax(1, qRound(0 < size ? size : paragraph.defaultFontSize)));
    if (style.weight) {
        // Clamped into QFont's weight range of 1 to 1000.
        font.setWeight(QFont::Weight(qBound(1, *style.weight, 1000)));
    }
    if (style.italic) {
        font.setItalic(true);
    }
    if (style.letterSpacing) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, *style.letterSpacing);
    }
    if (style.wordSpacing) {
        font.setWordSpacing(*style.wordSpacing);
    }
    return font;
}

QTextCharFormat charFormatForRun(const StyledRun& run, const ParagraphStyle& paragraph,
                                 bool withFontDecorations) {
    QTextCharFormat format;
    QFont font = fontForStyle(run.style, paragraph);
    if (withFontDecorations) {
        font.setUnderline(run.style.decoration & TextDecorationLine::underline);
        font.setOverline(run.style.decoration & TextDecorationLine::overline);
        font.setStrikeOut(run.style.decoration & TextDecorationLine::lineThrough);
    }
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    // The brush wins over the color; with neither, no foreground is set and the drawer's default
    // color applies.
    if (run.foreground) {
        format.setForeground(*run.foreground);
    } else if (run.style.color) {
        format.setForeground(*run.style.color);
    }
    if (run.style.backgroundColor) {
        format.setBackground(*run.style.backgroundColor);
    }
    return format;
}

bool glyphNodeCanDraw(const StyledRun& run) {
    const TextStyle& style = run.style;
    // A solid brush counts as a plain color.
    const bool plainForeground = !run.foreground || run.foreground->style() == Qt::SolidPattern;
    const bool plainDecoration =
        style.decoration == 0 ||
        ((!style.decorationStyle || *style.decorationStyle == TextDecorationStyle::solid) &&
         !style.decorationThickness && drawsDecorationColor(style));
    return plainForeground && plainDecoration && style.shadows.empty();
}
