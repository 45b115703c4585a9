/*
 * Tests the size and dragging of bottom sheets. sheet() finds the one SheetItem, and sceneRect()
 * gives its box in scene coordinates. The asserts show an 800 by 600 window. The iOS sheet has a
 * fixed default height around pickers, the Material sheet is capped at a share of the page and at
 * a width of 640, a sheet without content keeps its surface with the error inside, and a drag
 * closes a sheet only when "enabledrag" allows it.
 */
#include <gtest/gtest.h>

#include "controls/core/error_item.h"
#include "controls/overlays/sheet_item.h"
#include "overlay_test_support.h"
#include "support/qt_printers.h"

namespace {

SheetItem* sheet(MountedTree& tree) {
    return findItem<SheetItem>(tree.window.contentItem());
}

// Maps only the top-left corner and keeps the item's own size, so it assumes no scaling.
QRectF sceneRect(QQuickItem* item) {
    return QRectF(item->mapToScene({0, 0}), item->size());
}

TEST(OverlaySheets, TheIosSheetIsTwoHundredTwentyHighAroundAPicker) {
    struct Case {
        const char* content;
        const char* attrs;
        double height;
    };
    // A date picker gets the 220 default, an explicit height of 300 on a timer picker wins, and a
    // plain container keeps its own 90.
    const Case cases[] = {
        {R"({"i":"dc","p":"d","t":"cupertinodatepicker","n":"content"})", "", 220},
        {R"({"i":"dc","p":"d","t":"cupertinotimerpicker","n":"content"})", R"(,"height":"300")",
         300},
        // Any other content is as high as itself.
        {R"({"i":"dc","p":"d","t":"container","n":"content","height":"90","width":"100"})", "", 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        MountedTree tree(pageWithOverlays(
            R"("d")", QStringLiteral(R"({"i":"d","p":"os","t":"cupertinobottomsheet","c":["dc"],
                "open":"true"%1},%2)")
                          .arg(QString::fromUtf8(c.attrs), QString::fromUtf8(c.content))));
        ASSERT_TRUE(waitForSurfaces(tree, 1));
        tree.host->layoutNow();
        const QRectF rect = sceneRect(sheet(tree));
        // Whatever its height, the iOS sheet sits on the bottom edge across the full width of 800.
        EXPECT_EQ(rect.height(), c.height);
        EXPECT_EQ(rect.bottom(), 600);
        EXPECT_EQ(rect.width(), 800);
    }
}

// Unlike a dialog, a sheet without content still opens its surface and shows the error inside it.
TEST(OverlaySheets, ASheetWithoutContentShowsTheErrorInside) {
    MountedTree tree(
        pageWithOverlays(R"("d")", R"({"i":"d","p":"os","t":"bottomsheet","open":"true"})"));
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    auto* error = findItem<ErrorItem>(sheet(tree));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message(), "BottomSheet.content must be provided and visible");
}

TEST(OverlaySheets, TheMaterialSheetTakesUpToItsShareOfThePage) {
    struct Case {
        const char* attrs;
        double height;
        double handle;
    };
    // The content asks for 500 of the 600 high page.
    const Case cases[] = {
        {"", 600.0 * 9 / 16, 0},
        {R"(,"isscrollcontrolled":"true")", 500, 0},
        {R"(,"isscrollcontrolled":"true","showdraghandle":"true")", 548, SheetItem::kHandleStrip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(pageWithOverlays(
            R"("d")", QStringLiteral(R"({"i":"d","p":"os","t":"bottomsheet","c":["dc"],
                "open":"true"%1},
                {"i":"dc","p":"d","t":"container","n":"content","height":"500"})")
                          .arg(QString::fromUtf8(c.attrs))));
        ASSERT_TRUE(waitForSurfaces(tree, 1));
        tree.host->layoutNow();
        const QRectF rect = sceneRect(sheet(tree));
        EXPECT_DOUBLE_EQ(rect.height(), c.height);
        EXPECT_EQ(rect.bottom(), 600);
        // The Material sheet is 640 wide, narrower than the 800 window.
        EXPECT_EQ(rect.width(), 640);
        EXPECT_EQ(tree.rect("dc").top() - rect.top(), c.handle);
    }
}

TEST(OverlaySheets, ADragDownClosesASheetThatAllowsIt) {
    struct Case {
        const char* attrs;
        double drag;
        bool closes;
    };
    // 150 down with "enabledrag" closes the sheet. 30 with "enabledrag" slides back. 150 without
    // "enabledrag" does nothing.
    const Case cases[] = {
        {R"(,"enabledrag":"true")", 150, true},
        // A short drag slides back.
        {R"(,"enabledrag":"true")", 30, false},
        {"", 150, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attrs) + " " + std::to_string(c.drag));
        MountedTree tree(pageWithOverlays(
            R"("d")", QStringLiteral(R"({"i":"d","p":"os","t":"bottomsheet","c":["dc"],
                "open":"true"%1},
                {"i":"dc","p":"d","t":"container","n":"content","height":"200"})")
                          .arg(QString::fromUtf8(c.attrs))));
        ASSERT_TRUE(waitForSurfaces(tree, 1));
        // Presses 100 in and 10 below the content's top, inside the sheet.
        const QPoint from = tree.rect("dc").topLeft().toPoint() + QPoint(100, 10);
        QTest::mousePress(&tree.window, Qt::LeftButton, {}, from);
        // Ten moves 20 ms apart, then a release after 200 ms.
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(&tree.window, from + QPoint(0, int(c.drag * step / 10)), 20);
        }
        QTest::mouseRelease(&tree.window, Qt::LeftButton, {}, from + QPoint(0, int(c.drag)), 200);
        if (c.closes) {
            ASSERT_TRUE(waitForSurfaces(tree, 0));
            EXPECT_EQ(eventCount(tree, "d", "dismiss"), 1);
        } else {
            QTest::qWait(300);
            EXPECT_EQ(shownSurfaces(tree), 1);
            EXPECT_EQ(eventCount(tree, "d", "dismiss"), 0);
            // A sheet that stays is back in place with its bottom at 600.
            EXPECT_EQ(sceneRect(sheet(tree)).bottom(), 600);
        }
    }
}

}  // namespace
