/*
 * Tests the menu bar with its submenu buttons and menu item buttons: opening by click, hover and
 * keys, where cascaded panels are placed, and the order of open, close and click events. kFileEdit
 * supplies a two-entry bar with a nested Recent submenu and a disabled Open item, and every test
 * starts from a fresh MountedTree. menuEvents drops focus and blur lines so that sequences compare
 * only menu events. The MenuItemButton tests drive the "focus" attribute directly through setAttrs
 * and read the focus and blur events it produces.
 */
#include <gtest/gtest.h>

#include "controls/core/error_item.h"
#include "menu_test_support.h"
#include "support/qt_printers.h"

namespace {

using ::testing::ElementsAre;

// File (New, Open, Recent > a.txt) and Edit (Undo), every event asked for.
const char* kFileEdit = R"(
    {"i":"mb","p":"v1","t":"menubar","c":["file","edit"]},
    {"i":"file","p":"mb","t":"submenubutton","c":["fl","new","open","recent"],
     "ononopen":"true","onclose":"true","onopen":"true"},
    {"i":"fl","p":"file","t":"text","n":"content","value":"File"},
    {"i":"new","p":"file","t":"menuitembutton","n":"controls","c":["newl"],"onclick":"true"},
    {"i":"newl","p":"new","t":"text","n":"content","value":"New"},
    {"i":"open","p":"file","t":"menuitembutton","n":"controls","c":["openl"],"onclick":"true",
     "disabled":"true"},
    {"i":"openl","p":"open","t":"text","n":"content","value":"Open"},
    {"i":"recent","p":"file","t":"submenubutton","n":"controls","c":["rl","a"],"onopen":"true",
     "onclose":"true"},
    {"i":"rl","p":"recent","t":"text","n":"content","value":"Recent"},
    {"i":"a","p":"recent","t":"menuitembutton","n":"controls","c":["al"],"onclick":"true"},
    {"i":"al","p":"a","t":"text","n":"content","value":"a.txt"},
    {"i":"edit","p":"mb","t":"submenubutton","c":["el","undo"],"onopen":"true","onclose":"true"},
    {"i":"el","p":"edit","t":"text","n":"content","value":"Edit"},
    {"i":"undo","p":"edit","t":"menuitembutton","n":"controls","c":["ul"],"onclick":"true"},
    {"i":"ul","p":"undo","t":"text","n":"content","value":"Undo"})";

