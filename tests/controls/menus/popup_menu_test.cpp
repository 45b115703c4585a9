/*
 * Tests a popup menu button mounted from a JSON page tree, reading the event lines the backend
 * records. Clicking the button's centre opens a menu surface, and each test waits for the surface
 * count to reach one before acting and zero before checking events. Every test builds the same
 * three-child menu through cutDividerCopy. The expected order is "open", then either the chosen
 * item's click followed by the button's select, or a single "cancel" when nothing is chosen.
 */
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include "controls/menus/menu_divider_item.h"
#include "menu_test_support.h"
#include "support/qt_printers.h"

namespace {

using ::testing::ElementsAre;

// Cut, an item with nothing to show, and a checked Copy.
QString cutDividerCopy(const QString& buttonAttrs = {}) {
    // buttonAttrs is spliced in as %1 right after the button's child list, so it must begin with a
    // comma (e.g. R"(,"disabled":"true")"); empty leaves the button plain. Item "b" has no text,
    // which makes it the divider.
    return menuPage(R"("pm")", QStringLiteral(R"(
        {"i":"pm","p":"v1","t":"popupmenubutton","c":["a","b","c"]%1},
        {"i":"a","p":"pm","t":"popupmenuitem","text":"Cut"},
        {"i":"b","p":"pm","t":"popupmenuitem"},
        {"i":"c","p":"pm","t":"popupmenuitem","text":"Copy","checked":"true"})")
                                   .arg(buttonAttrs));
}

TEST(PopupMenu, AnEmptyItemIsADividerAndACheckedItemSendsItsOpposite) {
    MountedTree tree(cutDividerCopy());
    clickAt(tree, tree.rect("pm").center().toPoint());
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    // The divider is not a button, so of three children only two come back from menuButtons.
    const std::vector<MenuPanelItem*> menus = openMenus(tree);
    ASSERT_EQ(menus.size(), 1u);
    const std::vector<ButtonBodyItem*> items = menuButtons(menus[0]);
    ASSERT_EQ(items.size(), 2u);
    auto* divider = findItem<MenuDividerItem>(menus[0]);
    ASSERT_NE(divider, nullptr);
    EXPECT_EQ(divider->height(), MenuDividerItem::kHeight);
    // Cut, the divider, Copy, one under the other.
    EXPECT_LT(items[0]->mapToScene({0, 0}).y(), divider->mapToScene({0, 0}).y());
    EXPECT_LT(divider->mapToScene({0, 0}).y(), items[1]->mapToScene({0, 0}).y());
    EXPECT_EQ(items[0]->height(), 48);

    // Copy is checked, so clicking it reports "click false", the opposite of its checked value,
    // before the button reports the selection.
    clickAt(tree, centreOf(items[1]));
    ASSERT_TRUE(waitForSurfaces(tree, 0));
    EXPECT_THAT(eventLines(tree), ElementsAre("pm open", "c click false", "pm select c"));
}

TEST(PopupMenu, ClosingWithoutAChoiceSendsCancel) {
    struct Case {
        const char* name;
        std::function<void(MountedTree&)> close;
    };
    const Case cases[] = {
        {"Escape", [](MountedTree& tree) { pressKey(tree, Qt::Key_Escape); }},
        {"a click outside",
         [](MountedTree& tree) {
             // A point taken to lie away from the open menu, so the click lands outside it.
             clickAt(tree, {700, 500});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(cutDividerCopy());
        // The content item needs active focus for the Escape case's key to reach the tree.
        tree.window.contentItem()->forceActiveFocus();
        clickAt(tree, tree.rect("pm").center().toPoint());
        ASSERT_TRUE(waitForSurfaces(tree, 1));
        c.close(tree);
        ASSERT_TRUE(waitForSurfaces(tree, 0));
        EXPECT_THAT(eventLines(tree), ElementsAre("pm open", "pm cancel"));
    }
}

TEST(PopupMenu, OpensOverOrUnderTheButton) {
    struct Case {
        const char* position;
        bool under;
    };
    const Case cases[] = {
        {"", false}, {R"(,"menuposition":"over")", false}, {R"(,"menuposition":"under")", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        MountedTree tree(cutDividerCopy(QString::fromUtf8(c.position)));
        const QRectF button = tree.rect("pm");
        clickAt(tree, button.center().toPoint());
        ASSERT_TRUE(waitForSurfaces(tree, 1));
        // Lays out at once so the menu's scene position is final before it is read.
        tree.host->layoutNow();
        const QQuickItem* menu = openMenus(tree).at(0);
        const QPointF top = menu->mapToScene({0, 0});
        // Without "under", the menu's top sits on the button's top but no higher than 8; a button
        // at y 0 gives a menu top of 8.
        EXPECT_EQ(top.y(), c.under ? button.bottom() : std::max(8.0, button.top()));
        // A popup menu is 112 to 280 wide, in steps of 56.
        EXPECT_EQ(menu->width(), 112);
    }
}

TEST(PopupMenu, KeysMoveThroughTheItemsAndEnterChooses) {
    MountedTree tree(cutDividerCopy());
    tree.window.contentItem()->forceActiveFocus();
    clickAt(tree, tree.rect("pm").center().toPoint());
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    // Down from nothing goes to Cut, Down again skips the divider to Copy, and round to Cut.
    pressKey(tree, Qt::Key_Down);
    pressKey(tree, Qt::Key_Down);
    // The third Down wraps round to Cut, so Return chooses "a".
    pressKey(tree, Qt::Key_Down);
    pressKey(tree, Qt::Key_Return);
    ASSERT_TRUE(waitForSurfaces(tree, 0));
    // Cut has no checked attribute, so its click line carries no value.
    EXPECT_THAT(eventLines(tree), ElementsAre("pm open", "a click", "pm select a"));
}

TEST(PopupMenu, ADisabledButtonDoesNotOpen) {
    MountedTree tree(cutDividerCopy(R"(,"disabled":"true")"));
    clickAt(tree, tree.rect("pm").center().toPoint());
    // There is no surface to wait for, so a fixed 200 ms gives a menu time to appear if the click
    // wrongly opened one.
    QTest::qWait(200);
    EXPECT_TRUE(openMenus(tree).empty());
    EXPECT_TRUE(tree.backend.events.empty());
}

TEST(PopupMenu, TheMenuClosesWhenTheWindowLosesTheFocus) {
    MountedTree tree(cutDividerCopy());
    clickAt(tree, tree.rect("pm").center().toPoint());
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    QWindow other;
    other.resize(100, 100);
    other.show();
    using Delivery = QWindowSystemInterface::SynchronousDelivery;
    // Synchronous delivery activates the tree's window and then the other, so the focus loss
    // reaches the tree before the wait starts.
    QWindowSystemInterface::handleWindowActivated<Delivery>(&tree.window);
    QWindowSystemInterface::handleWindowActivated<Delivery>(&other);
    ASSERT_TRUE(waitForSurfaces(tree, 0));
    EXPECT_EQ(eventCount(tree, "pm", "cancel"), 1);
}

}  // namespace
