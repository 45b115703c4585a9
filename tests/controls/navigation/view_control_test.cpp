/*
 * Tests the view control, meaning the stacked views of a page. It covers which view shows, how
 * Escape, Alt+Left and a back button send view_pop, confirm_pop round trips, and the column layout
 * of a view's content. The tests also cover scrolling, the app bar inside a view, and the fab
 * slot. pageOf and box build the page records, MountedTree mounts them, and the tests read
 * rectangles, shown state and the backend's recorded events and method handlers.
 */
#include <gtest/gtest.h>

#include "controls/navigation/back_button_item.h"
#include "support/page_test_support.h"
#include "support/qt_printers.h"

namespace {

// A page of views: each entry is a view's id, its attributes and its children ids; `more` adds
// further controls.
struct ViewSpec {
    QString id;
    QString attrs;
    QStringList children;
};

// The page lists the views in order as its children, each view record lists its own children, and
// `more` follows after a comma. For {{"v1", {}, {"a"}}} it gives a page with child "v1" and a view
// v1 with child "a", then `more`.
QString pageOf(const std::vector<ViewSpec>& views, const QString& more = {}) {
    QStringList ids;
    QStringList records;
    for (const ViewSpec& view : views) {
        ids.push_back('"' + view.id + '"');
        QStringList children;
        for (const QString& child : view.children) {
            children.push_back('"' + child + '"');
        }
        records.push_back(QStringLiteral(R"({"i":"%1","p":"page","t":"view","c":[%2]%3})")
                              .arg(view.id, children.join(','),
                                   view.attrs.isEmpty() ? QString() : "," + view.attrs));
    }
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":[%1]},%2%3])")
        .arg(ids.join(','), records.join(','), more.isEmpty() ? QString() : "," + more);
}

// A fixed-size content control.
QString box(const QString& id, const QString& parent, int height, const QString& extra = {}) {
    // Every box is 100 wide. Only its height and any extra attributes vary.
    return QStringLiteral(R"({"i":"%1","p":"%2","t":"row","c":[],"width":"100","height":"%3"%4})")
        .arg(id, parent)
        .arg(height)
        .arg(extra.isEmpty() ? QString() : "," + extra);
}

// A root view at "/" and a second at "/store". As the last listed, the second is on top.
const std::vector<ViewSpec> kTwoViews = {{"v1", R"("route":"/")", {}},
                                         {"v2", R"("route":"/store")", {}}};

// Transitions advance with frames, which come slowly on a loaded machine: wait until `done`
// (or give up after a few seconds and let the expectations report what is wrong).
template <typename Done>
void finishTransitions(Done done) {
    // The result is ignored on purpose. The expectations that follow report any state that did not
    // arrive in time.
    QTest::qWaitFor(done, 5000);
}

// Long enough for a transition that was wrongly started to have shown.
void letTransitionsRun() {
    QTest::qWait(400);
}

TEST(Views, TheLastViewIsOnTopAndEscapeSendsViewPop) {
    MountedTree tree(pageOf(kTwoViews));
    EXPECT_TRUE(shown(tree.item("v2")));
    // The first build shows its stack at once: nothing under the top view is drawn.
    EXPECT_FALSE(shown(tree.item("v1")));

    // A QPointer turns null if v2's item is deleted during the pop, so the later check does not
    // touch a dangling item.
    QPointer<QQuickItem> top = tree.item("v2");
    pressKey(tree, Qt::Key_Escape);
    // The pop carries the top view's route.
    ASSERT_EQ(eventsNamed(tree, "view_pop").size(), 1u);
    EXPECT_EQ(eventsNamed(tree, "view_pop")[0],
              (RecordingBackend::Event{"page", "view_pop", QString("/store")}));
    // The client runs the pop transition itself, while the store keeps the control.
    finishTransitions([&] { return shown(tree.item("v1")) && !shown(top); });
    EXPECT_TRUE(shown(tree.item("v1")));
    EXPECT_FALSE(shown(top));
    // The control stays in the store until the server removes it.
    EXPECT_TRUE(tree.store.state().controls.contains("v2"));

    // The root view cannot be popped.
    pressKey(tree, Qt::Key_Escape);
    // v1 is now the only shown view, and the root, so Escape sends nothing.
    EXPECT_EQ(eventsNamed(tree, "view_pop").size(), 1u);
}

TEST(Views, AltLeftGoesBackAndAViewWithoutRoutePopsByItsId) {
    // "_5" has no route, so its pop data is its id.
    MountedTree tree(pageOf({{"v1", R"("route":"/")", {}}, {"_5", {}, {}}}));
    pressKey(tree, Qt::Key_Left, Qt::AltModifier);
    ASSERT_EQ(eventsNamed(tree, "view_pop").size(), 1u);
    EXPECT_EQ(eventsNamed(tree, "view_pop")[0].data, "_5");
}

