// Open menus as the shell draws them, compared with the references in tests/golden/menus/.
// After a deliberate change of the look: VANU_UPDATE_GOLDENS=1 with a filter, then look at the
// pictures before committing them.
#include <gtest/gtest.h>

#include "menu_test_support.h"
#include "support/golden_image.h"

namespace {

// The reference folder is built from VANU_SOURCE_DIR at compile time, so the pictures are found
// wherever the tests run from.
const QString kReferences = QStringLiteral(VANU_SOURCE_DIR "/tests/golden/menus");
// A fixed window size keeps every grab the same size as its reference picture.
constexpr QSize kWindow{480, 320};

void expectGolden(MountedTree& tree, const QString& name) {
    // Lays out, waits, grabs the whole window and compares the grab with the named reference.
    tree.host->layoutNow();
    // Let the menus' motion end before the picture.
    QTest::qWait(400);
    const GoldenResult result = compareWithGolden(tree.window.grabWindow(), kReferences, name);
    // When the comparison wrote the reference instead of checking it, the test is skipped with the
    // tool's message, so a freshly written picture is never counted as a match.
    if (result.outcome == GoldenResult::Outcome::written) {
        GTEST_SKIP() << result.message.toStdString();
    }
    EXPECT_EQ(result.outcome, GoldenResult::Outcome::matches) << result.message.toStdString();
}

// The four values are substituted into the record without escaping, so they must not contain
// quotes or backslashes.
QString textChild(const char* id, const char* parent, const char* name, const char* value) {
    return QStringLiteral(R"({"i":"%1","p":"%2","t":"text","n":"%3","value":"%4"})")
        .arg(id, parent, name, value);
}

TEST(MenuSnapshots, ACascadingMenu) {
    // The File menu covers a leading icon, a trailing shortcut text, a nested submenu and a
    // disabled item; the records are joined with commas to fill menuPage's list.
    QStringList records = {
        R"({"i":"mb","p":"v1","t":"menubar","c":["file","edit"]})",
        R"({"i":"file","p":"mb","t":"submenubutton","c":["fl","new","recent","quit"]})",
        textChild("fl", "file", "content", "File"),
        R"({"i":"new","p":"file","t":"menuitembutton","n":"controls","c":["nl","ni","ns"]})",
        textChild("nl", "new", "content", "New"),
        R"({"i":"ni","p":"new","t":"icon","n":"leading","name":"note_add"})",
        textChild("ns", "new", "trailing", "Ctrl+N"),
        R"({"i":"recent","p":"file","t":"submenubutton","n":"controls","c":["rl","r1","r2"]})",
        textChild("rl", "recent", "content", "Open recent"),
        R"({"i":"r1","p":"recent","t":"menuitembutton","n":"controls","c":["r1l"]})",
        textChild("r1l", "r1", "content", "report.md"),
        R"({"i":"r2","p":"recent","t":"menuitembutton","n":"controls","c":["r2l"]})",
        textChild("r2l", "r2", "content", "notes.txt"),
        R"({"i":"quit","p":"file","t":"menuitembutton","n":"controls","c":["ql"],
            "disabled":"true"})",
        textChild("ql", "quit", "content", "Quit"),
        R"({"i":"edit","p":"mb","t":"submenubutton","c":["el"]})",
        textChild("el", "edit", "content", "Edit"),
    };
    MountedTree tree(menuPage(R"("mb")", records.join(',')), "page", kWindow);
    // File is opened by a click and Recent by hovering, so that both panels are open in the
    // picture.
    clickAt(tree, tree.rect("file").center().toPoint());
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    QTest::mouseMove(&tree.window, tree.rect("recent").center().toPoint());
    ASSERT_TRUE(waitForSurfaces(tree, 2));
    expectGolden(tree, QStringLiteral("cascading_menu"));
}

TEST(MenuSnapshots, APopupMenu) {
    // Item c has neither text nor icon and d is checked, so these variants are drawn next to two
    // plain icon items.
    MountedTree tree(menuPage(R"("pm")", R"(
        {"i":"pm","p":"v1","t":"popupmenubutton","c":["a","b","c","d"],"menuposition":"under"},
        {"i":"a","p":"pm","t":"popupmenuitem","text":"Cut","icon":"content_cut"},
        {"i":"b","p":"pm","t":"popupmenuitem","text":"Copy","icon":"content_copy"},
        {"i":"c","p":"pm","t":"popupmenuitem"},
        {"i":"d","p":"pm","t":"popupmenuitem","text":"Wrap lines","checked":"true"})"),
                     "page", kWindow);
    // Clicking the button opens its menu, and the single surface is waited for before the picture
    // is taken.
    clickAt(tree, tree.rect("pm").center().toPoint());
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    expectGolden(tree, QStringLiteral("popup_menu"));
}

}  // namespace
