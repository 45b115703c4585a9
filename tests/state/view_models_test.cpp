/*
 * Tests the read side built on Store: view models computed from the current state, and
 * StoreSelection objects that recompute one and call back only when the result changes. The tree
 * has a page holding a view and an offstage control, so routes, ancestry, visibility and platform
 * lookup can all be checked on one state. Callback counts per id show which selections a single
 * update reaches.
 */
#include <gtest/gtest.h>

#include "state/store_selection.h"
#include "support/store_fixture.h"

namespace {

const QString kTree = QStringLiteral(R"({
  "page": {"i":"page","p":"","t":"page","c":["view","off"],"platform":"IOS"},
  "view": {"i":"view","p":"page","t":"view","c":["row"]},
  "row": {"i":"row","p":"view","t":"row","c":["x","y","z"]},
  "x": {"i":"x","p":"row","t":"text","c":[]},
  "y": {"i":"y","p":"row","t":"text","c":[]},
  "z": {"i":"z","p":"row","t":"text","c":[]},
  "off": {"i":"off","p":"page","t":"offstage","c":["snack","hidden"]},
  "snack": {"i":"snack","p":"off","t":"snackbar","c":[]},
  "hidden": {"i":"hidden","p":"off","t":"snackbar","c":[],"visible":"false"}
})");

// Builds a one-prop update message; id, name and value are put into the JSON as they are, so they
// must not contain quotes.
AppAction update(const char* id, const char* name, const char* value) {
    return actionFromWire(QStringLiteral(R"({"action":"updateControlProps","payload":{"props":[{"i":"%1","%2":"%3"}]}})")
                              .arg(id, name, value));
}

// Changing y rebuilds y's selection and row's, since row's view model includes its children, but
// not view, x or z.
TEST(ViewModels, OneChangeRebuildsTheControlAndItsParentOnly) {
    Store store(registeredState(kTree));
    std::map<QString, int> rebuilds;
    std::vector<std::unique_ptr<StoreSelection<ControlsViewModel>>> selections;
    for (const char* id : {"view", "row", "x", "y", "z"}) {
        selections.push_back(withControls(store, {id}, [&rebuilds, id](const auto&) { ++rebuilds[id]; }));
    }
    store.dispatch(update("y", "value", "changed"));
    EXPECT_EQ(rebuilds, (std::map<QString, int>{{"row", 1}, {"y", 1}}));

    // A change that leaves the values equal rebuilds nothing.
    store.dispatch(update("y", "value", "changed"));
    EXPECT_EQ(rebuilds, (std::map<QString, int>{{"row", 1}, {"y", 1}}));
}

// Hiding y drops it from the tree view model, leaving x and z with z second, while row's plain
// control view model still lists all three children.
TEST(ViewModels, AnInvisibleChildLeavesTheTreeButNotTheChildren) {
    Store store(registeredState(kTree));
    store.dispatch(update("y", "visible", "false"));
    const Control row = store.state().controls.value("row");
    const ControlTreeViewModel tree = ControlTreeViewModel::fromStore(store, row);
    ASSERT_EQ(tree.children.size(), 2u);
    EXPECT_EQ(tree.children[1].control.id(), "z");
    EXPECT_EQ(ControlViewModel::fromStore(store, "row")->children.size(), 3u);
}

// Once x is gone, the selection stops calling back but keeps its last result, still holding both
// views.
TEST(ViewModels, ASelectionOfARemovedControlSkipsTheChange) {
    Store store(registeredState(kTree));
    int rebuilds = 0;
    auto selection = withControls(store, {"x", "y"}, [&](const auto&) { ++rebuilds; });
    store.dispatch(actionFromWire(R"({"action":"removeControl","payload":{"ids":["x"]}})"));
    EXPECT_EQ(rebuilds, 0);
    ASSERT_TRUE(selection->current().has_value());
    EXPECT_EQ(selection->current()->controlViews.size(), 2u);
}

// With no RadioGroup ancestor, the topmost one, page, is returned; page itself has no ancestor.
TEST(ViewModels, AncestorIsTheNearestOfItsTypeElseTheTopmost) {
    Store store(registeredState(kTree));
    EXPECT_EQ(ControlAncestorViewModel::fromStore(store, "x", "RadioGroup").ancestor->id(), "page");
    EXPECT_EQ(ControlAncestorViewModel::fromStore(store, "x", "view").ancestor->id(), "view");
    EXPECT_FALSE(ControlAncestorViewModel::fromStore(store, "page", "view").ancestor.has_value());
}

// The hidden snackbar is left out of offstageControls because its visible is false.
TEST(ViewModels, RoutesSplitViewsFromOffstageControls) {
    Store store(registeredState(kTree));
    const RoutesViewModel routes = RoutesViewModel::fromStore(store);
    ASSERT_EQ(routes.views.size(), 1u);
    EXPECT_EQ(routes.views[0].id(), "view");
    ASSERT_EQ(routes.offstageControls.size(), 1u);
    EXPECT_EQ(routes.offstageControls[0].id(), "snack");
    EXPECT_FALSE(routes.isLoading);
}

// IOS and ios are the same platform, so no change is signalled; an empty value falls back to
// hostPlatform and does signal.
TEST(ViewModels, PagePlatformIgnoresLetterCase) {
    Store store(registeredState(kTree));
    EXPECT_EQ(pagePlatform(store), PagePlatform::iOS);
    int changes = 0;
    auto selection = withPagePlatform(store, [&](PagePlatform) { ++changes; });
    store.dispatch(update("page", "platform", "ios"));
    EXPECT_EQ(changes, 0);
    store.dispatch(update("page", "platform", ""));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(*selection->current(), hostPlatform());
}

// A thousand subscribers on ids not in the tree stay asleep when z changes, so wake-ups go by
// changed id; replacing the whole tree through registration wakes each subscriber once.
TEST(Store, ControlSubscribersAreWokenThroughTheIndexOnly) {
    Store store(registeredState(kTree));
    int woken = 0;
    std::vector<Store::SubscriptionId> ids;
    for (int i = 0; i < 1000; ++i) {
        ids.push_back(store.subscribeControl(QStringLiteral("other%1").arg(i), [&] { ++woken; }));
    }
    int mine = 0;
    store.subscribeControl("z", [&] { ++mine; });
    store.dispatch(update("z", "value", "1"));
    EXPECT_EQ(woken, 0);
    EXPECT_EQ(mine, 1);
    // A replaced tree wakes everybody.
    store.dispatch(actionFromWire(QStringLiteral(R"({"action":"registerWebClient","payload":{"session":{"id":"s2","controls":%1},"appInactive":false,"error":""}})").arg(kTree)));
    EXPECT_EQ(woken, 1000);
    EXPECT_EQ(mine, 2);
}

}  // namespace