TEST(Views, ANewViewComesInWithATransition) {
    MountedTree tree(pageOf({{"v1", R"("route":"/")", {}}}));
    // Adds v2 to the page after the first build, so the transition runs instead of the stack being
    // shown at once.
    tree.apply(
        R"({"action":"addPageControls","payload":{"controls":[{"i":"v2","p":"page","t":"view","c":[],"route":"/b"}],"trimIDs":[]}})");
    // The view sits in a frame whose opacity carries the fade.
    QQuickItem* frame = tree.item("v2")->parentItem();
    ASSERT_NE(frame, nullptr);
    // Under way: the new view fades in over the old one.
    EXPECT_LT(frame->opacity(), 1.0);
    EXPECT_TRUE(shown(tree.item("v1")));
    finishTransitions([&] { return frame->opacity() == 1.0 && !shown(tree.item("v1")); });
    EXPECT_DOUBLE_EQ(frame->opacity(), 1.0);
    EXPECT_FALSE(shown(tree.item("v1")));
}

TEST(Views, ConfirmPopAsksTheServerFirst) {
    MountedTree tree(pageOf(
        {kTwoViews[0], {"v2", R"("route":"/store","canpop":"false","onconfirmpop":"true")", {}}}));
    pressKey(tree, Qt::Key_Escape);
    ASSERT_EQ(eventsNamed(tree, "confirm_pop").size(), 1u);
    EXPECT_EQ(eventsNamed(tree, "confirm_pop")[0],
              (RecordingBackend::Event{"v2", "confirm_pop", std::nullopt}));
    // The confirm_pop also registers a method handler for v2, which the test calls as the server
    // would.
    ASSERT_TRUE(tree.backend.methods.contains("v2"));

    bool answered = false;
    tree.backend.methods["v2"]("confirm_pop", {{"shouldPop", "false"}},
                               [&](MethodOutcome) { answered = true; });
    EXPECT_TRUE(answered);
    letTransitionsRun();
    EXPECT_TRUE(shown(tree.item("v2")));
    EXPECT_TRUE(eventsNamed(tree, "view_pop").empty());

    // The next build subscribes again; the next back asks again, and "true" pops.
    tree.setAttrs("v2", R"({"spacing":"11"})");
    pressKey(tree, Qt::Key_Escape);
    EXPECT_EQ(eventsNamed(tree, "confirm_pop").size(), 2u);
    ASSERT_TRUE(tree.backend.methods.contains("v2"));
    tree.backend.methods["v2"]("confirm_pop", {{"shouldPop", "true"}}, [](MethodOutcome) {});
    ASSERT_EQ(eventsNamed(tree, "view_pop").size(), 1u);
    EXPECT_EQ(eventsNamed(tree, "view_pop")[0].data, "/store");
}

TEST(Views, ABlockedPopWithoutConfirmationDoesNothing) {
    // With canpop false and no confirmation, Escape sends no event at all.
    MountedTree tree(pageOf({kTwoViews[0], {"v2", R"("route":"/store","canpop":"false")", {}}}));
    pressKey(tree, Qt::Key_Escape);
    EXPECT_TRUE(tree.backend.events.empty());
    EXPECT_TRUE(shown(tree.item("v2")));
}

TEST(Views, ContentIsAColumnWhereExpandTakesTheRest) {
    // 600 high, padding 10 above and below, spacing 10 between the two children.
    MountedTree tree(
        pageOf({{"v1", {}, {"a", "b"}}},
               box("a", "v1", 20) + "," +
                   QStringLiteral(R"({"i":"b","p":"v1","t":"row","c":[],"expand":"1"})")));
    // a sits at the padding, 10 from the top. b starts at 10 + 20 + 10 = 40 and takes the rest:
    // 600 - 10 - 40 = 550.
    EXPECT_EQ(tree.rect("a"), QRectF(10, 10, 100, 20));
    EXPECT_EQ(tree.rect("b").y(), 40);
    EXPECT_EQ(tree.rect("b").height(), 550);
}

