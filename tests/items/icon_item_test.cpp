/*
 * Tests IconItem. Parameterised cases parse a glyph name, optionally set a size, set a colour and
 * lay the icon out at (30, 30) with unbounded constraints. The tests then check the item's square
 * side, that enough pixels of that colour fall inside the square, and that none fall outside it. A
 * separate test covers an unknown name with a negative size.
 */
#include "items/icon_item.h"

#include <gtest/gtest.h>

#include "support/item_window.h"

namespace {

// An empty `size` leaves the icon at its default. `expectedSize` is the side of the square the
// layout should give.
struct IconCase {
    const char* name;
    const char* icon;
    std::optional<double> size;
    double expectedSize;
};

class IconDrawing : public ::testing::TestWithParam<IconCase> {
protected:
    ItemWindow window;
};

// The glyph draws pixels of its color inside its square, and nothing outside it.
TEST_P(IconDrawing, DrawsTheGlyphInItsColorAtItsSize) {
    const QColor color(200, 30, 30);
    auto* icon = new IconItem(window.root());
    const std::optional<IconGlyph> glyph = parseIcon(QString::fromLatin1(GetParam().icon));
    ASSERT_TRUE(glyph);
    icon->setGlyph(glyph);
    if (GetParam().size) {
        icon->setIconSize(*GetParam().size);
    }
    icon->setColor(color);
    window.place(icon, BoxConstraints::unbounded(), {30, 30});
    EXPECT_EQ(icon->QQuickItem::size(), QSizeF(GetParam().expectedSize, GetParam().expectedSize));
    const QImage image = window.grab(QStringLiteral("icon_") + GetParam().name);
    const QRect square = QRectF(icon->position(), icon->QQuickItem::size()).toAlignedRect();
    const int inside = countPixels(image, color, square);
    // The threshold is more than one twentieth of the square: for the default 24 that is 576 / 20,
    // so more than 28 pixels.
    EXPECT_GT(inside, square.width() * square.height() / 20);
    // The count over the whole image must equal the count inside, so no pixel of that colour lies
    // outside the square.
    EXPECT_EQ(countPixels(image, color), inside);
}

INSTANTIATE_TEST_SUITE_P(IconItem, IconDrawing,
                         ::testing::Values(IconCase{"MaterialDefaultSize", "add", {}, 24},
                                           IconCase{"MaterialLarge", "favorite", 64, 64},
                                           IconCase{"MaterialOutlined", "home_outlined", 48, 48},
                                           IconCase{"Cupertino", "cupertino_heart_fill", 48, 48}),
                         [](const auto& info) { return std::string(info.param.name); });

// An unknown name gives no glyph. With a size of -3, the square is still expected to have the side
// kDefaultSize.
TEST(IconItem, NoGlyphDrawsNothingAndKeepsItsSquare) {
    ItemWindow window;
    auto* icon = new IconItem(window.root());
    icon->setGlyph(parseIcon(QStringLiteral("no_such_icon_anywhere")));
    icon->setIconSize(-3);
    icon->setColor(Qt::black);
    window.place(icon, BoxConstraints::unbounded(), {10, 10});
    EXPECT_EQ(icon->QQuickItem::size(), QSizeF(IconItem::kDefaultSize, IconItem::kDefaultSize));
    EXPECT_DOUBLE_EQ(icon->minIntrinsicWidth(kUnbounded), IconItem::kDefaultSize);
    const QImage image = window.grab("icon_none");
    EXPECT_EQ(countPixels(image, Qt::black, {}, 100), 0);
}

}  // namespace
