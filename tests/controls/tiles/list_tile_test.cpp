/*
 * Checks Material and iOS-style list tiles: "toggleinputs" passing tile clicks to a trailing
 * toggle, which tiles take focus and clicks, and the URL opening before the click event. It also
 * covers long presses, the adaptive form per platform, heights, and the placement of leading and
 * trailing parts. Pages come from oneTile, which always gives the tile a "title" text. Tests
 * click, press or type into the mounted tree, then compare the RecordingBackend's events, stored
 * attributes or laid-out rects. Where the way input arrived adds focus or blur events, those are
 * filtered out before comparing.
 */
#include <gtest/gtest.h>

#include "controls/tiles/tile_test_support.h"
#include "support/recording_launcher.h"

namespace {

using Event = RecordingBackend::Event;

// A tile "tile" with a title and `children` besides (records whose parent is "tile").
QString oneTile(const QString& type, const QString& attrs, const QString& childIds = {},
                const QString& children = {}, const QString& pageAttrs = {}) {
    // Puts "title" first in the child list and childIds after it, attrs after the list, and the
    // extra records after the title record; pageAttrs goes to columnPage as given. For example,
    // childIds "sw" gives "c":["title","sw"].
    return columnPage(QStringLiteral(R"("tile")"),
                      QStringLiteral(R"({"i":"tile","p":"root","t":"%1","c":["title"%2]%3},
            {"i":"title","p":"tile","t":"text","n":"title","value":"Wi-Fi"}%4)")
                          .arg(type, childIds.isEmpty() ? QString() : "," + childIds,
                               attrs.isEmpty() ? QString() : "," + attrs,
                               children.isEmpty() ? QString() : "," + children),
                      pageAttrs);
}

// The title's middle: on the tile, away from its trailing part.
void clickTitle(MountedTree& tree) {
    QQuickItem* title = tree.item("title");
    // Aims at the centre of the title, away from the leading and trailing parts, so the press
    // lands on the tile and not on a toggle.
    clickAt(tree, title, {title->width() / 2, title->height() / 2});
}

}  // namespace