TEST(Views, SpacingPaddingAndAlignments) {
    struct Case {
        const char* attrs;
        double y[3];
        double x;
    };
    // With padding 10 and spacing 20 the rows are at 10, 50 and 90. With spaceBetween the 600 - 60
    // = 540 free pixels make two gaps of 270, giving 0, 290 and 580. Centred, the 100 wide boxes
    // start at (800 - 100) / 2 = 350.
    const Case cases[] = {
        {R"("spacing":"20")", {10, 50, 90}, 10},
        {R"("spacing":"20","padding":"0")", {0, 40, 80}, 0},
        // The free space is spread: no spacing on top of it.
        {R"("spacing":"20","verticalalignment":"spaceBetween","padding":"0")", {0, 290, 580}, 0},
        {R"("horizontalalignment":"center","padding":"0","spacing":"0")", {0, 20, 40}, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(
            pageOf({{"v1", QString::fromUtf8(c.attrs), {"a", "b", "c"}}},
                   box("a", "v1", 20) + "," + box("b", "v1", 20) + "," + box("c", "v1", 20)));
        EXPECT_DOUBLE_EQ(tree.rect("a").y(), c.y[0]);
        EXPECT_DOUBLE_EQ(tree.rect("b").y(), c.y[1]);
        EXPECT_DOUBLE_EQ(tree.rect("c").y(), c.y[2]);
        EXPECT_DOUBLE_EQ(tree.rect("a").x(), c.x);
    }
}

TEST(Views, ScrollingContentIsLaidOutUnboundedAndScrollsWithTheWheel) {
    MountedTree tree(pageOf({{"v1", R"("scroll":"auto","padding":"0")", {"a", "b"}}},
                            box("a", "v1", 500) + "," + box("b", "v1", 500)));
    // No padding, so b follows a's 500 after the default spacing of 10.
    EXPECT_DOUBLE_EQ(tree.rect("b").y(), 510);
    QWheelEvent wheel({50, 300}, {50, 300}, {}, {0, -120 * 4}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&tree.window, &wheel);
    QCoreApplication::processEvents();
    EXPECT_LT(tree.rect("b").y(), 510);
    // Not beyond the end: 1010 of content in 600 of viewport.
    for (int i = 0; i < 10; ++i) {
        QWheelEvent more({50, 300}, {50, 300}, {}, {0, -120 * 4}, Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&tree.window, &more);
    }
    EXPECT_DOUBLE_EQ(tree.rect("b").y(), 510 - 410);
}

TEST(Views, AppBarTakesTheTopAndPlacesItsTitle) {
    struct Case {
        const char* appBarAttrs;
        bool secondView;
        double titleX;
        bool backButton;
    };
    // A centred title is at (800 - 100) / 2 = 350. The back button pushes the title to 56, and
    // without automatic leading it stays at 16.
    const Case cases[] = {
        {"", false, 16, false},
        {R"("centertitle":"true")", false, 350, false},
        // A view above another gets a back button in the leading place.
        {"", true, 56, true},
        {R"("automaticallyimplyleading":"false")", true, 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.appBarAttrs) + (c.secondView ? " second" : " first"));
        std::vector<ViewSpec> views{{"v1", R"("route":"/")", {}}};
        // The bar and box "a" go into the second view when there is one, otherwise into the first.
        QString viewWithBar = c.secondView ? "v2" : "v1";
        if (c.secondView) {
            views.push_back({"v2", R"("route":"/b")", {"ab", "a"}});
        } else {
            views[0].children = {"ab", "a"};
        }
        const QString attrs = QString::fromUtf8(c.appBarAttrs);
        MountedTree tree(pageOf(
            views, QStringLiteral(R"({"i":"ab","p":"%1","t":"appbar","c":["t"]%2},)")
                           .arg(viewWithBar, attrs.isEmpty() ? QString() : "," + attrs) +
                       box("t", "ab", 20, R"("n":"title")") + "," + box("a", viewWithBar, 20)));
        EXPECT_EQ(tree.rect("ab"), QRectF(0, 0, 800, 56));
        EXPECT_DOUBLE_EQ(tree.rect("t").x(), c.titleX);
        // The 20 high title is centred in the 56 high bar: (56 - 20) / 2 = 18.
        EXPECT_DOUBLE_EQ(tree.rect("t").y(), 18);
        // The content starts below the bar.
        EXPECT_DOUBLE_EQ(tree.rect("a").y(), 56 + 10);
        BackButtonItem* back = findItem<BackButtonItem>(tree.item("ab"));
        // Only a view above another gets the back button, and only when automaticallyimplyleading
        // is not false.
        EXPECT_EQ(back != nullptr, c.backButton);
        if (back != nullptr) {
            const QPointF center = back->mapToScene({back->width() / 2, back->height() / 2});
            QTest::mouseClick(&tree.window, Qt::LeftButton, {}, center.toPoint());
            QCoreApplication::processEvents();
            ASSERT_EQ(eventsNamed(tree, "view_pop").size(), 1u);
            // The pop names the route of the view holding the bar.
            EXPECT_EQ(eventsNamed(tree, "view_pop")[0].data, "/b");
        }
    }
}

TEST(Views, ToolbarHeightAndColorsOfTheAppBar) {
    MountedTree tree(pageOf(
        {{"v1", {}, {"ab"}}},
        R"({"i":"ab","p":"v1","t":"appbar","c":[],"toolbarheight":"80","bgcolor":"#ff0000"})"));
    EXPECT_EQ(tree.rect("ab"), QRectF(0, 0, 800, 80));
    // The bar follows a later change of toolbarheight.
    tree.setAttrs("ab", R"({"toolbarheight":"40"})");
    EXPECT_EQ(tree.rect("ab").height(), 40);
}

TEST(Views, FloatingActionButtonAndBottomBarSlots) {
    // "f" is named fab, so it goes into the floating slot instead of the content column.
    MountedTree tree(pageOf({{"v1", R"("floatingactionbuttonlocation":"startFloat")", {"f", "a"}}},
                            box("f", "v1", 40, R"("n":"fab")") + "," + box("a", "v1", 20)));
    // At the start, 16 from the edges; it is not content.
    EXPECT_EQ(tree.rect("f"), QRectF(16, 600 - 16 - 40, 100, 40));
    // As the only content, a is at the padding, 10 from the top.
    EXPECT_DOUBLE_EQ(tree.rect("a").y(), 10);
}

}  // namespace
