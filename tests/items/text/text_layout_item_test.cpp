/*
 * Places TextLayoutItem instances in a test window and checks their measurements and rendered
 * pixels. It covers glyph colour, underlines, shadows, selection and fade, when the item asks for
 * a clip, hit testing in item coordinates, and wrapping when no layout tree sizes the item. Each
 * test builds items through addText or by hand, places them with constraints at a position, then
 * grabs a frame and counts pixels of a known colour.
 */
#include "items/text/text_layout_item.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>

#include "support/item_window.h"
#include "items/text/text_format.h"

namespace {

constexpr double kSize = 24;
const QColor kRed(220, 0, 0);
const QColor kBlue(0, 0, 220);
const QColor kGreen(0, 170, 0);

TextStyle colored(const QColor& color) {
    TextStyle style;
    style.size = kSize;
    style.color = color;
    return style;
}

// The rows inside `area` where at least `share` of the columns hold `color`.
std::vector<int> rowsOf(const QImage& image, const QColor& color, QRect area, double share) {
    std::vector<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int hits = countPixels(image, color, QRect(area.left(), y, area.width(), 1));
        // With a share of 0.8 over an area 100 wide, a row counts once 80 of its pixels match.
        if (hits >= share * area.width()) {
            rows.push_back(y);
        }
    }
    return rows;
}

class TextLayoutItemTest : public ::testing::Test {
protected:
    // Parents the new item to the window's root, sets its text and style, then places it with the
    // given constraints at the given position.
    TextLayoutItem* addText(const QString& text, const TextStyle& style, QPointF position,
                            const BoxConstraints& constraints = BoxConstraints::unbounded()) {
        auto* item = new TextLayoutItem(window.root());
        item->setText(text, style);
        window.place(item, constraints, position);
        return item;
    }

    ItemWindow window;
};

TEST_F(TextLayoutItemTest, MeasuresAsALayoutLeaf) {
    TextLayoutItem* item = addText(QStringLiteral("Hello wide world"), colored(kRed), {});
    // Reference metrics from the same style mapping, so the item's width, its widest word and its
    // baseline (within one unit of the ascent) can be checked.
    const QFontMetricsF metrics(fontForStyle(colored(kRed), ParagraphStyle{}));
    EXPECT_NEAR(item->width(), metrics.horizontalAdvance("Hello wide world"), 0.02);
    const double widestWord =
        std::max({metrics.horizontalAdvance("Hello"), metrics.horizontalAdvance("wide"),
                  metrics.horizontalAdvance("world")});
    EXPECT_NEAR(item->minIntrinsicWidth(kUnbounded), widestWord, 0.02);
    EXPECT_NEAR(item->maxIntrinsicWidth(kUnbounded), item->width(), 0.02);
    ASSERT_TRUE(item->baseline());
    EXPECT_NEAR(*item->baseline(), metrics.ascent(), 1.0);

    // Loose constraints 80 wide force the three words onto at least two lines, and the minimum
    // intrinsic height at 80 must match that laid-out height.
    const QSizeF narrow = item->layout(BoxConstraints::loose({80, 500}));
    EXPECT_LE(narrow.width(), 80);
    EXPECT_GT(narrow.height(), 2 * metrics.height() - 1);
    EXPECT_DOUBLE_EQ(item->minIntrinsicHeight(80), narrow.height());
}

TEST_F(TextLayoutItemTest, DrawsGlyphsInTheTextColor) {
    TextLayoutItem* item = addText(QStringLiteral("Hello"), colored(kRed), {20, 20});
    const QImage image = window.grab("text_color");
    EXPECT_FALSE(item->paintsWithPainter());
    const QRect box = QRectF(item->position(), item->QQuickItem::size()).toAlignedRect();
    // More than 40 red pixels inside the item's box, and none in a region well below it, from y
    // 100 to 299.
    EXPECT_GT(countPixels(image, kRed, box), 40);
    EXPECT_EQ(countPixels(image, kRed, QRect(0, 100, 400, 200)), 0);
}

struct UnderlineCase {
    const char* name;
    std::optional<QColor> decorationColor;
    std::optional<TextDecorationStyle> style;
    bool painted;
};

class Underline : public TextLayoutItemTest, public ::testing::WithParamInterface<UnderlineCase> {};

