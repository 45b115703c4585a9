/*
 * Checks expansion tiles and expansion panel lists from end to end. Each test builds a JSON page
 * of records with columnPage and mounts it in a MountedTree. It then clicks or presses keys, waits
 * out the reveal animation and lays the tree out again. Finally it reads visibility, rects, error
 * messages and what the RecordingBackend received. A panel's open state is its stored "expanded"
 * attribute. Event lists are compared whole, so any extra event fails a test.
 */
#include <gtest/gtest.h>

#include "controls/core/error_item.h"
#include "controls/tiles/expand_button_item.h"
#include "controls/tiles/reveal_item.h"
#include "controls/tiles/tile_test_support.h"
#include "items/text/text_layout_item.h"

namespace {

using Event = RecordingBackend::Event;

// Longer than the 200 ms of an expansion, with frames to run it.
void waitForExpansion() {
    // QTest::qWait keeps the event loop running while it waits, so animation timers keep ticking;
    // a plain sleep would leave the reveal where it started.
    QTest::qWait(400);
}

// An expansion tile "x" titled "Title" revealing a text "c" (records whose parent is "x").
QString expansionTile(const QString& attrs, bool withTitle = true) {
    // The first argument puts "title" into the child list or leaves it out, while the title record
    // itself is always present. The second adds attributes after the child list, so
    // "onchange":"true" ends the record in "c":["title","c"],"onchange":"true"}.
    return columnPage(QStringLiteral(R"("x")"),
                      QStringLiteral(R"({"i":"x","p":"root","t":"expansiontile","c":[%1"c"]%2},
        {"i":"title","p":"x","t":"text","n":"title","value":"Title"},
        {"i":"c","p":"x","t":"text","n":"controls","value":"Revealed"})")
                          .arg(withTitle ? QStringLiteral(R"("title",)") : QString(),
                               attrs.isEmpty() ? QString() : "," + attrs));
}

void clickHeader(MountedTree& tree) {
    // Layout runs again after the wait because the animation changed sizes after clickAt had
    // already laid out.
    clickAt(tree, tree.item("title"), {5, 5});
    waitForExpansion();
    tree.host->layoutNow();
}

bool revealed(const MountedTree& tree) {
    // Counts as open only once the animation has finished: a RevealItem with fraction exactly 1.0
    // and a visible "c". A reveal halfway through, a missing item or a hidden child all count as
    // closed.
    RevealItem* reveal = findItem<RevealItem>(tree.item("x"));
    return reveal != nullptr && reveal->fraction() == 1.0 && tree.item("c") != nullptr &&
           tree.item("c")->isVisible();
}

}  // namespace

// Each case clicks the header twice. An initially expanded tile closes first, so it sends "false"
// then "true". A disabled tile neither opens nor sends, and without "onchange" the tile still
// opens but sends nothing.
TEST(ExpansionTile, ClicksExpandAndCollapseAndReportWhenAsked) {
    struct Case {
        const char* name;
        const char* attrs;
        bool expandedAfterOneClick;
        std::vector<Event> sent;  // after two clicks
    };
    const Case cases[] = {
        {"onchange",
         R"("onchange":"true")",
         true,
         {{"x", "change", "true"}, {"x", "change", "false"}}},
        {"initially expanded",
         R"("onchange":"true","initiallyexpanded":"true")",
         false,
         {{"x", "change", "false"}, {"x", "change", "true"}}},
        {"without onchange", "", true, {}},
        {"disabled", R"("onchange":"true","disabled":"true")", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh tree per case, so neither the state nor the recorded events of one case reach
        // the next.
        MountedTree tree(expansionTile(QLatin1String(c.attrs)), "page", {400, 300});
        clickHeader(tree);
        EXPECT_EQ(revealed(tree), c.expandedAfterOneClick);
        // Collapsed, the tile is its header's height.
        if (!c.expandedAfterOneClick) {
            EXPECT_EQ(tree.rect("x").height(), 56);
        }
        clickHeader(tree);
        EXPECT_EQ(tree.backend.events, c.sent);
    }
}

// The expansion is the tile's own: a later "initiallyExpanded" changes nothing, and a rebuild
// keeps what the user made of it.
TEST(ExpansionTile, InitiallyExpandedIsReadOnce) {
    // The first check needs no wait: a tile built expanded already reports fraction 1.0.
    MountedTree tree(expansionTile(R"("initiallyexpanded":"true")"), "page", {400, 300});
    EXPECT_TRUE(revealed(tree));
    tree.setAttrs("x", R"({"initiallyexpanded":"false"})");
    // Waits as long as an expansion would take, so a reveal started by the new attribute would
    // have finished before the check.
    waitForExpansion();
    EXPECT_TRUE(revealed(tree));
    clickHeader(tree);
    EXPECT_FALSE(revealed(tree));
    tree.setAttrs("x", R"({"initiallyexpanded":"true"})");
    waitForExpansion();
    EXPECT_FALSE(revealed(tree));
}

TEST(ExpansionTile, BrokenRulesShowTheirErrors) {
    struct Case {
        QString page;
        const char* message;
    };
    const Case cases[] = {
        {expansionTile("", false), "ExpansionTile.title must be provided and visible"},
        {expansionTile(R"("crossaxisalignment":"baseline")"),
         "CrossAxisAlignment.baseline is not supported since the expanded controls are aligned "
         "in a column, not a row. Try aligning the controls differently."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MountedTree tree(c.page, "page", {400, 300});
        // The error is searched for under the item mounted for "x". Messages are compared exactly,
        // so a change of wording in the control must be made here too.
        ErrorItem* error = findItem<ErrorItem>(tree.item("x"));
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->message(), QString::fromUtf8(c.message));
    }
}

namespace {

// A list "list" of three panels "p0".."p2" with headers "h0".. and bodies "b0"..; panel 1 has
// `panelAttrs`.
QString panelList(const QString& listAttrs, const QString& panelAttrs = {}) {
    // Each panel's records begin with a comma so they follow the list record directly. arg(i)
    // fills every %1, and only panel 1 gets panelAttrs, e.g.
    // "c":["h1","b1"],"cantapheader":"true"}.
    QString records;
    for (int i = 0; i < 3; ++i) {
        records +=
            QStringLiteral(R"(,{"i":"p%1","p":"list","t":"expansionpanel","n":"expansionpanel",
            "c":["h%1","b%1"]%2},
            {"i":"h%1","p":"p%1","t":"text","n":"header","value":"Header %1"},
            {"i":"b%1","p":"p%1","t":"text","n":"content","value":"Body %1"})")
                .arg(i)
                .arg(i == 1 && !panelAttrs.isEmpty() ? "," + panelAttrs : QString());
    }
    // The list's own attributes go after its child list, and the panel records are appended after
    // the list record.
    return columnPage(QStringLiteral(R"("list")"),
                      QStringLiteral(R"({"i":"list","p":"root","t":"expansionpanellist",
                        "c":["p0","p1","p2"]%1}%2)")
                          .arg(listAttrs.isEmpty() ? QString() : "," + listAttrs, records));
}

