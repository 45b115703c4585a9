/*
 * Tests the app bar families: the material appbar, the adaptive appbar that follows the platform,
 * and cupertinoappbar. The tests check their heights, where their titles sit, how elevation tints
 * their colour, and how a view draws its decorations. viewWithBar builds the page from a bar type
 * and attribute strings, and kBarCases drives one table test over every family.
 */
#include <gtest/gtest.h>

#include "controls/navigation/appbar_layout.h"
#include "items/decorated_box_item.h"
#include "items/decoration_item.h"
#include "items/filled_item.h"
#include "style/elevation_tint.h"
#include "support/page_test_support.h"
#include "support/qt_printers.h"

namespace {

// A page with one view holding the bar "ab" (its type and attributes given) and a 40 high box.
QString viewWithBar(const QString& pageAttrs, const QString& barType, const QString& barAttrs,
                    const QString& viewAttrs = {}) {
    // An empty attribute string adds nothing. Any other string is joined to its record with a
    // leading comma.
    auto extra = [](const QString& attrs) { return attrs.isEmpty() ? QString() : "," + attrs; };
    // The multi-argument arg fills %1 to %4 in order: page attributes, bar type, bar attributes
    // and view attributes.
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["v1"]%1},
        {"i":"v1","p":"page","t":"view","c":["ab","box"]%4},
        {"i":"ab","p":"v1","t":"%2","c":["title"]%3},
        {"i":"title","p":"ab","t":"row","n":"title","c":[],"width":"80","height":"20"},
        {"i":"box","p":"v1","t":"row","c":[],"width":"100","height":"40"}])")
        .arg(extra(pageAttrs), barType, extra(barAttrs), extra(viewAttrs));
}

// One row of the family table. height is the bar's expected height, and centredTitle says whether
// the title's centre is at the middle of the 800-wide window.
struct BarCase {
    const char* name;
    const char* pageAttrs;
    const char* type;
    const char* barAttrs;
    double height;
    bool centredTitle;
};

