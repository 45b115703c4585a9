/*
 * Tests the reducer and the Store built on it, starting from a registered state made from a small
 * JSON tree. appReducer is called directly with a state and an Effects list it appends to, and the
 * tests check both the new state and the effects it asks for. Store tests go through dispatch,
 * which returns false and keeps the old state when a message cannot be applied. Every message is
 * wire JSON passed through actionFromWire, so the tests follow the same path as server input.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "state/reducers.h"
#include "support/store_fixture.h"

namespace {

// page -> a -> (a1, a2); page -> b
const QString kTree = QStringLiteral(R"({
  "page": {"i":"page","p":"","t":"page","c":["a","b"]},
  "a": {"i":"a","p":"page","t":"column","c":["a1","a2"]},
  "a1": {"i":"a1","p":"a","t":"text","c":[],"value":"one"},
  "a2": {"i":"a2","p":"a","t":"text","c":[],"value":"hel"},
  "b": {"i":"b","p":"page","t":"text","c":[]}
})");

// Reads the ordered child list, so tests check both which children a control has and in what
// position.
QStringList children(const AppState& state, const QString& id) {
    return state.controls.value(id).childIds();
}

// Each row pairs a wire message with a check on the resulting state; name becomes the test name
// suffix through the instantiation's name generator.
struct TreeCase {
    const char* name;
    const char* message;
    std::function<void(const AppState&)> check;
};

class TreeMessages : public ::testing::TestWithParam<TreeCase> {};

// Every row must produce no effects and must leave before as it was, so the reducer has to build a
// new state rather than edit the one passed in.
TEST_P(TreeMessages, ChangeTheTreeAsTheServerAsks) {
    const AppState before = registeredState(kTree);
    Effects effects;
    const AppState after =
        appReducer(before, actionFromWire(QString::fromUtf8(GetParam().message)), effects);
    GetParam().check(after);
    EXPECT_TRUE(effects.empty());
    // The old state is left alone.
    EXPECT_EQ(children(before, "page"), (QStringList{"a", "b"}));
    EXPECT_EQ(before.controls.size(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TreeMessages,
    ::testing::Values(
        TreeCase{"AddAppendsToTheAnchor",
                 R"({"action":"addPageControls","payload":{"controls":[{"i":"c","p":"page","t":"text","c":["c1"]},{"i":"c1","p":"c","t":"text","c":[]}],"trimIDs":[]}})",
                 [](const AppState& s) {
                     // With no at, an added control is appended to its parent's children; c1
                     // arrives in the same message and is linked through c's given child list.
                     EXPECT_EQ(children(s, "page"), (QStringList{"a", "b", "c"}));
                     EXPECT_EQ(children(s, "c"), QStringList{"c1"});
                     EXPECT_TRUE(s.controls.contains("c1"));
                 }},
        TreeCase{"AddAtZeroGoesFirst",
                 R"({"action":"addPageControls","payload":{"controls":[{"i":"c","p":"page","t":"text","c":[],"at":"0"}],"trimIDs":[]}})",
                 [](const AppState& s) {
                     // at "0" inserts before the current first child, shifting a and b one place
                     // right.
                     EXPECT_EQ(children(s, "page"), (QStringList{"c", "a", "b"}));
                 }},
        TreeCase{"AddAtBeyondTheEndAppends",
                 R"({"action":"addPageControls","payload":{"controls":[{"i":"c","p":"page","t":"text","c":[],"at":"9"}],"trimIDs":[]}})",
                 [](const AppState& s) {
                     // at "9" with only two existing children lands at the end instead of being
                     // refused.
                     EXPECT_EQ(children(s, "page"), (QStringList{"a", "b", "c"}));
                 }},
        TreeCase{"AddExistingKeepsChildrenAndIsNotLinkedTwice",
                 R"({"action":"addPageControls","payload":{"controls":[{"i":"a","p":"page","t":"column","c":[],"spacing":"4"}],"trimIDs":[]}})",
                 [](const AppState& s) {
                     // Re-adding an existing id merges its attributes but keeps its old children
                     // despite the message's empty child list, and page still lists a only once.
                     EXPECT_EQ(children(s, "a"), (QStringList{"a1", "a2"}));
                     EXPECT_EQ(s.controls.value("a").attrString("spacing"), "4");
                     EXPECT_EQ(children(s, "page"), (QStringList{"a", "b"}));
                 }},
        TreeCase{"AddThenTrim",
                 R"({"action":"addPageControls","payload":{"controls":[{"i":"c","p":"page","t":"text","c":[]}],"trimIDs":["a"]}})",
                 [](const AppState& s) {
                     // trimIDs are removed after the add: a and its subtree go, leaving b and the
                     // newly appended c.
                     EXPECT_EQ(children(s, "page"), (QStringList{"b", "c"}));
                     EXPECT_FALSE(s.controls.contains("a1"));
                 }},
        TreeCase{"EmptyValueRemovesAnAttribute",
                 R"({"action":"updateControlProps","payload":{"props":[{"i":"a1","value":""},{"i":"nobody","value":"x"}]}})",
                 [](const AppState& s) {
                     // An empty value deletes the attribute; an update for an unknown id such as
                     // nobody is skipped without failing the message.
                     EXPECT_FALSE(s.controls.value("a1").attrs().contains(u"value"));
                 }},
        TreeCase{"AppendConcatenates",
                 R"({"action":"appendControlProps","payload":{"props":[{"i":"a2","value":"lo"},{"i":"b","value":"new"}]}})",
                 [](const AppState& s) {
                     // Append adds to the existing text, hel plus lo giving hello; on b, which had
                     // no value, it simply sets new.
                     EXPECT_EQ(s.controls.value("a2").attrString("value"), "hello");
                     EXPECT_EQ(s.controls.value("b").attrString("value"), "new");
                 }},
        TreeCase{"RemoveTakesTheSubtreeAndUnlinks",
                 R"({"action":"removeControl","payload":{"ids":["a","ghost"]}})",
                 [](const AppState& s) {
                     // Removing a deletes its whole subtree and unlinks it from page; the unknown
                     // ghost is ignored.
                     EXPECT_EQ(children(s, "page"), QStringList{"b"});
                     for (const char* id : {"a", "a1", "a2"}) {
                         EXPECT_FALSE(s.controls.contains(id)) << id;
                     }
                 }},
        TreeCase{"CleanKeepsTheControlWithoutChildren",
                 R"({"action":"cleanControl","payload":{"ids":["a"]}})",
                 [](const AppState& s) {
                     // Clean drops the descendants but keeps the control itself in the map.
                     EXPECT_TRUE(s.controls.contains("a"));
                     EXPECT_TRUE(children(s, "a").isEmpty());
                     EXPECT_FALSE(s.controls.contains("a1"));
                 }},
        TreeCase{"ReplaceWithoutRemoveCleansFirst",
                 R"({"action":"replacePageControls","payload":{"ids":["a"],"controls":[{"i":"a3","p":"a","t":"text","c":[]}],"remove":false}})",
                 [](const AppState& s) {
                     // With remove false, a is cleaned first and then receives a3, so the old a1
                     // and a2 are gone.
                     EXPECT_EQ(children(s, "a"), QStringList{"a3"});
                     EXPECT_FALSE(s.controls.contains("a1"));
                 }},
        TreeCase{"ReplaceWithRemove",
                 R"({"action":"replacePageControls","payload":{"ids":["b"],"controls":[{"i":"b2","p":"page","t":"text","c":[]}],"remove":true}})",
                 [](const AppState& s) {
                     // With remove true, b itself is taken out and b2 is appended under page in
                     // its place at the end.
                     EXPECT_EQ(children(s, "page"), (QStringList{"a", "b2"}));
                 }},
        TreeCase{"BatchAppliesInOrder",
                 R"({"action":"pageControlsBatch","payload":[
                     {"action":"addPageControls","payload":{"controls":[{"i":"c","p":"page","t":"text","c":[]}],"trimIDs":[]}},
                     {"action":"updateControlProps","payload":{"props":[{"i":"c","value":"x"}]}},
                     {"action":"removeControl","payload":{"ids":["b"]}},
                     {"action":"cleanControl","payload":{"ids":["a"]}}]})",
                 [](const AppState& s) {
                     // Later steps see earlier ones: the update finds the c just added, and the
                     // final list shows b removed and c appended after a.
                     EXPECT_EQ(children(s, "page"), (QStringList{"a", "c"}));
                     EXPECT_EQ(s.controls.value("c").attrString("value"), "x");
                     EXPECT_TRUE(children(s, "a").isEmpty());
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// Untouched ids keep Control values equal to those held before, and lastChange names only a2; that
// set is what lets subscribers of other controls stay asleep.
TEST(Reducers, UnchangedRecordsKeepTheirIdentity) {
    Store store(registeredState(kTree));
    const Control b = store.state().controls.value("b");
    const Control a1 = store.state().controls.value("a1");
    store.dispatch(actionFromWire(
        R"({"action":"updateControlProps","payload":{"props":[{"i":"a2","value":"x"}]}})"));
    EXPECT_EQ(store.state().controls.value("b"), b);
    EXPECT_EQ(store.state().controls.value("a1"), a1);
    EXPECT_EQ(store.lastChange().ids, (QSet<QString>{"a2"}));
}

// The second step's at is not a number, so the batch fails and even the first step's removal of b
// is not kept: a batch applies all or nothing.
TEST(Reducers, AFailingBatchLeavesTheStateUnchanged) {
    Store store(registeredState(kTree));
    const AppState before = store.state();
    EXPECT_FALSE(store.dispatch(actionFromWire(R"({"action":"pageControlsBatch","payload":[
        {"action":"removeControl","payload":{"ids":["b"]}},
        {"action":"addPageControls","payload":{"controls":[{"i":"c","p":"page","t":"text","c":[],"at":"one"}],"trimIDs":[]}}]})")));
    EXPECT_EQ(store.state().controls, before.controls);
}

// A message that would make a control its own ancestor is dropped whole: building such a tree
// would never end.
struct LoopCase {
    const char* name;
    const char* message;
};

class LoopingMessages : public ::testing::TestWithParam<LoopCase> {};

// Besides the unchanged controls, revision staying at zero shows that a refused dispatch is not
// counted as a change.
TEST_P(LoopingMessages, AreRefusedAndLeaveTheStateAsItWas) {
    Store store(registeredState(kTree));
    const AppState before = store.state();
    EXPECT_FALSE(store.dispatch(actionFromWire(QString::fromUtf8(GetParam().message))));
    EXPECT_EQ(store.state().controls, before.controls);
    EXPECT_EQ(store.revision(), 0u);
}

// Cases cover a two-control cycle, a control as its own child, a new control holding its parent or
// the page, a replacement holding its parent, a batch whose last step puts a under y under x under
// a, and a registration whose own tree loops.
INSTANTIATE_TEST_SUITE_P(
    Loops, LoopingMessages,
    ::testing::Values(
        LoopCase{"TwoAddedControlsHoldEachOther",
                 R"({"action":"addPageControls","payload":{"controls":[
                     {"i":"x","p":"a","t":"column","c":["y"]},
                     {"i":"y","p":"x","t":"column","c":["x"]}],"trimIDs":[]}})"},
        LoopCase{"AControlIsItsOwnChild",
                 R"({"action":"addPageControls","payload":{"controls":[
                     {"i":"x","p":"page","t":"column","c":["x"]}],"trimIDs":[]}})"},
        LoopCase{"AnAddedControlHoldsItsAnchor",
                 R"({"action":"addPageControls","payload":{"controls":[
                     {"i":"x","p":"a","t":"column","c":["a"]}],"trimIDs":[]}})"},
        LoopCase{"AnAddedControlHoldsThePage",
                 R"({"action":"addPageControls","payload":{"controls":[
                     {"i":"x","p":"a1","t":"column","c":["page"]}],"trimIDs":[]}})"},
        LoopCase{"AReplacementHoldsItsParent",
                 R"({"action":"replacePageControls","payload":{"ids":["a"],"controls":[
                     {"i":"x","p":"a","t":"column","c":["a"]}],"remove":false}})"},
        LoopCase{"ABatchClosesTheLoopInItsLastMessage",
                 R"({"action":"pageControlsBatch","payload":[
                     {"action":"removeControl","payload":{"ids":["b"]}},
                     {"action":"updateControlProps","payload":{"props":[{"i":"a1","value":"x"}]}},
                     {"action":"addPageControls","payload":{"controls":[{"i":"x","p":"a","t":"column","c":[]}],"trimIDs":[]}},
                     {"action":"addPageControls","payload":{"controls":[{"i":"y","p":"x","t":"column","c":["a"]}],"trimIDs":[]}}]})"},
        LoopCase{"ARegistrationWithALoop",
                 R"({"action":"registerWebClient","payload":{"session":{"id":"s2","controls":{
                     "page":{"i":"page","p":"","t":"page","c":["x"]},
                     "x":{"i":"x","p":"page","t":"column","c":["y"]},
                     "y":{"i":"y","p":"x","t":"column","c":["x"]}}},"appInactive":false,"error":""}})"}),
    [](const auto& info) { return std::string(info.param.name); });

// 200000 levels, each control the only child of the one before and d0 hung under b; the depth is
// meant to catch any recursive walk over the tree, which could exhaust the stack.
TEST(Reducers, ADeepChainIsAddedAndRemovedWithoutRecursion) {
    Store store(registeredState(kTree));
    constexpr int kDepth = 200000;
    QString controls;
    for (int level = 0; level < kDepth; ++level) {
        // For level 1 this yields a leading comma, id d1, parent d0 and child "d2"; level 0 has no
        // comma and parent b, and the last level gets an empty child list.
        controls += QStringLiteral(R"(%1{"i":"d%2","p":"%3","t":"column","c":[%4]})")
                        .arg(level == 0 ? "" : ",")
                        .arg(level)
                        .arg(level == 0 ? QStringLiteral("b") : QStringLiteral("d%1").arg(level - 1))
                        .arg(level + 1 < kDepth ? QStringLiteral("\"d%1\"").arg(level + 1) : "");
    }
    ASSERT_TRUE(store.dispatch(actionFromWire(
        QStringLiteral(R"({"action":"addPageControls","payload":{"controls":[%1],"trimIDs":[]}})")
            .arg(controls))));
    // Five controls from kTree plus one per level.
    EXPECT_EQ(store.state().controls.size(), 5 + kDepth);
    ASSERT_TRUE(store.dispatch(
        actionFromWire(R"({"action":"removeControl","payload":{"ids":["d0"]}})")));
    // Removing d0 alone must take every level below it.
    EXPECT_EQ(store.state().controls.size(), 5);
}

// Notify::later changes the state at once but leaves the subscriber's wake-up to the event loop,
// where write-backs made in the same turn are merged into one.
TEST(Store, AWriteBackChangesTheStateAtOnceAndNotifiesFromTheEventLoop) {
    Store store(registeredState(kTree));
    int woken = 0;
    store.subscribeControl("a1", [&] { ++woken; });
    const AppAction update = actionFromWire(
        R"({"action":"updateControlProps","payload":{"props":[{"i":"a1","value":"x"}]}})");
    ASSERT_TRUE(store.dispatch(update, Store::Notify::later));
    ASSERT_TRUE(store.dispatch(update, Store::Notify::later));
    EXPECT_EQ(store.state().controls.value("a1").attrString("value"), "x");
    EXPECT_EQ(woken, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(woken, 1) << "two write-backs in one turn wake the subscriber once";
    // A dispatch that notifies at once carries what was still waiting.
    ASSERT_TRUE(store.dispatch(update, Store::Notify::later));
    ASSERT_TRUE(store.dispatch(actionFromWire(
        R"({"action":"updateControlProps","payload":{"props":[{"i":"b","value":"y"}]}})")));
    EXPECT_EQ(woken, 2);
    QCoreApplication::processEvents();
    // The posted notification finds nothing left to deliver, so there is no second wake-up.
    EXPECT_EQ(woken, 2);
}

// The first route after page load starts the session; routes set while still loading are kept as
// deepLinkingRoute instead of being sent.
TEST(Reducers, FirstRouteStartsTheSessionAndALaterOneIsBuffered) {
    AppState state;
    Effects effects;
    state = appReducer(state, PageLoadAction{QUrl("tcp://localhost:8550/a/b/c"), "/assets"}, effects);
    state = appReducer(state, SetPageRouteAction{"/"}, effects);
    ASSERT_EQ(effects.size(), 1u);
    // The page name for path /a/b/c is a/b, its first two parts, matching the pageNameFromUri
    // cases below.
    EXPECT_EQ(std::get<StartSession>(effects[0]), (StartSession{"/", "a/b"}));
    effects.clear();

    state = appReducer(state, SetPageRouteAction{"/store"}, effects);
    EXPECT_TRUE(effects.empty()) << "nothing is sent while loading";
    EXPECT_EQ(state.deepLinkingRoute, "/store");

    // Registration ends loading and takes the session id; because a route was buffered, it clears
    // it and emits a route prop update followed by a route_change event.
    state = appReducer(state, actionFromWire(R"({"action":"registerWebClient","payload":{"session":{"id":"s9","controls":{"page":{"i":"page","p":"","t":"page","c":[]}}},"appInactive":false,"error":""}})"),
                       effects);
    EXPECT_FALSE(state.isLoading);
    EXPECT_EQ(state.sessionId, "s9");
    EXPECT_TRUE(state.deepLinkingRoute.isEmpty());
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(std::get<SendControlProps>(effects[0]).props,
              (ControlPropsUpdate{"page", {{"route", "/store"}}}));
    EXPECT_EQ(std::get<SendPageEvent>(effects[1]), (SendPageEvent{"page", "route_change", "/store"}));
    effects.clear();

    // Once registered, a route change is sent at once and also written into page's route
    // attribute.
    state = appReducer(state, SetPageRouteAction{"/settings"}, effects);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(std::get<SendPageEvent>(effects[1]),
              (SendPageEvent{"page", "route_change", "/settings"}));
    EXPECT_EQ(state.controls.value("page").attrString("route"), "/settings");
}

TEST(Reducers, PageChangesAreSentOnlyOnceRegistered) {
    AppState state;
    Effects effects;
    // On a default state the size is stored and no effects are produced.
    state = appReducer(state, PageSizeChangeAction{QSizeF(800, 600), std::nullopt}, effects);
    EXPECT_TRUE(effects.empty());
    EXPECT_TRUE(state.isRegistered);
    EXPECT_EQ(state.size, QSizeF(800, 600));

    state = registeredState(R"({"page":{"i":"page","p":"","t":"page","c":[]}})");
    WindowMediaData window;
    window.width = 1280;
    window.isMaximized = false;
    // Sizes are written as attribute text with at least one decimal, so 640 becomes 640.0 and 1280
    // becomes 1280.0; the window top, never set here, reads as empty.
    state = appReducer(state, PageSizeChangeAction{QSizeF(640, 620.5), window}, effects);
    const Control page = state.controls.value("page");
    EXPECT_EQ(page.attrString("width"), "640.0");
    EXPECT_EQ(page.attrString("height"), "620.5");
    EXPECT_EQ(page.attrString("windowwidth"), "1280.0");
    EXPECT_EQ(page.attrString("windowmaximized"), "false");
    EXPECT_EQ(page.attrString("windowtop"), "");
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(std::get<SendControlProps>(effects[0]).props.values.size(), 10u);
    EXPECT_EQ(std::get<SendPageEvent>(effects[1]),
              (SendPageEvent{"page", "resized", R"({"width":640.0,"height":620.5})"}));
    effects.clear();

    // Brightness goes into state and a platformBrightnessChange event, but not into page's
    // attributes.
    state = appReducer(state, PageBrightnessChangeAction{Brightness::dark}, effects);
    EXPECT_EQ(state.displayBrightness, Brightness::dark);
    EXPECT_FALSE(state.controls.value("page").attrs().contains(u"platformbrightness"));
    EXPECT_EQ(std::get<SendPageEvent>(effects[1]),
              (SendPageEvent{"page", "platformBrightnessChange", "dark"}));
}

TEST(Reducers, RegistrationErrorKeepsTheTree) {
    AppState state = registeredState(kTree);
    Effects effects;
    // A registration error with a null session sets isLoading and error while keeping the five
    // controls already held.
    state = appReducer(state, actionFromWire(R"({"action":"registerWebClient","payload":{"session":null,"appInactive":true,"error":"Too many sessions"}})"),
                       effects);
    EXPECT_TRUE(state.isLoading);
    EXPECT_EQ(state.error, "Too many sessions");
    EXPECT_EQ(state.controls.size(), 5);
}

// An empty path or one of only slashes gives an empty name, one part gives that part, longer paths
// are cut to two parts joined by a slash, and a bare file path counts its own parts.
TEST(Reducers, PageNameIsTheFirstTwoPathParts) {
    const std::pair<const char*, const char*> cases[] = {
        {"tcp://localhost:8550", ""},         {"http://host/app/", "app"},
        {"http://host/a/b/c", "a/b"},         {"http://host//", ""},
        {"/tmp/vanu.sock", "tmp/vanu.sock"},
    };
    for (const auto& [uri, name] : cases) {
        EXPECT_EQ(pageNameFromUri(QUrl(uri)), name) << uri;
    }
}

}  // namespace