// A tile that toggles its inputs flips the toggle inside once per click, whether the click
// lands on the title, on the toggle when that is disabled, or comes from the keyboard; it
// sends "click" only when "onclick" is on.
TEST(ListTile, ToggleInputsFlipTheToggleOncePerTileClick) {
    // A case gives the trailing toggle's type and attributes, and where input goes: keyboard
    // first, then the toggle, else the title. It also gives the events expected once focus and
    // blur are dropped.
    struct Case {
        const char* name;
        const char* tileAttrs;
        const char* toggle;
        bool clickToggle;  // else the title
        bool keyboard;
        std::vector<Event> sent;
    };
    // The disabled switch still flips, and a click on the toggle itself flips it once, not twice.
    // With "onclick" the change goes out before the tile's click.
    const Case cases[] = {
        {"disabled switch, title clicked",
         R"("toggleinputs":"true")",
         R"("t":"switch","disabled":"true")",
         false,
         false,
         {{"sw", "change", "true"}}},
        {"disabled switch clicked itself",
         R"("toggleinputs":"true")",
         R"("t":"switch","disabled":"true")",
         true,
         false,
         {{"sw", "change", "true"}}},
        {"checkbox with onclick",
         R"("toggleinputs":"true","onclick":"true")",
         R"("t":"checkbox")",
         false,
         false,
         {{"sw", "change", "true"}, {"tile", "click", std::nullopt}}},
        {"switch by Space",
         R"("toggleinputs":"true")",
         R"("t":"switch","disabled":"true")",
         false,
         true,
         {{"sw", "change", "true"}}},
        {"without toggleInputs only the click",
         R"("onclick":"true")",
         R"("t":"switch","disabled":"true")",
         false,
         false,
         {{"tile", "click", std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(oneTile("listtile", QLatin1String(c.tileAttrs), R"("sw")",
                                 QStringLiteral(R"({"i":"sw","p":"tile","n":"trailing",%1})")
                                     .arg(QLatin1String(c.toggle))),
                         "page", {400, 300});
        TileItem* tile = tileItem(tree, "tile");
        ASSERT_NE(tile, nullptr);
        // Rebuilds must not subscribe the toggle twice.
        tree.setAttrs("sw", R"({"semanticslabel":"again"})");
        if (c.keyboard) {
            tile->forceActiveFocus(Qt::TabFocusReason);
            pressKey(tree, Qt::Key_Space);
            // Lays out after the key so the flipped value is built before the checks, as clickAt
            // does after a click.
            tree.host->layoutNow();
        } else if (c.clickToggle) {
            QQuickItem* toggle = tree.item("sw");
            clickAt(tree, toggle, {toggle->width() / 2, toggle->height() / 2});
        } else {
            clickTitle(tree);
        }
        std::vector<Event> sent;
        // Focus and blur depend on how the input arrived, since the keyboard case focuses the tile
        // first, so they are dropped before comparing.
        for (const Event& event : tree.backend.events) {
            if (event.name != "focus" && event.name != "blur") {
                sent.push_back(event);
            }
        }
        EXPECT_EQ(sent, c.sent);
        const bool flipped = c.sent.front().name == "change";
        EXPECT_EQ(storedAttr(tree, "sw", "value"), flipped ? "true" : "<none>");
    }
}

TEST(ListTile, ANonClickableTileTakesTabFocusAndReportsIt) {
    MountedTree tree(columnPage(R"("a","b")", R"({"i":"a","p":"root","t":"listtile","c":["at"]},
        {"i":"at","p":"a","t":"text","n":"title","value":"A"},
        {"i":"b","p":"root","t":"listtile","c":["bt"],"onclick":"true"},
        {"i":"bt","p":"b","t":"text","n":"title","value":"B"})"),
                     "page", {400, 300});
    TileItem* a = tileItem(tree, "a");
    ASSERT_NE(a, nullptr);
    // Tile "a" has no "onclick", yet Tab still reaches it and it shows the ring when focused that
    // way.
    EXPECT_TRUE(a->activeFocusOnTab());
    a->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_TRUE(a->showsFocusRing());
    // A tile without a click takes no press (no ripple) and sends nothing for one.
    EXPECT_EQ(a->acceptedMouseButtons(), Qt::NoButton);
    clickAt(tree, a, {20, 10});
    pressKey(tree, Qt::Key_Space);
    pressKey(tree, Qt::Key_Tab);
    EXPECT_TRUE(tileItem(tree, "b")->hasActiveFocus());
    pressKey(tree, Qt::Key_Return);
    // Only focus moves are reported for "a": the click and Space on it add nothing, Tab blurs it
    // and focuses "b", and Return then clicks "b".
    const std::vector<Event> expected = {{"a", "focus", std::nullopt},
                                         {"a", "blur", std::nullopt},
                                         {"b", "focus", std::nullopt},
                                         {"b", "click", std::nullopt}};
    EXPECT_EQ(tree.backend.events, expected);
}

TEST(ListTile, ADisabledTileTakesNoFocusAndNoClick) {
    MountedTree tree(oneTile("listtile", R"("onclick":"true","disabled":"true")"), "page",
                     {400, 300});
    TileItem* tile = tileItem(tree, "tile");
    ASSERT_NE(tile, nullptr);
    // A disabled tile is skipped by Tab, and a click on it sends nothing, not even a focus event.
    EXPECT_FALSE(tile->activeFocusOnTab());
    clickTitle(tree);
    EXPECT_TRUE(tree.backend.events.empty());
}

TEST(ListTile, TheUrlOpensBeforeTheClick) {
    struct Case {
        const char* attrs;
        std::vector<Event> sent;
    };
    const Case cases[] = {
        {R"("url":"https://example.com/a","urltarget":"_blank","onclick":"true")",
         {{"tile", "click", std::nullopt}}},
        {R"("url":"https://example.com/a","urltarget":"_blank")", {}},
    };
    for (const char* type : {"listtile", "cupertinolisttile"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(type) + " " + c.attrs);
            MountedTree tree(oneTile(QLatin1String(type), QLatin1String(c.attrs)), "page",
                             {400, 300});
            RecordingLauncher launcher(tree.backend);
            // Installed after mounting and before the click, so it is in place when the click
            // arrives. An eventsBefore of 0 is read as the launch coming before any event.
            tree.env.urlLauncher = &launcher;
            clickTitle(tree);
            ASSERT_EQ(launcher.opened.size(), 1u);
            EXPECT_EQ(launcher.opened[0].url, "https://example.com/a");
            EXPECT_EQ(launcher.opened[0].target, "_blank");
            EXPECT_EQ(launcher.opened[0].eventsBefore, 0u);
            std::vector<Event> sent;
            for (const Event& event : tree.backend.events) {
                // Only focus is dropped here: clicking the title may focus the tile, and no blur
                // is expected.
                if (event.name != "focus") {
                    sent.push_back(event);
                }
            }
            EXPECT_EQ(sent, c.sent);
        }
    }
}

TEST(ListTile, ALongPressSendsLongPressInsteadOfClick) {
    MountedTree tree(oneTile("listtile", R"("onclick":"true","onlongpress":"true")"), "page",
                     {400, 300});
    QQuickItem* title = tree.item("title");
    const QPoint at = title->mapToScene({5, 5}).toPoint();
    // Press and release are sent apart, with 700 ms of running event loop between them, so a hold
    // timer can fire while the button is down.
    QTest::mousePress(&tree.window, Qt::LeftButton, Qt::NoModifier, at);
    QTest::qWait(700);
    QTest::mouseRelease(&tree.window, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(eventsNamed(tree, "long_press"),
              (std::vector<Event>{{"tile", "long_press", std::nullopt}}));
    EXPECT_TRUE(eventsNamed(tree, "click").empty());
}

// Adaptive on an Apple platform a list tile is the iOS-style tile: it clicks, but sends no
// long press and no focus.
TEST(ListTile, AdaptiveOnMacosIsTheIosStyleTile) {
    struct Case {
        const char* platform;
        TileForm form;
    };
    // The platform comes in as a page attribute: "macos" gives the iOS-style tile and "linux" the
    // Material one.
    for (const Case& c : {Case{"macos", TileForm::cupertino}, Case{"linux", TileForm::material}}) {
        SCOPED_TRACE(c.platform);
        MountedTree tree(
            oneTile("listtile", R"("adaptive":"true","onclick":"true","onlongpress":"true")", {},
                    {}, QStringLiteral(R"("platform":"%1")").arg(QLatin1String(c.platform))),
            "page", {400, 300});
        TileItem* tile = tileItem(tree, "tile");
        ASSERT_NE(tile, nullptr);
        const bool material = c.form == TileForm::material;
        // 56 and 44 are the one-line heights of the Material and iOS-style tiles. The iOS-style
        // tile sends no focus event even when focused by Tab, yet still sends its click.
        EXPECT_EQ(tile->height(), material ? 56 : 44);
        tile->forceActiveFocus(Qt::TabFocusReason);
        clickTitle(tree);
        EXPECT_EQ(eventsNamed(tree, "focus").size(), material ? 1u : 0u);
        EXPECT_EQ(eventsNamed(tree, "click").size(), 1u);
    }
}

// Heights of the Material tile: one, two and three lines, dense, and what the parts need.
TEST(ListTile, HeightFollowsLinesDensityAndContent) {
    struct Case {
        const char* name;
        const char* attrs;
        bool subtitle;
        double height;
    };
    const Case cases[] = {
        {"one line", "", false, 56},
        {"two lines", "", true, 72},
        {"three lines", R"("isthreeline":"true")", true, 88},
        {"dense", R"("dense":"true")", false, 48},
        {"compact", R"("visualdensity":"compact")", false, 48},
        {"unknown density", R"("visualdensity":"roomy")", false, 56},
        {"min height", R"("minheight":"100")", false, 100},
        {"content padding", R"("contentpadding":"{\"l\":4,\"t\":10,\"r\":4,\"b\":10}")", false, 76},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The subtitle cases add a second text named "subtitle", which makes the tile 72 tall, or
        // 88 with "isthreeline".
        MountedTree tree(c.subtitle ? oneTile("listtile", QLatin1String(c.attrs), R"("sub")",
                                              R"({"i":"sub","p":"tile","t":"text","n":"subtitle",
                                                  "value":"On"})")
                                    : oneTile("listtile", QLatin1String(c.attrs)),
                         "root", {400, 300});
        EXPECT_EQ(tree.rect("tile").height(), c.height);
        // The tile takes the width it is offered.
        EXPECT_EQ(tree.rect("tile").width(), 400);
    }
}

// Parts sit in their places: leading at the start, trailing at the end, mirrored right to left.
TEST(ListTile, PartsSitAtTheStartAndEndOfTheRow) {
    for (const bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "rtl" : "ltr");
        MountedTree tree(oneTile("listtile", rtl ? R"("rtl":"true")" : "", R"("lead","trail")",
                                 R"({"i":"lead","p":"tile","t":"icon","n":"leading","name":"wifi"},
                       {"i":"trail","p":"tile","t":"icon","n":"trailing","name":"info"})"),
                         "page", {400, 300});
        // In the tile's own coordinates.
        const QPointF origin = tree.rect("tile").topLeft();
        const QRectF lead = tree.rect("lead").translated(-origin);
        const QRectF title = tree.rect("title").translated(-origin);
        const QRectF trail = tree.rect("trail").translated(-origin);
        const double width = tree.rect("tile").width();
        if (!rtl) {
            // Left to right, the leading part starts 16 in, the title after 16 + 24 + 16, and the
            // trailing part ends 16 before the right edge; right to left mirrors each measure.
            EXPECT_EQ(lead.left(), 16);
            EXPECT_EQ(title.left(), 16 + 24 + 16);
            EXPECT_EQ(trail.right(), width - 16);
        } else {
            EXPECT_EQ(lead.right(), width - 16);
            EXPECT_EQ(title.right(), width - 16 - 24 - 16);
            EXPECT_EQ(trail.left(), 16);
        }
        // 28 is half the 56 of a one-line tile, so the leading part is centred vertically in
        // either direction.
        EXPECT_EQ(lead.center().y(), 28);
    }
}