// adaptive switches to the 44 high bar only on ios and macos. A platform of ios without adaptive
// keeps the material 56. The large bar is 44 plus a 52 title row, making 96.
const BarCase kBarCases[] = {
    {"material", "", "appbar", "", 56, false},
    {"adaptive on iOS", R"("adaptive":"true","platform":"ios")", "appbar", "", 44, true},
    {"adaptive on macOS", R"("adaptive":"true","platform":"macos")", "appbar", "", 44, true},
    {"adaptive on Windows", R"("adaptive":"true","platform":"windows")", "appbar", "", 56, false},
    {"not adaptive on iOS", R"("platform":"ios")", "appbar", "", 56, false},
    {"iOS-style", "", "cupertinoappbar", "", 44, true},
    {"iOS-style, opaque", "", "cupertinoappbar", R"("bgcolor":"#ffffff")", 44, true},
    {"iOS-style, large", "", "cupertinoappbar", R"("large":"true")", 96, false},
};

TEST(ViewBars, TheBarOfEachFamilyTakesItsHeightAndTheContentStartsBelowIt) {
    for (const BarCase& c : kBarCases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(viewWithBar(c.pageAttrs, c.type, c.barAttrs));
        EXPECT_EQ(tree.rect("ab"), QRectF(0, 0, 800, c.height));
        // The view's padding of 10 below the bar, whether the bar lets content run behind it
        // (translucent iOS-style bars) or not.
        EXPECT_EQ(tree.rect("box").topLeft(), QPointF(10, c.height + 10));
        const QRectF title = tree.rect("title");
        if (c.centredTitle) {
            // 400 is half the 800 width of the bar.
            EXPECT_EQ(title.center().x(), 400);
        } else {
            EXPECT_LT(title.center().x(), 400);
        }
    }
}

TEST(ViewBars, ALargeTitleSitsBelowTheToolbarRowAtTheStart) {
    MountedTree tree(viewWithBar({}, "cupertinoappbar", R"("large":"true")"));
    // The large title starts 16 from the left and is centred in the 52 high row under the 44
    // toolbar row: 44 + (52 - 20) / 2 = 60.
    EXPECT_EQ(tree.rect("title"), QRectF(16, 44 + (52 - 20) / 2, 80, 20));
}

// An invalid QColor comes back when the bar is not a filled layout, so the comparisons fail
// instead of dereferencing null.
QColor barColor(MountedTree& tree) {
    auto* bar = dynamic_cast<FilledItem<AppBarLayout>*>(tree.item("ab"));
    return bar ? bar->color() : QColor();
}

TEST(ViewBars, ElevationTintsTheBarAndScrolledContentRaisesIt) {
    const QColor white(Qt::white);
    const QColor blue(Qt::blue);
    // Padding 0 and scroll auto, so the box can scroll under the bar.
    MountedTree tree(viewWithBar({}, "appbar",
                                 R"("bgcolor":"#ffffff","surfacetintcolor":"#0000ff")",
                                 R"("scroll":"auto","padding":"0")"));
    EXPECT_EQ(barColor(tree), white);
    tree.setAttrs("ab", R"({"elevation":"6"})");
    // Elevation 6 mixes the blue tint into the white surface with that elevation's opacity.
    EXPECT_EQ(barColor(tree), applySurfaceTint(white, blue, 6));

    tree.setAttrs("ab", R"({"elevation":"0","elevationonscroll":"12"})");
    // A 3000 high box overflows the 600 high view, so the wheel notch of -120 below actually
    // scrolls it. The scroll raises the bar to its elevationonscroll of 12.
    tree.setAttrs("box", R"({"height":"3000"})");
    QWheelEvent wheel({50, 300}, {50, 300}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&tree.window, &wheel);
    QCoreApplication::processEvents();
    EXPECT_EQ(barColor(tree), applySurfaceTint(white, blue, 12));
}

TEST(ViewBars, SurfaceTintFollowsTheElevationTable) {
    const QColor surface(Qt::white);
    const QColor tint(0, 0, 0);
    const std::pair<double, double> cases[] = {{0, 0},    {1, 0.05}, {2, 0.065}, {3, 0.08},
                                               {6, 0.11}, {8, 0.12}, {12, 0.14}, {24, 0.14}};
    // With white under black, red falls by the opacity: at elevation 6 the opacity is 0.11, giving
    // red 0.89. 24 gives the same 0.14 as 12.
    for (const auto& [elevation, opacity] : cases) {
        SCOPED_TRACE(elevation);
        EXPECT_NEAR(applySurfaceTint(surface, tint, elevation).redF(), 1 - opacity, 1e-4);
    }
    // A transparent tint leaves the surface unchanged at any elevation.
    EXPECT_EQ(applySurfaceTint(surface, Qt::transparent, 12), surface);
}

TEST(ViewBars, DecorationsGoBehindAndInFrontOfTheWholeView) {
    MountedTree tree(viewWithBar({}, "appbar", {},
                                 R"("decoration":"{\"color\":\"#ff0000\"}",)"
                                 R"("foregrounddecoration":"{\"color\":\"#200000ff\"}")"));
    // Decorations wrap the view in a DecoratedBoxItem spanning the whole 800 by 600 window.
    auto* box = dynamic_cast<DecoratedBoxItem*>(tree.item("v1"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(tree.rect("v1"), QRectF(0, 0, 800, 600));
    std::vector<QColor> colors;
    for (QQuickItem* child : box->childItems()) {
        if (auto* decoration = dynamic_cast<DecorationItem*>(child)) {
            EXPECT_EQ(decoration->size(), QSizeF(800, 600));
            colors.push_back(decoration->decoration()->color.value_or(QColor()));
            // Behind the frame, or in front of it.
            EXPECT_EQ(decoration->z(), colors.size() == 1 ? -1 : 1);
        }
    }
    EXPECT_EQ(colors, (std::vector<QColor>{QColor("#ff0000"), QColor("#200000ff")}));

    // Without decorations the frame is the view's item again.
    tree.setAttrs("v1", R"({"decoration":"null","foregrounddecoration":"null"})");
    EXPECT_EQ(dynamic_cast<DecoratedBoxItem*>(tree.item("v1")), nullptr);
    // Back to 56 for the bar plus the view's padding of 10, giving 66.
    EXPECT_EQ(tree.rect("box").topLeft(), QPointF(10, 66));
}

}  // namespace
