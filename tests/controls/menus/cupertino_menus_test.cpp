/*
 * Exercises the Cupertino context menu and action sheet by mounting wire records in a window and
 * driving them with right clicks, long presses, clicks and keys. Each test builds its page with
 * menuPage and then checks the number of shown surfaces, item geometry and the "target name" lines
 * that eventLines reads from the recording backend. The error tests look for an ErrorItem inside
 * the control and compare its message exactly.
 */
#include <gtest/gtest.h>

#include "controls/core/error_item.h"
#include "controls/menus/context_menu_preview_item.h"
#include "menu_test_support.h"
#include "support/qt_printers.h"

namespace {

using ::testing::ElementsAre;

// One context menu whose "content" slot is a fixed 120 by 80 container, with two "action"
// children; Delete is both destructive and disabled, so clicking it must send nothing and leave
// the menu open.
const char* kContextMenu = R"(
    {"i":"cm","p":"v1","t":"cupertinocontextmenu","c":["pic","copy","del"]},
    {"i":"pic","p":"cm","t":"container","n":"content","width":"120","height":"80",
     "bgcolor":"blue"},
    {"i":"copy","p":"cm","t":"cupertinocontextmenuaction","n":"action","text":"Copy",
     "trailingicon":"copy"},
    {"i":"del","p":"cm","t":"cupertinocontextmenuaction","n":"action","text":"Delete",
     "isdestructiveaction":"true","disabled":"true"})";

TEST(CupertinoContextMenu, ARightClickLiftsTheContentAndAnActionClosesIt) {
    MountedTree tree(menuPage(R"("cm")", kContextMenu));
    const QRectF before = tree.rect("pic");
    // A right click at the centre of the content opens the menu, and waitForSurfaces then waits
    // until exactly one surface is shown.
    clickAt(tree, before.center().toPoint(), Qt::RightButton);
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    auto* preview = findItem<ContextMenuPreviewItem>(tree.window.contentItem());
    ASSERT_NE(preview, nullptr);
    // The content is in the preview now; its place on the page keeps its size.
    EXPECT_TRUE(preview->isAncestorOf(tree.item("pic")));
    EXPECT_EQ(tree.rect("cm").size(), before.size());

    // A disabled action does nothing; an enabled one sends "click" and closes the menu.
    clickAt(tree, tree.rect("del").center().toPoint());
    // A fixed wait is used because nothing is expected to happen, so there is no event to poll
    // for; the surface count must still be 1 afterwards.
    QTest::qWait(100);
    EXPECT_EQ(shownSurfaces(tree), 1);
    clickAt(tree, tree.rect("copy").center().toPoint());
    ASSERT_TRUE(waitForSurfaces(tree, 0));
    EXPECT_THAT(eventLines(tree), ElementsAre("copy click"));
    // The layout is forced so that the content, moved back from the preview, gets its page rect
    // again before it is compared with the rect taken before opening.
    tree.host->layoutNow();
    EXPECT_EQ(tree.rect("pic"), before);
}

TEST(CupertinoContextMenu, ALongPressOpensItAndEscapeClosesIt) {
    MountedTree tree(menuPage(R"("cm")", kContextMenu));
    tree.window.contentItem()->forceActiveFocus();
    const QPoint at = tree.rect("pic").center().toPoint();
    // The press is held without a release until the surface appears, which makes it a long press;
    // the release only comes after the menu is open.
    QTest::mousePress(&tree.window, Qt::LeftButton, {}, at);
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    QTest::mouseRelease(&tree.window, Qt::LeftButton, {}, at);
    pressKey(tree, Qt::Key_Escape);
    ASSERT_TRUE(waitForSurfaces(tree, 0));
    // Closing with Escape sends no event at all, unlike closing through an action, which sends
    // "click".
    EXPECT_TRUE(tree.backend.events.empty());
}

TEST(CupertinoContextMenu, MissingPartsGiveTheirErrors) {
    struct Case {
        const char* records;
        const char* message;
    };
    // Each case leaves out one required slot: the first has content but no action, the second has
    // an action but no content.
    const Case cases[] = {
        {R"({"i":"cm","p":"v1","t":"cupertinocontextmenu","c":["pic"]},
            {"i":"pic","p":"cm","t":"text","n":"content","value":"x"})",
         "CupertinoContextMenu.actions must be provided and at least one action must be visible"},
        {R"({"i":"cm","p":"v1","t":"cupertinocontextmenu","c":["a"]},
            {"i":"a","p":"cm","t":"cupertinocontextmenuaction","n":"action","text":"A"})",
         "CupertinoContextMenu.content must be provided and visible"},
    };
    for (const Case& c : cases) {
        // Failures are tagged with the expected message, so the failing case can be told apart
        // inside the loop.
        SCOPED_TRACE(c.message);
        MountedTree tree(menuPage(R"("cm")", QString::fromUtf8(c.records)));
        auto* error = findItem<ErrorItem>(tree.item("cm"));
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->message(), c.message);
    }
}

TEST(CupertinoActionSheet, WithoutActionsItStillShowsTitleMessageAndCancel) {
    MountedTree tree(menuPage(R"("s")", R"(
        {"i":"s","p":"v1","t":"cupertinoactionsheet","c":["t","m","x"]},
        {"i":"t","p":"s","t":"text","n":"title","value":"Title"},
        {"i":"m","p":"s","t":"text","n":"message","value":"Message"},
        {"i":"x","p":"s","t":"cupertinoactionsheetaction","n":"cancel","text":"Cancel"})"));
    // All three children are shown even though the sheet has no "action" children at all.
    for (const char* id : {"t", "m", "x"}) {
        EXPECT_TRUE(shown(tree.item(id))) << id;
    }
    // Strict less-than on the edges: the title ends above where the message starts, and the
    // message ends above where Cancel starts.
    EXPECT_LT(tree.rect("t").bottom(), tree.rect("m").top());
    EXPECT_LT(tree.rect("m").bottom(), tree.rect("x").top());
    // The cancel action has a fixed height of 56.
    EXPECT_EQ(tree.rect("x").height(), 56);
    clickAt(tree, tree.rect("x").center().toPoint());
    EXPECT_THAT(eventLines(tree), ElementsAre("x click"));
}

TEST(CupertinoActionSheet, AnActionWithNeitherTextNorContentShowsTheError) {
    // The action record has only its slot name, with neither a text attribute nor a content child.
    MountedTree tree(menuPage(R"("s")", R"(
        {"i":"s","p":"v1","t":"cupertinoactionsheet","c":["a"]},
        {"i":"a","p":"s","t":"cupertinoactionsheetaction","n":"action"})"));
    auto* error = findItem<ErrorItem>(tree.item("s"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message(),
              "CupertinoActionSheetAction must have at minimum text or (visible) content "
              "provided");
}

}  // namespace
