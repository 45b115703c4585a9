#include <gtest/gtest.h>

#include "items/virtual_list_item.h"
#include "support/family_test_support.h"
#include "support/page_test_support.h"
#include "support/qt_printers.h"

namespace {

const QString kPlainView = R"("padding":"0","spacing":"0")";

// A page whose view holds one list of `type`, with `cells` children that take the size they are
// given. In the plain view the list is expanded to the window (800 × 600).
QString gridPage(const QString& attrs, int cells, const QString& type = "gridview",
                 const QString& viewAttrs = kPlainView, const QString& cellExtra = {}) {
    QStringList ids;
    QStringList records;
    for (int i = 0; i < cells; ++i) {
        ids.push_back(QStringLiteral("\"c%1\"").arg(i));
        records.push_back(QStringLiteral(R"({"i":"c%1","p":"g","t":"container"%2})")
                              .arg(i)
                              .arg(cellExtra.isEmpty() ? QString() : "," + cellExtra));
    }
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["v"]},)"
                          R"({"i":"v","p":"page","t":"view","c":["g"],%1},)"
                          R"({"i":"g","p":"v","t":"%2","c":[%3]%4%5},%6])")
        .arg(viewAttrs, type, ids.join(','), viewAttrs == kPlainView ? R"(,"expand":"1")" : "",
             attrs.isEmpty() ? QString() : "," + attrs, records.join(','));
}

TEST(GridView, CellsShareTheWidthInRunsShapedByTheAspectRatio) {
    struct Case {
        const char* attrs;
        int cell;
        QRectF rect;  // of that cell
    };
    const Case cases[] = {
        // (800 - 2 × 10) / 3 = 260 square cells, 10 apart both ways.
        {R"("runscount":"3")", 4, {270, 270, 260, 260}},
        // At most 150 across: 6 cells of (800 - 5 × 10) / 6 = 125.
        {R"("maxextent":"150")", 7, {135, 135, 125, 125}},
        // Twice as wide as high.
        {R"("runscount":"4","childaspectratio":"2","spacing":"0","runspacing":"10")",
         5,
         {202.5, 96.25, 192.5, 96.25}},
        // Across is the height: (600 - 10) / 2 = 295 high, half as wide.
        {R"("horizontal":"true","runscount":"2","childaspectratio":"0.5")",
         3,
         {157.5, 305, 147.5, 295}},
        // The first line at the bottom.
        {R"("runscount":"2","reverse":"true")", 1, {405, 600 - 395, 395, 395}},
        {R"("runscount":"2","padding":"20","runspacing":"0")", 3, {400, 20 + 380 + 10, 380, 380}},
        // Bad values fall back: no runs below one, no shapeless cells.
        {R"("runscount":"0","childaspectratio":"-1","spacing":"-4")", 1, {0, 810, 800, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(gridPage(c.attrs, 20));
        EXPECT_EQ(tree.rect(QStringLiteral("c%1").arg(c.cell)), c.rect);
    }
}

TEST(GridView, BuildsOnlyTheLinesThatShowAndScrollsToTheLastCell) {
    MountedTree tree(gridPage(R"("runscount":"4")", 100'000));
    auto* grid = findItem<VirtualListItem>(tree.window.contentItem());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->runs(), 4);
    // Lines of 192.5 + 10: the viewport (600) and the cache after it (250) take five lines.
    EXPECT_EQ(grid->childItems().size(), 5 * 4);
    EXPECT_DOUBLE_EQ(grid->maxScrollOffset(), 25'000 * 202.5 - 10 - 600);

    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, {400, 300});
    pressKey(tree, Qt::Key_End);
    ASSERT_TRUE(QTest::qWaitFor([grid] { return !grid->position().isAnimating(); }, 5000));
    tree.host->layoutNow();
    EXPECT_EQ(tree.rect("c99999"), QRectF(607.5, 600 - 192.5, 192.5, 192.5));
    EXPECT_EQ(tree.item("c0"), nullptr);
    EXPECT_LE(grid->childItems().size(), 6 * 4);
}

TEST(GridView, AllAtOnceBuildsEveryCell) {
    MountedTree tree(gridPage(R"("runscount":"4","buildcontrolsondemand":"false")", 200));
    EXPECT_NE(tree.item("c199"), nullptr);
    EXPECT_EQ(tree.rect("c5"), QRectF(202.5, 202.5, 192.5, 192.5));
}

TEST(ListAndGrid, AlongAnUnboundedAxisTheyTakeTheirContentsSizeAndBuildEverything) {
    // A scrolling view gives its child all the height it asks for.
    const QString scrolling = R"("padding":"0","spacing":"0","scroll":"auto")";
    struct Case {
        const char* type;
        const char* attrs;
        double height;
    };
    const Case cases[] = {
        {"listview", R"("spacing":"5")", 40 * 30 + 39 * 5},
        {"listview", R"("padding":"10")", 40 * 30 + 20},
        // 20 lines of two 395-pixel cells, 10 apart.
        {"gridview", R"("runscount":"2")", 20 * 395 + 19 * 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MountedTree tree(gridPage(c.attrs, 40, c.type, scrolling, R"("height":"30")"));
        EXPECT_DOUBLE_EQ(tree.rect("g").height(), c.height);
        EXPECT_NE(tree.item("c39"), nullptr);
        EXPECT_EQ(findItem<VirtualListItem>(tree.window.contentItem())->maxScrollOffset(), 0);
    }
}

}  // namespace