// The events other than focus and blur.
std::vector<std::string> menuEvents(const MountedTree& tree) {
    std::vector<std::string> lines;
    for (const std::string& line : eventLines(tree)) {
        // The leading space makes each match fall on the event name after the target: "file focus"
        // is dropped while "file open" is kept.
        if (line.find(" focus") == std::string::npos && line.find(" blur") == std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST(MenuBar, AHiddenOnlyChildGivesTheError) {
    // The bar's only child is hidden, which counts the same as having no child.
    MountedTree tree(menuPage(R"("mb")", R"(
        {"i":"mb","p":"v1","t":"menubar","c":["file"]},
        {"i":"file","p":"mb","t":"submenubutton","visible":"false"})"));
    auto* error = findItem<ErrorItem>(tree.item("mb"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message(), "MenuBar must have at minimum one visible child control");
}

TEST(MenuBar, AClickOpensAMenuAndAnItemClosesTheCascade) {
    MountedTree tree(menuPage(R"("mb")", kFileEdit));
    clickAt(tree, tree.rect("file").center().toPoint());
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    // The menu opens under its entry, lined up with it.
    const QRectF file = tree.rect("file");
    QQuickItem* panel = openMenus(tree).at(0);
    const QRectF menu = QRectF(panel->mapToScene({0, 0}), panel->size());
    // The menu's top edge meets the entry's bottom edge, and its left edge is clamped to at least
    // 8: an entry at x = 0 would give a menu at x = 8.
    EXPECT_EQ(menu.top(), file.bottom());
    EXPECT_EQ(menu.left(), std::max(8.0, file.left()));

    // Hovering the submenu entry opens it beside the menu, its first item level with it.
    QTest::mouseMove(&tree.window, tree.rect("recent").center().toPoint());
    ASSERT_TRUE(waitForSurfaces(tree, 2));
    // The layout is forced before the submenu's rects are read, so they reflect where it was
    // placed after opening.
    tree.host->layoutNow();
    const QRectF recent = tree.rect("recent");
    // The submenu starts exactly at the parent menu's right edge, touching it without overlapping.
    EXPECT_EQ(tree.rect("a").left(), menu.right());
    EXPECT_EQ(tree.rect("a").top(), recent.top());

    clickAt(tree, tree.rect("a").center().toPoint());
    ASSERT_TRUE(waitForSurfaces(tree, 0));
    // Closing the cascade closes the inner menu first and then the outer one, and only after that
    // is the item's click sent.
    EXPECT_THAT(menuEvents(tree),
                ElementsAre("file open", "recent open", "recent close", "file close", "a click"));
}

TEST(MenuBar, HoveringAnotherEntrySwitchesMenusOnceOneIsOpen) {
    MountedTree tree(menuPage(R"("mb")", kFileEdit));
    // Nothing opens on hover alone.
    QTest::mouseMove(&tree.window, tree.rect("edit").center().toPoint());
    // A fixed wait, because the point is that nothing opens; no panel may be shown afterwards.
    QTest::qWait(100);
    EXPECT_TRUE(openMenus(tree).empty());

    clickAt(tree, tree.rect("file").center().toPoint());
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    QTest::mouseMove(&tree.window, tree.rect("edit").center().toPoint());
    // Waiting for Undo to be shown is what proves the switch, since the surface count is 1 both
    // before and after it, so waitForSurfaces alone would pass at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(tree.item("undo")); }, 3000));
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    EXPECT_THAT(menuEvents(tree), ElementsAre("file open", "file close", "edit open"));
}

TEST(MenuBar, TheKeyboardWalksTheMenus) {
    MountedTree tree(menuPage(R"("mb")", kFileEdit));
    // Pending events are processed before the focus is set on the freshly mounted tree.
    QCoreApplication::processEvents();
    // Focus goes to the ButtonBodyItem inside the File entry, and key presses then act on that
    // item.
    QQuickItem* fileFace = findItem<ButtonBodyItem>(tree.item("file"));
    fileFace->forceActiveFocus(Qt::TabFocusReason);
    // Down opens File at New; Down skips nothing (Open is disabled but takes focus); Down to
    // Recent, Right opens it at a.txt, Left closes it again.
    pressKey(tree, Qt::Key_Down);
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    EXPECT_TRUE(findItem<ButtonBodyItem>(tree.item("new"))->hasActiveFocus());
    pressKey(tree, Qt::Key_Down);
    pressKey(tree, Qt::Key_Down);
    EXPECT_TRUE(findItem<ButtonBodyItem>(tree.item("recent"))->hasActiveFocus());
    pressKey(tree, Qt::Key_Right);
    ASSERT_TRUE(waitForSurfaces(tree, 2));
    EXPECT_TRUE(findItem<ButtonBodyItem>(tree.item("a"))->hasActiveFocus());
    pressKey(tree, Qt::Key_Left);
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    // Right on a plain entry of a bar's menu goes on to the bar's next menu.
    pressKey(tree, Qt::Key_Up);
    pressKey(tree, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(tree.item("undo")); }, 3000));
    EXPECT_TRUE(findItem<ButtonBodyItem>(tree.item("undo"))->hasActiveFocus());
    // Escape closes one level; Enter on an entry activates it.
    pressKey(tree, Qt::Key_Return);
    ASSERT_TRUE(waitForSurfaces(tree, 0));
    EXPECT_THAT(menuEvents(tree),
                ElementsAre("file open", "recent open", "recent close", "file close", "edit open",
                            "edit close", "undo click"));
}

TEST(MenuBar, EscapeClosesOneLevel) {
    MountedTree tree(menuPage(R"("mb")", kFileEdit));
    // The content item gets focus so that the Escape presses reach the window.
    tree.window.contentItem()->forceActiveFocus();
    clickAt(tree, tree.rect("file").center().toPoint());
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    QTest::mouseMove(&tree.window, tree.rect("recent").center().toPoint());
    ASSERT_TRUE(waitForSurfaces(tree, 2));
    pressKey(tree, Qt::Key_Escape);
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    pressKey(tree, Qt::Key_Escape);
    ASSERT_TRUE(waitForSurfaces(tree, 0));
    EXPECT_THAT(menuEvents(tree),
                ElementsAre("file open", "recent open", "recent close", "file close"));
}

TEST(MenuItemButton, ADisabledItemSendsNoClickButItsFocusAndBlur) {
    MountedTree tree(menuPage(R"("m","other")", R"(
        {"i":"m","p":"v1","t":"menuitembutton","c":["ml"],"onclick":"true","disabled":"true"},
        {"i":"ml","p":"m","t":"text","n":"content","value":"Disabled"},
        {"i":"other","p":"v1","t":"menuitembutton","c":["ol"]},
        {"i":"ol","p":"other","t":"text","n":"content","value":"Other"})"));
    // A click on the disabled item must send no click, even though the record asks for onclick.
    clickAt(tree, tree.rect("m").center().toPoint());
    EXPECT_TRUE(eventsNamed(tree, "click").empty());
    // Setting "focus" on m and then on the other item moves focus between them, so m sends focus
    // and then blur, and the other item sends focus.
    tree.setAttrs("m", R"({"focus":"1"})");
    tree.setAttrs("other", R"({"focus":"1"})");
    EXPECT_THAT(eventLines(tree), ElementsAre("m focus", "m blur", "other focus"));
}

TEST(MenuItemButton, TheSameFocusValueFocusesOnce) {
    MountedTree tree(menuPage(R"("m","other")", R"(
        {"i":"m","p":"v1","t":"menuitembutton","c":["ml"]},
        {"i":"ml","p":"m","t":"text","n":"content","value":"Item"},
        {"i":"other","p":"v1","t":"menuitembutton","c":["ol"]},
        {"i":"ol","p":"other","t":"text","n":"content","value":"Other"})"));
    // The focus value works as a trigger compared with its previous value: "a" focuses m and then
    // the other item, giving 2 focus events.
    tree.setAttrs("m", R"({"focus":"a"})");
    tree.setAttrs("other", R"({"focus":"a"})");
    // "a" again does nothing; "b" focuses again.
    tree.setAttrs("m", R"({"focus":"a","text":"x"})");
    EXPECT_EQ(eventsNamed(tree, "focus").size(), 2u);
    tree.setAttrs("m", R"({"focus":"b"})");
    EXPECT_EQ(eventsNamed(tree, "focus").size(), 3u);
}

}  // namespace