// A long row of the line color just under the glyphs' baseline.
TEST_P(Underline, DrawsAColoredRowUnderTheGlyphs) {
    TextStyle style = colored(kBlue);
    style.decoration = TextDecorationLine::underline;
    style.decorationColor = GetParam().decorationColor;
    style.decorationStyle = GetParam().style;
    // A thickness is given only in the painted cases, which must then draw with the painter; the
    // glyph-node case leaves every decoration setting at its default.
    style.decorationThickness = GetParam().painted ? std::optional<double>(2.0) : std::nullopt;
    TextLayoutItem* item = addText(QStringLiteral("Underlined"), style, {20, 20});
    const QImage image = window.grab(QStringLiteral("underline_") + GetParam().name);
    EXPECT_EQ(item->paintsWithPainter(), GetParam().painted);
    const QColor lineColor = GetParam().decorationColor.value_or(kBlue);
    const double baseline = item->y() + *item->baseline();
    // The line must show as a row at least 80% in its colour somewhere from the baseline down a
    // third of the font size, 24 / 3 = 8 units, and never between the item's top and the baseline.
    const QRect below(int(item->x()), int(baseline), int(item->width()), int(kSize / 3));
    EXPECT_FALSE(rowsOf(image, lineColor, below, 0.8).empty());
    const QRect above(int(item->x()), int(item->y()), int(item->width()), int(*item->baseline()));
    EXPECT_TRUE(rowsOf(image, lineColor, above, 0.8).empty());
}

