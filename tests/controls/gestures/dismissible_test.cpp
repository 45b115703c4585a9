/*
 * Tests the dismissible control: parsing of threshold JSON and direction names, and mouse swipes
 * over a card that dismiss it, spring back, wait for the server's confirmation or report progress.
 * Swipes send timestamped mouse events 40 ms apart, then force a layout so the geometry after the
 * swipe is settled. The backend records each event the control sends, and most tests compare them
 * with update events filtered out.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "base/control.h"
#include "controls/gestures/dismiss_settings.h"
#include "controls/gestures/dismissible_item.h"
#include "controls/gestures/drag_test_support.h"
#include "controls/gestures/gesture_detector_test_support.h"

namespace {

// A dismissible "ds" with a 300 × 60 content "card" over a background "bg" (and "bg2"
// secondary), at the top left of a 400 × 300 window. Its movements take no time unless
// `attrs` says otherwise.
QString swipeListPage(const QString& attrs) {
    // Extra attributes follow a leading comma only when given.
    return pageWith(QStringLiteral(
                        R"({"i":"root","p":"page","t":"stack","c":["ds"]},
        {"i":"ds","p":"root","t":"dismissible","c":["card","bg","bg2"],"duration":"0","resizeduration":"0"%1},
        {"i":"card","p":"ds","t":"container","n":"content","width":"300","height":"60","bgcolor":"blue"},
        {"i":"bg","p":"ds","t":"container","n":"background","bgcolor":"red"},
        {"i":"bg2","p":"ds","t":"container","n":"secondaryBackground","bgcolor":"green"})")
                        .arg(attrs.isEmpty() ? QString() : "," + attrs));
}

// Swipes across the content at mid-height from x `from` to x `to` in five slow steps.
void swipeCard(MountedTree& tree, double from, double to, qint64& time) {
    // The shared clock advances 40 ms before each event, so successive events keep increasing
    // timestamps.
    mouseAt(tree.window, QEvent::MouseButtonPress, {from, 30}, time += 40);
    constexpr int kSteps = 5;
    for (int step = 1; step <= kSteps; ++step) {
        // Step k sits k fifths of the way: for example, 20 to 170 passes 50, 80, 110, 140 and 170.
        mouseAt(tree.window, QEvent::MouseMove, {from + (to - from) * step / kSteps, 30},
                time += 40);
    }
    mouseAt(tree.window, QEvent::MouseButtonRelease, {to, 30}, time += 40);
    tree.host->layoutNow();
}

QStringList swipeEvents(const MountedTree& tree) {
    QStringList events;
    for (const RecordingBackend::Event& event : tree.backend.events) {
        // Update events are skipped. The rest read as name, a space and the data, so an event
        // without data keeps a trailing space, as in "resize ".
        if (event.name != QLatin1String("update")) {
            events << event.name + ' ' + event.data.value_or(QString());
        }
    }
    return events;
}

DismissibleItem* dismissibleOf(const MountedTree& tree) {
    return dynamic_cast<DismissibleItem*>(tree.item("ds"));
}

}  // namespace

TEST(Dismissible, ThresholdKeysNameOneOrMoreDirections) {
    struct Case {
        const char* json;
        std::array<double, 4> expected;  // startToEnd, endToStart, up, down
    };
    // Unset directions keep the 0.4 default. A key may list several comma-separated directions, in
    // any case and with spaces.
    const Case cases[] = {
        {R"({"startToEnd, endToStart": 0.3})", {0.3, 0.3, 0.4, 0.4}},
        {R"({" UP ,down":0.6,"endtostart":0.1})", {0.4, 0.1, 0.6, 0.6}},
        // Out of 0..1: clamped.
        {R"({"up":2,"down":-1})", {0.4, 0.4, 1, 0}},
        // Keys naming no direction, "none", values that are not numbers: ignored.
        {R"({"none":0.1,"sideways":0.2,"startToEnd":"x","horizontal":0.9})", {0.4, 0.4, 0.4, 0.4}},
        {R"([0.1])", {0.4, 0.4, 0.4, 0.4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::array<double, 4> thresholds;
        thresholds.fill(DismissSettings::kDefaultThreshold);
        // Only the entries the JSON names are overwritten, and a JSON value that is not an object
        // leaves all four unchanged.
        readDismissThresholds(QString::fromUtf8(c.json), thresholds);
        EXPECT_EQ(thresholds, c.expected);
    }
}

TEST(Dismissible, DirectionNamesAllowTheirSwipes) {
    struct Case {
        const char* name;
        std::array<bool, 4> allowed;
    };
    // Names match in any case, and an unknown name such as "diagonal" allows both horizontal
    // swipes.
    const Case cases[] = {
        {"horizontal", {true, true, false, false}}, {"Vertical", {false, false, true, true}},
        {"endToStart", {false, true, false, false}}, {"down", {false, false, false, true}},
        {"none", {false, false, false, false}},      {"diagonal", {true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseDismissDirections(QString::fromLatin1(c.name)), c.allowed);
    }
}

TEST(Dismissible, SwipesPastTheirThresholdDismiss) {
    struct Case {
        const char* name;
        const char* attrs;
        double to;  // from x 20
        QStringList events;
        bool dismissed;
    };
    // From x 20, a swipe to 170 moves 150 of the 300 px card, which is 0.5 and past 0.4. A swipe
    // to 120 moves 100, which is 0.33 and short of 0.4. With only endToStart allowed, a rightward
    // swipe is ignored.
    const Case cases[] = {
        {"past the default 0.4 to the end",
         R"("ondismiss":"true","onresize":"true")",
         170,
         {"resize ", "dismiss startToEnd"},
         true},
        {"short of it: back", R"("ondismiss":"true")", 120, {}, false},
        // 0.33 of the width: enough with the comma-joined threshold 0.3.
        {"comma-joined threshold",
         R"("ondismiss":"true","dismissthresholds":"{\"startToEnd, endToStart\":0.3}")",
         120,
         {"dismiss startToEnd"},
         true},
        {"a direction that is not allowed does not move",
         R"("ondismiss":"true","dismissdirection":"endToStart")",
         250,
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(swipeListPage(QLatin1String(c.attrs)), "root", {400, 300});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
        qint64 time = 1000;
        swipeCard(tree, 20, c.to, time);
        EXPECT_EQ(swipeEvents(tree), c.events);
        EXPECT_EQ(dismissibleOf(tree)->isDismissed(), c.dismissed);
        if (c.dismissed) {
            // Collapsed to nothing along the cross axis.
            EXPECT_EQ(tree.rect("ds").height(), 0);
        } else {
            EXPECT_EQ(dismissibleOf(tree)->movement(), 0);
            EXPECT_EQ(tree.rect("card"), QRectF(0, 0, 300, 60));
        }
    }
}

TEST(Dismissible, TheServerConfirmsOrRefusesTheDismissal) {
    struct Case {
        const char* answer;
        QStringList events;
        bool dismissed;
    };
    const Case cases[] = {
        {"false", {"confirm_dismiss endToStart"}, false},
        {"true", {"confirm_dismiss endToStart", "dismiss endToStart"}, true},
        // Neither: keeps the item.
        {"maybe", {"confirm_dismiss endToStart"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        MountedTree tree(swipeListPage(R"("onconfirmdismiss":"true","ondismiss":"true")"), "root",
                         {400, 300});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
        qint64 time = 1000;
        // From 280 to 100 is 180 px to the left, 0.6 of the card, so it is an endToStart swipe
        // past the threshold.
        swipeCard(tree, 280, 100, time);
        // Out, and waiting for the answer.
        EXPECT_EQ(dismissibleOf(tree)->movement(), -1);
        EXPECT_FALSE(dismissibleOf(tree)->isDismissed());
        const Control record = tree.store.state().controls.value("ds");
        // The pending question is published as confirm_dismiss state on the control's record.
        EXPECT_TRUE(record.stateValue("confirm_dismiss").toBool());
        // The answer goes through the method the control registered with the backend, and only
        // "true" dismisses.
        EXPECT_TRUE(callControlMethod(tree.backend, "ds", "confirm_dismiss",
                                      {{"dismiss", QString::fromLatin1(c.answer)}}));
        tree.host->layoutNow();
        // Answered: the handler is gone until the next build, and the question with it.
        EXPECT_FALSE(tree.backend.methods.contains("ds"));
        EXPECT_FALSE(record.stateValue("confirm_dismiss").isValid());
        EXPECT_EQ(swipeEvents(tree), c.events);
        EXPECT_EQ(dismissibleOf(tree)->isDismissed(), c.dismissed);
        // A refusal brings the card back to 0, and a confirmed dismissal stays out at -1.
        EXPECT_EQ(dismissibleOf(tree)->movement(), c.dismissed ? -1 : 0);
    }
}

TEST(Dismissible, UpdatesReportProgressAndTheThresholdReached) {
    MountedTree tree(swipeListPage(R"("onupdate":"true")"), "root", {400, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    qint64 time = 1000;
    // 30 px steps of a 300 px card: 0.1 each, past 0.4 at the fifth.
    mouseAt(tree.window, QEvent::MouseButtonPress, {20, 30}, time += 40);
    for (int step = 1; step <= 5; ++step) {
        mouseAt(tree.window, QEvent::MouseMove, {20.0 + 30 * step, 30}, time += 40);
    }
    std::vector<QString> updates = eventData(tree, "update");
    // There is one update per move. The fourth reaches exactly 0.4, which does not count as
    // reached, and the fifth at 0.5 does.
    ASSERT_EQ(updates.size(), 5u);
    EXPECT_EQ(updates[3],
              R"({"direction":"startToEnd","progress":0.4,"reached":false,"previous_reached":false})");
    EXPECT_EQ(updates[4],
              R"({"direction":"startToEnd","progress":0.5,"reached":true,"previous_reached":false})");
    // The background of the swipe's direction shows behind it.
    EXPECT_TRUE(tree.item("bg")->isVisible());
    // The card follows the pointer 150 px, the sum of five 30 px moves.
    EXPECT_EQ(tree.rect("card").x(), 150);
    // The button is released only after the checks, so the card was sampled mid-drag.
    mouseAt(tree.window, QEvent::MouseButtonRelease, {170, 30}, time += 40);
}

TEST(Dismissible, MissingContentIsAnError) {
    MountedTree tree(pageWith(R"({"i":"root","p":"page","t":"stack","c":["ds"]},
        {"i":"ds","p":"root","t":"dismissible"})"),
                     "root", {400, 300});
    // Without a content child, the dismissible shows an error box with this single message.
    EXPECT_EQ(errorBoxMessagesUnder(tree.item("root")),
              QStringList{"Dismissible.content must be provided and visible"});
}
