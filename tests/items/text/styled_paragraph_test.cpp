/*
 * Exercises StyledParagraph against Qt's own font measurements. It covers intrinsic widths,
 * wrapping, ellipsis and max-line cuts, and baselines under a taller line height. It also covers
 * alignment in a box, hit testing of offsets and runs, font fallback and scaling, the empty case,
 * and which styles need a painter rather than glyph nodes. Widths are compared to within 0.02 with
 * metrics from fontForStyle.
 */
#include "items/text/styled_paragraph.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>

#include "layout/box_constraints.h"
#include "items/text/text_format.h"

namespace {

constexpr double kSize = 20;
const QString kSentence = QStringLiteral("The quick brown fox jumps over the lazy dog");

TextStyle sized(double size = kSize) {
    TextStyle style;
    style.size = size;
    return style;
}

// Builds a paragraph holding the text as a single run with the given paragraph and text styles,
// leaving the run's optional third field empty.
StyledParagraph paragraphOf(const QString& text, ParagraphStyle paragraphStyle = {},
                            TextStyle style = sized()) {
    StyledParagraph paragraph;
    paragraph.setStyle(paragraphStyle);
    paragraph.setRuns({StyledRun{text, style, std::nullopt}});
    return paragraph;
}

// Reference metrics from fontForStyle with a default paragraph style, so measured widths can be
// set against the paragraph's.
QFontMetricsF metricsOf(const TextStyle& style = sized()) {
    return QFontMetricsF(fontForStyle(style, ParagraphStyle{}));
}

TEST(StyledParagraph, UnwrappedWidthIsTheFontMetricsAdvance) {
    StyledParagraph paragraph = paragraphOf(kSentence);
    // A minimum of 0 and no maximum lets the sentence stay on one line, so its width is the plain
    // advance.
    paragraph.layout(0, kUnbounded);
    const double advance = metricsOf().horizontalAdvance(kSentence);
    EXPECT_NEAR(paragraph.maxIntrinsicWidth(), advance, 0.02);
    EXPECT_NEAR(paragraph.size().width(), advance, 0.02);
    EXPECT_EQ(paragraph.textLayout().lineCount(), 1);
}

TEST(StyledParagraph, MinIntrinsicWidthIsTheWidestWord) {
    StyledParagraph paragraph = paragraphOf(QStringLiteral("a bb cccccccc dd"));
    EXPECT_NEAR(paragraph.minIntrinsicWidth(), metricsOf().horizontalAdvance("cccccccc"), 0.02);

    // Without soft wrapping no line break is possible, so the narrowest the paragraph can be is
    // its full width.
    ParagraphStyle noWrap;
    noWrap.softWrap = false;
    StyledParagraph unwrapped = paragraphOf(QStringLiteral("a bb cccccccc dd"), noWrap);
    EXPECT_DOUBLE_EQ(unwrapped.minIntrinsicWidth(), unwrapped.maxIntrinsicWidth());
}

TEST(StyledParagraph, WrapsWithinTheMaxWidthAndMeasuresTheLines) {
    StyledParagraph paragraph = paragraphOf(kSentence);
    paragraph.layout(0, 120);
    const QTextLayout& layout = paragraph.textLayout();
    ASSERT_GT(layout.lineCount(), 2);
    EXPECT_LE(paragraph.size().width(), 120);
    // The paragraph's height is the plain sum of its line heights, with no extra spacing, and
    // heightForWidth at the same width agrees.
    double lines = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        lines += layout.lineAt(i).height();
    }
    EXPECT_DOUBLE_EQ(paragraph.size().height(), lines);
    EXPECT_DOUBLE_EQ(paragraph.heightForWidth(120), lines);
}

struct EllipsisCase {
    const char* name;
    bool softWrap;
    std::optional<int> maxLines;
    int expectedLines;
};

class Ellipsis : public ::testing::TestWithParam<EllipsisCase> {};