INSTANTIATE_TEST_SUITE_P(
    TextLayoutItem, Underline,
    ::testing::Values(UnderlineCase{"GlyphNode", std::nullopt, std::nullopt, false},
                      UnderlineCase{"PaintedColor", kGreen, TextDecorationStyle::solid, true},
                      UnderlineCase{"PaintedDouble", kGreen, TextDecorationStyle::double_, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextLayoutItemTest, ShadowsArePaintedAtTheirOffset) {
    TextStyle style = colored(kBlue);
    BoxShadow shadow;
    shadow.color = kRed;
    shadow.offset = {0, 40};
    style.shadows = {shadow};
    TextLayoutItem* item =
        addText(QStringLiteral("Shadow"), style, {20, 20}, BoxConstraints::unbounded());
    // Clipping is turned off so the shadow, 40 units below the text, can draw past the item's box;
    // red is then counted in the box moved down by 40.
    item->setClip(false);
    const QImage image = window.grab("shadow");
    EXPECT_TRUE(item->paintsWithPainter());
    const QRect box = QRectF(item->position(), item->QQuickItem::size()).toAlignedRect();
    EXPECT_GT(countPixels(image, kBlue, box), 40);
    EXPECT_GT(countPixels(image, kRed, box.translated(0, 40)), 40);
}

TEST_F(TextLayoutItemTest, SelectionPaintsItsColorsOverTheRange) {
    for (const bool painted : {false, true}) {
        TextStyle style = colored(kBlue);
        if (painted) {
            // A transparent shadow sends the second pass through the painter without adding
            // visible colour, so both drawing paths are checked; that item sits at y 80 to keep
            // clear of the first.
            style.shadows = {BoxShadow{Qt::transparent, {}, 0, 0, BlurStyle::normal}};
        }
        TextLayoutItem* item =
            addText(QStringLiteral("Select me"), style, {20, painted ? 80.0 : 20.0});
        item->setSelection(7, 0);
        item->setSelectionColors(kGreen, Qt::white);
        const QImage image = window.grab(painted ? "selection_painted" : "selection");
        const QTextLine line = item->paragraph().textLayout().lineAt(0);
        // The first 7 characters, "Select ", must be mostly green. The rest of the line, starting
        // 3 units past the selection to step over its edge, must have no green within a tolerance
        // of 10.
        const QRect selected(int(item->x() + line.cursorToX(0)), int(item->y()),
                             int(line.cursorToX(7) - line.cursorToX(0)), int(item->height()));
        const QRect rest(selected.right() + 3, int(item->y()),
                         int(item->width()) - selected.width() - 3, int(item->height()));
        EXPECT_GT(countPixels(image, kGreen, selected, 10),
                  selected.width() * selected.height() / 2)
            << "painted " << painted;
        EXPECT_EQ(countPixels(image, kGreen, rest, 10), 0) << "painted " << painted;
        // Deleting the item before the next pass keeps its pixels out of the next grab.
        delete item;
    }
}

TEST_F(TextLayoutItemTest, FadeClearsTheEndOfAnOverflowingLine) {
    ParagraphStyle faded;
    faded.softWrap = false;
    faded.overflow = TextOverflow::fade;
    auto* item = new TextLayoutItem(window.root());
    item->setParagraphStyle(faded);
    // Twenty-four M's without wrapping overflow the 200 width. The first 40 units must hold red,
    // while the last 4 units inside the edge and everything right of it must hold none.
    item->setText(QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMM"), colored(kRed));
    window.place(item, BoxConstraints::loose({200, 100}), {20, 20});
    const QImage image = window.grab("fade");
    EXPECT_TRUE(item->paintsWithPainter());
    const int top = int(item->y());
    const int height = int(item->height());
    const QRect head(int(item->x()), top, 40, height);
    const QRect tail(int(item->x() + item->width()) - 4, top, 4, height);
    EXPECT_GT(countPixels(image, kRed, head), 40);
    EXPECT_EQ(countPixels(image, kRed, tail, 60), 0);
    EXPECT_EQ(countPixels(image, kRed, QRect(int(item->x() + item->width()) + 1, top, 100, height)),
              0);
}

struct ClipCase {
    const char* name;
    bool softWrap;
    TextOverflow overflow;
    std::optional<int> maxLines;
    QSizeF box;
    bool clips;
};

class Clip : public TextLayoutItemTest, public ::testing::WithParamInterface<ClipCase> {};

// A clip costs the renderer its batching, so only lines drawn past the box ask for one; an
// ellipsis or lines cut by max lines leave nothing outside.
TEST_P(Clip, OnlyWhenLinesLeaveTheBox) {
    const ClipCase& param = GetParam();
    ParagraphStyle paragraph;
    paragraph.softWrap = param.softWrap;
    paragraph.overflow = param.overflow;
    paragraph.maxLines = param.maxLines;
    auto* item = new TextLayoutItem(window.root());
    item->setParagraphStyle(paragraph);
    item->setText(QStringLiteral("A sentence far too long for the box it is given here"),
                  colored(kRed));
    window.place(item, BoxConstraints::loose(param.box), {10, 10});
    EXPECT_EQ(item->clip(), param.clips);
}

// Boxes are 200 by 100 except a 20-high box, where wrapped lines fall below, and an 800-wide box,
// where the sentence fits.
INSTANTIATE_TEST_SUITE_P(
    TextLayoutItem, Clip,
    ::testing::Values(
        ClipCase{
            "UnwrappedLinePastTheEdge", false, TextOverflow::clip, std::nullopt, {200, 100}, true},
        ClipCase{"Ellipsis", false, TextOverflow::ellipsis, std::nullopt, {200, 100}, false},
        ClipCase{"CutByMaxLines", true, TextOverflow::clip, 1, {200, 100}, false},
        ClipCase{"LinesBelowTheBox", true, TextOverflow::clip, std::nullopt, {200, 20}, true},
        ClipCase{"VisibleOverflow", false, TextOverflow::visible, std::nullopt, {200, 100}, false},
        ClipCase{"FitsTheBox", true, TextOverflow::clip, std::nullopt, {800, 100}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextLayoutItemTest, HitTestsOffsetsAndRunsInItemCoordinates) {
    auto* item = new TextLayoutItem(window.root());
    item->setRuns({{QStringLiteral("Tap "), colored(kBlue), std::nullopt},
                   {QStringLiteral("link"), colored(kRed), std::nullopt}});
    window.place(item, BoxConstraints::unbounded(), {10, 10});
    const QTextLine line = item->paragraph().textLayout().lineAt(0);
    // Points are in the item's coordinates even though the item sits at 10,10. One unit past
    // cursor 5 falls in "link" (offsets 4 to 7), and the cursor at 4 maps to offset 4.
    const QPointF inLink(line.cursorToX(5) + 1, line.height() / 2);
    EXPECT_EQ(item->runAt(inLink), 1);
    EXPECT_EQ(item->runAt(QPointF(1, line.height() / 2)), 0);
    EXPECT_EQ(item->offsetAt(QPointF(line.cursorToX(4), 1)), 4);
}

TEST_F(TextLayoutItemTest, OutsideALayoutTreeItWrapsAtItsOwnWidth) {
    auto* item = new TextLayoutItem(window.root());
    item->setWidth(90);
    item->setText(QStringLiteral("Wraps at the width it was given"), colored(kRed));
    // No place call gives constraints here, yet grabbing a frame lays the item out at its width of
    // 90. It wraps to several lines, with an implicit height above two font sizes, 48.
    window.grab("standalone");
    EXPECT_GT(item->paragraph().textLayout().lineCount(), 1);
    EXPECT_GT(item->implicitHeight(), kSize * 2);
}

}  // namespace