ExpandButtonItem* expandButton(const MountedTree& tree, size_t panel) {
    // Buttons are taken in the order findAllItems returns them. An index past the end gives
    // nullptr, so callers can assert instead of reading out of range.
    const auto buttons = findAllItems<ExpandButtonItem>(tree.item("list"));
    return panel < buttons.size() ? buttons[panel] : nullptr;
}

}  // namespace

// Toggling a panel writes its new state to the panel, then sends its index to the list; the
// store's state opens it. A disabled list does nothing.
TEST(ExpansionPanelList, TogglingAPanelStoresItAndSendsItsIndex) {
    struct Case {
        const char* name;
        const char* listAttrs;
        const char* panelAttrs;
        bool clickHeader;  // else the expand button
        bool reacts;
    };
    const Case cases[] = {
        {"expand button", "", "", false, true},
        {"Space on the button", "", "", false, true},
        {"whole header", "", R"("cantapheader":"true")", true, true},
        {"header without canTapHeader", "", "", true, false},
        {"disabled list", R"("disabled":"true")", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(panelList(QLatin1String(c.listAttrs), QLatin1String(c.panelAttrs)), "page",
                         {400, 400});
        ExpandButtonItem* button = expandButton(tree, 1);
        ASSERT_NE(button, nullptr);
        // The keyboard case is picked by its name before clickHeader is looked at. Tab-reason
        // focus makes the button show its ring before Space presses it.
        if (std::string(c.name) == "Space on the button") {
            button->forceActiveFocus(Qt::TabFocusReason);
            EXPECT_TRUE(button->showsFocusRing());
            pressKey(tree, Qt::Key_Space);
        } else if (c.clickHeader) {
            clickAt(tree, tree.item("h1"), {5, 5});
        } else {
            clickAt(tree, button, {24, 24});
        }
        waitForExpansion();
        tree.host->layoutNow();
        if (c.reacts) {
            EXPECT_EQ(tree.backend.updates, (std::vector<Event>{{"p1", "expanded", "true"}}));
            EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"list", "change", "1"}}));
            EXPECT_EQ(storedAttr(tree, "p1", "expanded"), "true");
            EXPECT_TRUE(tree.item("b1")->isVisible());
            EXPECT_GT(tree.rect("b1").height(), 0);
        } else {
            // Header clicks without "cantapheader", and any click on a disabled list, leave the
            // store, the events and the body untouched.
            EXPECT_TRUE(tree.backend.updates.empty());
            EXPECT_TRUE(tree.backend.events.empty());
            EXPECT_FALSE(tree.item("b1")->isVisible());
        }
    }
}

// The server's "expanded" decides: setting it opens the panel, with no event.
TEST(ExpansionPanelList, TheServersExpandedOpensAndClosesAPanel) {
    MountedTree tree(panelList(""), "page", {400, 400});
    EXPECT_FALSE(tree.item("b2")->isVisible());
    tree.setAttrs("p2", R"({"expanded":"true"})");
    waitForExpansion();
    tree.host->layoutNow();
    EXPECT_TRUE(tree.item("b2")->isVisible());
    // The list's open height, kept to check that closing the panel makes the list shorter.
    const double open = tree.rect("list").height();
    tree.setAttrs("p2", R"({"expanded":"false"})");
    waitForExpansion();
    tree.host->layoutNow();
    EXPECT_FALSE(tree.item("b2")->isVisible());
    EXPECT_LT(tree.rect("list").height(), open);
    // Neither change came from the user, so no event may be sent.
    EXPECT_TRUE(tree.backend.events.empty());
}

TEST(ExpansionPanelList, APanelWithoutPartsShowsPlaceholderTiles) {
    // The panel lists no children but is expanded, so both its header and its body are built from
    // placeholders.
    MountedTree tree(columnPage(R"("list")", R"({"i":"list","p":"root","t":"expansionpanellist",
        "c":["p"]},{"i":"p","p":"list","t":"expansionpanel","n":"expansionpanel","c":[],
        "expanded":"true"})"),
                     "page", {400, 400});
    QStringList texts;
    // Texts are collected in the order findAllItems returns them, and the header's comes before
    // the body's.
    for (TextLayoutItem* text : findAllItems<TextLayoutItem>(tree.item("list"))) {
        texts.push_back(text->paragraph().text());
    }
    EXPECT_EQ(texts, (QStringList{"Header Placeholder", "Body Placeholder"}));
}