// At 150 units the sentence cannot fit. The kept text must end in U+2026 and, with that character
// chopped, be a prefix of the sentence, while each line stays within 150 give or take 0.01.
TEST_P(Ellipsis, CutsTheLastKeptLineWithinTheWidth) {
    ParagraphStyle style;
    style.softWrap = GetParam().softWrap;
    style.maxLines = GetParam().maxLines;
    style.overflow = TextOverflow::ellipsis;
    StyledParagraph paragraph = paragraphOf(kSentence, style);
    paragraph.layout(0, 150);
    const QTextLayout& layout = paragraph.textLayout();
    ASSERT_EQ(layout.lineCount(), GetParam().expectedLines);
    EXPECT_TRUE(layout.text().endsWith(QChar(0x2026))) << layout.text().toStdString();
    ASSERT_TRUE(paragraph.ellipsisOffset());
    EXPECT_TRUE(kSentence.startsWith(layout.text().chopped(1)));
    for (int i = 0; i < layout.lineCount(); ++i) {
        EXPECT_LE(layout.lineAt(i).naturalTextWidth(), 150.01);
    }
    EXPECT_LE(paragraph.size().width(), 150);
}

// Soft wrap with one or two lines keeps that many; turning soft wrap off with no line limit also
// leaves one line.
INSTANTIATE_TEST_SUITE_P(StyledParagraph, Ellipsis,
                         ::testing::Values(EllipsisCase{"OneLine", true, 1, 1},
                                           EllipsisCase{"TwoLines", true, 2, 2},
                                           EllipsisCase{"NoWrap", false, std::nullopt, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// When the text fits in one line, no ellipsis offset is set and the limit is not reported as
// exceeded.
TEST(StyledParagraph, TextThatFitsKeepsNoEllipsis) {
    ParagraphStyle style;
    style.maxLines = 1;
    style.overflow = TextOverflow::ellipsis;
    StyledParagraph paragraph = paragraphOf(QStringLiteral("Short"), style);
    paragraph.layout(0, 300);
    EXPECT_EQ(paragraph.textLayout().text(), QStringLiteral("Short"));
    EXPECT_FALSE(paragraph.ellipsisOffset());
    EXPECT_FALSE(paragraph.didExceedMaxLines());
}

// Without an ellipsis only two lines are laid out, yet the layout text stays the whole sentence
// and the limit is reported as exceeded.
TEST(StyledParagraph, MaxLinesWithoutEllipsisKeepsThatManyLines) {
    ParagraphStyle style;
    style.maxLines = 2;
    StyledParagraph paragraph = paragraphOf(kSentence, style);
    paragraph.layout(0, 100);
    EXPECT_EQ(paragraph.textLayout().lineCount(), 2);
    EXPECT_TRUE(paragraph.didExceedMaxLines());
    EXPECT_EQ(paragraph.textLayout().text(), kSentence);
}

TEST(StyledParagraph, BaselineIsTheFirstLineAscentInsideItsLineBox) {
    StyledParagraph plain = paragraphOf(kSentence);
    plain.layout(0, 120);
    ASSERT_TRUE(plain.firstBaseline());
    EXPECT_DOUBLE_EQ(*plain.firstBaseline(), plain.textLayout().lineAt(0).ascent());

    // A line height of 2.0 makes each line box 2 * 20 = 40, with the leftover split evenly above
    // and below. If a line measured 23, the baseline would sit at 8.5 plus the ascent.
    TextStyle tall = sized();
    tall.height = 2.0;
    StyledParagraph spaced = paragraphOf(kSentence, {}, tall);
    spaced.layout(0, 120);
    const QTextLine first = spaced.textLayout().lineAt(0);
    const double leading = (2.0 * kSize - first.height()) / 2;
    EXPECT_DOUBLE_EQ(*spaced.firstBaseline(), leading + first.ascent());
    EXPECT_DOUBLE_EQ(spaced.size().height(), 2.0 * kSize * spaced.textLayout().lineCount());
}

struct AlignCase {
    const char* name;
    TextAlign align;
    Qt::LayoutDirection direction;
    double expectedFraction;  // of the free space before the text
};

class Alignment : public ::testing::TestWithParam<AlignCase> {};

// Laying out with a minimum of kBox and a room of kBox or twice that both end at a width of kBox.
// The glyphs' left edge must then sit at the case's fraction of the free space, within half a
// unit; say the glyphs take 40 of a 300 box, centring puts them at 130.
TEST_P(Alignment, PlacesTheLineInTheBox) {
    ParagraphStyle style;
    style.align = GetParam().align;
    style.direction = GetParam().direction;
    StyledParagraph paragraph = paragraphOf(QStringLiteral("Hello"), style);
    constexpr double kBox = 300;
    // A box as wide as the room, and one narrower than the room (the line is laid out in the
    // room, then narrowed to the box).
    for (const double room : {kBox, 2 * kBox}) {
        SCOPED_TRACE(room);
        paragraph.layout(kBox, room);
        ASSERT_DOUBLE_EQ(paragraph.size().width(), kBox);
        const QRectF glyphs = paragraph.textLayout().lineAt(0).naturalTextRect();
        EXPECT_NEAR(glyphs.left(), (kBox - glyphs.width()) * GetParam().expectedFraction, 0.5);
    }
}

// Under right-to-left, start maps to the right and end to the left, while left stays left.
INSTANTIATE_TEST_SUITE_P(
    StyledParagraph, Alignment,
    ::testing::Values(AlignCase{"Left", TextAlign::left, Qt::LeftToRight, 0},
                      AlignCase{"Right", TextAlign::right, Qt::LeftToRight, 1},
                      AlignCase{"Center", TextAlign::center, Qt::LeftToRight, 0.5},
                      AlignCase{"Start", TextAlign::start, Qt::LeftToRight, 0},
                      AlignCase{"End", TextAlign::end, Qt::LeftToRight, 1},
                      AlignCase{"StartRtl", TextAlign::start, Qt::RightToLeft, 1},
                      AlignCase{"EndRtl", TextAlign::end, Qt::RightToLeft, 0},
                      AlignCase{"LeftRtl", TextAlign::left, Qt::RightToLeft, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A point left of the first line maps to 0, and the left edge of the second line maps to that
// line's first character. One unit past the fourth character's cursor still lands on it, and a
// point beyond all the text gives the length, 43.
TEST(StyledParagraph, OffsetAtAPointFindsTheCharacter) {
    StyledParagraph paragraph = paragraphOf(kSentence);
    paragraph.layout(0, 120);
    const QTextLayout& layout = paragraph.textLayout();
    const QTextLine second = layout.lineAt(1);
    const double middle = second.y() + second.height() / 2;
    EXPECT_EQ(paragraph.offsetAt(QPointF(-5, 1)), 0);
    EXPECT_EQ(paragraph.offsetAt(QPointF(0, middle)), second.textStart());
    const int fourth = second.textStart() + 3;
    EXPECT_EQ(paragraph.offsetAt(QPointF(second.cursorToX(fourth) + 1, middle)), fourth);
    EXPECT_EQ(paragraph.offsetAt(QPointF(1000, 1000)), kSentence.size());
}

// The runs cover offsets 0 to 5, 6 to 9 and 10 to 13, so points just past the cursor at 6 and 9
// fall in run 1 and at 10 in run 2. A point past the glyphs' right end or below the line belongs
// to no run.
TEST(StyledParagraph, RunAtAPointFindsTheSpanUnderTheGlyphs) {
    StyledParagraph paragraph;
    paragraph.setRuns({{QStringLiteral("Click "), sized(), std::nullopt},
                       {QStringLiteral("here"), sized(), std::nullopt},
                       {QStringLiteral(" now"), sized(), std::nullopt}});
    paragraph.layout(0, kUnbounded);
    const QTextLine line = paragraph.textLayout().lineAt(0);
    const double y = line.height() / 2;
    const auto xOf = [&](int offset) { return line.cursorToX(offset) + 1; };
    EXPECT_EQ(paragraph.runAt(QPointF(xOf(0), y)), 0);
    EXPECT_EQ(paragraph.runAt(QPointF(xOf(6), y)), 1);
    EXPECT_EQ(paragraph.runAt(QPointF(xOf(9), y)), 1);
    EXPECT_EQ(paragraph.runAt(QPointF(xOf(10), y)), 2);
    EXPECT_EQ(paragraph.runAt(QPointF(line.naturalTextWidth() + 5, y)), std::nullopt);
    EXPECT_EQ(paragraph.runAt(QPointF(xOf(6), line.height() + 5)), std::nullopt);
}

// An unknown family resolves to the application font's family, and the laid-out width matches the
// default metrics.
TEST(StyledParagraph, MissingFamilyFallsBackToTheApplicationFont) {
    TextStyle style = sized();
    style.fontFamily = QStringLiteral("No Such Family 7f3a");
    const QFont font = fontForStyle(style, ParagraphStyle{});
    EXPECT_EQ(QFontInfo(font).family(), QFontInfo(QGuiApplication::font()).family());
    StyledParagraph paragraph = paragraphOf(QStringLiteral("Fallback"), {}, style);
    paragraph.layout(0, kUnbounded);
    EXPECT_NEAR(paragraph.size().width(), metricsOf().horizontalAdvance("Fallback"), 0.02);
}

// A scale factor of 2 on size 10 must measure like size 20.
TEST(StyledParagraph, TextScaleFactorScalesTheFont) {
    ParagraphStyle doubled;
    doubled.textScaleFactor = 2.0;
    StyledParagraph scaled = paragraphOf(QStringLiteral("Scale"), doubled, sized(10));
    scaled.layout(0, kUnbounded);
    EXPECT_NEAR(scaled.size().width(), metricsOf(sized(20)).horizontalAdvance("Scale"), 0.02);
}

// Empty text still lays out one line, so the height is positive while the width is 0; a paragraph
// never given runs also lays out and hit tests to nothing.
TEST(StyledParagraph, EmptyTextHasOneLineAndNoRuns) {
    StyledParagraph paragraph = paragraphOf(QString());
    paragraph.layout(0, 100);
    EXPECT_EQ(paragraph.size().width(), 0);
    EXPECT_GT(paragraph.size().height(), 0);
    EXPECT_EQ(paragraph.runAt(QPointF(0, 1)), std::nullopt);
    EXPECT_EQ(paragraph.offsetAt(QPointF(10, 10)), 0);

    StyledParagraph none;
    none.layout(0, 100);
    EXPECT_EQ(none.runAt(QPointF(0, 1)), std::nullopt);
}

struct PainterCase {
    const char* name;
    TextStyle style;
    TextOverflow overflow;
    bool needsPainter;
};

// Returns the default sized style with one change applied; a plain function pointer is taken, so
// only captureless lambdas can be passed.
TextStyle with(void (*change)(TextStyle&)) {
    TextStyle style = sized();
    change(style);
    return style;
}

class PainterChoice : public ::testing::TestWithParam<PainterCase> {};

// With soft wrap off, the sentence overflows the width of 100, which gives the fade case something
// to fade.
TEST_P(PainterChoice, OnlyWhatGlyphNodesCannotDrawIsPainted) {
    ParagraphStyle paragraphStyle;
    paragraphStyle.overflow = GetParam().overflow;
    paragraphStyle.softWrap = false;
    StyledParagraph paragraph = paragraphOf(kSentence, paragraphStyle, GetParam().style);
    paragraph.layout(0, 100);
    EXPECT_EQ(paragraph.needsPainter(), GetParam().needsPainter);
}

// Plain text, a solid underline and a background stay on glyph nodes. A wavy style, an explicit
// thickness, a different decoration colour, a shadow or a fade each need the painter.
INSTANTIATE_TEST_SUITE_P(
    StyledParagraph, PainterChoice,
    ::testing::Values(
        PainterCase{"Plain", sized(), TextOverflow::clip, false},
        PainterCase{"SolidUnderline",
                    with([](TextStyle& s) { s.decoration = TextDecorationLine::underline; }),
                    TextOverflow::clip, false},
        PainterCase{"WavyUnderline", with([](TextStyle& s) {
                        s.decoration = TextDecorationLine::underline;
                        s.decorationStyle = TextDecorationStyle::wavy;
                    }),
                    TextOverflow::clip, true},
        PainterCase{"Thickness", with([](TextStyle& s) {
                        s.decoration = TextDecorationLine::lineThrough;
                        s.decorationThickness = 3;
                    }),
                    TextOverflow::clip, true},
        PainterCase{"OtherDecorationColor", with([](TextStyle& s) {
                        s.decoration = TextDecorationLine::underline;
                        s.decorationColor = QColor(Qt::red);
                    }),
                    TextOverflow::clip, true},
        PainterCase{"Shadow", with([](TextStyle& s) { s.shadows.push_back(BoxShadow{}); }),
                    TextOverflow::clip, true},
        PainterCase{"FadeOverflowing", sized(), TextOverflow::fade, true},
        PainterCase{"Background",
                    with([](TextStyle& s) { s.backgroundColor = QColor(Qt::yellow); }),
                    TextOverflow::clip, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
