/*
 * Checks slider controls mounted from JSON page records through MountedTree. Server values are
 * clamped and sent back nowhere, while drags and keys write the local store at every step and
 * reach the server once the input rests. Further tests cover the label while dragging, tick marks,
 * disabled sliders, the interaction modes, range sliders with two thumbs and the adaptive iOS
 * look. Pointer input is aimed with fractions of the track mapped into window coordinates, and
 * settle waits out pending sends before asserting. Debouncer is tested on its own at the end.
 */
#include <gtest/gtest.h>

#include "controls/core/debouncer.h"
#include "controls/sliders/slider_item.h"
#include "support/control_fixture.h"
#include "support/page_test_support.h"

namespace {

using Event = RecordingBackend::Event;

// A page whose column holds one control "s" of `type` with `attrs`, `pageAttrs` on the page.
QString oneSlider(const QString& type, const QString& attrs, const QString& pageAttrs = {}) {
    // %1 is the control type, %2 its attributes and %3 the page's. An empty input adds no comma,
    // so the JSON stays valid; "value":"0" yields a record ending "c":[],"value":"0"}.
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]%3},
        {"i":"root","p":"page","t":"column","c":["s"]},
        {"i":"s","p":"root","t":"%1","c":[]%2}])")
        .arg(type, attrs.isEmpty() ? QString() : "," + attrs,
             pageAttrs.isEmpty() ? QString() : "," + pageAttrs);
}

SliderItem* sliderItem(const MountedTree& tree) {
    // findItem locates the SliderItem starting from the item of control "s".
    return findItem<SliderItem>(tree.item("s"));
}

// A point on the track at `fraction` of its length from its start, in the window.
QPoint trackPoint(SliderItem* item, double fraction) {
    // trackPointAt gives item coordinates; mapping to the scene gives the window point QTest
    // needs, rounded to whole pixels.
    return item->mapToScene(item->trackPointAt(fraction)).toPoint();
}

void settle(MountedTree& tree) {
    // Waits 50 ms so pending sends have fired, then lays out at once so that geometry is current.
    QTest::qWait(3 * 10 + 20);
    tree.host->layoutNow();
}

}  // namespace

TEST(Slider, ServerValueIsClampedAndTheSameValueAgainSendsNothing) {
    MountedTree tree(oneSlider("slider", R"("min":"0","max":"10","value":"15")"), "page",
                     {400, 200});
    SliderItem* item = sliderItem(tree);
    ASSERT_NE(item, nullptr);
    // 15 is above the maximum of 10, so it is clamped to 10.
    EXPECT_EQ(item->values(), std::vector<double>{10.0});
    tree.setAttrs("s", R"({"value":"15"})");
    EXPECT_EQ(item->values(), std::vector<double>{10.0});
    tree.setAttrs("s", R"({"value":"-3"})");
    EXPECT_EQ(item->values(), std::vector<double>{0.0});
    // Values set by the server send nothing back, neither events nor updates.
    EXPECT_TRUE(tree.backend.events.empty());
    EXPECT_TRUE(tree.backend.updates.empty());
}

TEST(Slider, ADragUpdatesTheStoreAtEveryStepAndTheServerOnceItRests) {
    MountedTree tree(oneSlider("slider", R"("value":"0")"), "page", {400, 200});
    SliderItem* item = sliderItem(tree);
    ASSERT_NE(item, nullptr);
    // Pressing at the start of the track keeps the value at 0.
    QTest::mousePress(&tree.window, Qt::LeftButton, {}, trackPoint(item, 0));
    for (int step = 1; step <= 50; ++step) {
        QTest::mouseMove(&tree.window, trackPoint(item, step / 50.0));
    }
    QTest::mouseRelease(&tree.window, Qt::LeftButton, {}, trackPoint(item, 1));
    // Each of the 50 moves writes the store once; the last move reaches the end, 1.0.
    EXPECT_EQ(tree.backend.updates.size(), 50u);
    EXPECT_EQ(tree.backend.updates.back(), (Event{"s", "value", "1.0"}));
    settle(tree);
    // The server gets only the resting value, once, after the wait.
    EXPECT_EQ(tree.backend.serverUpdates, (std::vector<Event>{{"s", "value", "1.0"}}));
    // The press also gave the slider focus.
    const std::vector<Event> sent = {{"s", "focus", std::nullopt},
                                     {"s", "change_start", "0.0"},
                                     {"s", "change_end", "1.0"},
                                     {"s", "change", std::nullopt}};
    // In order: focus from the press, change_start with the old value, change_end with the new
    // one, then change without data.
    EXPECT_EQ(tree.backend.events, sent);
    EXPECT_EQ(item->values(), std::vector<double>{1.0});
    EXPECT_EQ(tree.store.state().controls.value("s").attrString("value"), "1.0");
}

TEST(Slider, KeysStepTheFocusedSliderAndTabShowsTheRing) {
    struct Case {
        Qt::Key key;
        double expected;
    };
    // From 0.5 with ten divisions.
    const Case cases[] = {
        {Qt::Key_Right, 0.6},  {Qt::Key_Up, 0.6},       {Qt::Key_Left, 0.4}, {Qt::Key_Down, 0.4},
        {Qt::Key_PageUp, 0.7}, {Qt::Key_PageDown, 0.3}, {Qt::Key_Home, 0.0}, {Qt::Key_End, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        MountedTree tree(oneSlider("slider", R"("value":"0.5","divisions":"10")"), "page",
                         {400, 200});
        SliderItem* item = sliderItem(tree);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->activeFocusOnTab());
        // Focus by tab is what shows the ring.
        item->forceActiveFocus(Qt::TabFocusReason);
        EXPECT_TRUE(item->showsFocusRing());
        pressKey(tree, c.key);
        EXPECT_NEAR(item->values().front(), c.expected, 1e-9);
        settle(tree);
        ASSERT_EQ(tree.backend.serverUpdates.size(), 1u);
        // The value sent to the server is exactly the slider's value.
        EXPECT_EQ(tree.backend.serverUpdates.front().data->toDouble(), item->values().front());
        EXPECT_EQ(eventsNamed(tree, "change").size(), 1u);
        EXPECT_EQ(eventsNamed(tree, "focus").size(), 1u);
        // Keys send change but no change_start.
        EXPECT_TRUE(eventsNamed(tree, "change_start").empty());
    }
}

TEST(Slider, TheLabelShowsTheValueWithItsDecimalsWhileDragged) {
    MountedTree tree(oneSlider("slider", R"("value":"0.5","label":"Value: {value}","round":"2")"),
                     "page", {400, 200});
    SliderItem* item = sliderItem(tree);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->showsLabel());
    const QPoint thumb = item->mapToScene(item->thumbCenter(0)).toPoint();
    QTest::mousePress(&tree.window, Qt::LeftButton, {}, thumb);
    EXPECT_TRUE(item->showsLabel());
    // "round":"2" formats 0.5 as 0.50 in place of {value}.
    EXPECT_EQ(item->shownLabel(), "Value: 0.50");
    QTest::mouseRelease(&tree.window, Qt::LeftButton, {}, thumb);
    EXPECT_FALSE(item->showsLabel());
}

TEST(Slider, TicksShowOnlyWithDivisions) {
    struct Case {
        const char* attrs;
        int ticks;
    };
    // Without divisions there are no ticks; four divisions give five ticks, both ends included.
    const Case cases[] = {
        {R"("value":"0")", 0},
        {R"("value":"0","divisions":"4")", 5},
        // Too many to tell apart on the track: none.
        {R"("value":"0","divisions":"1000")", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(oneSlider("slider", QString::fromUtf8(c.attrs)), "page", {400, 200});
        ASSERT_NE(sliderItem(tree), nullptr);
        EXPECT_EQ(sliderItem(tree)->shownTickCount(), c.ticks);
    }
}

TEST(Slider, DisabledSlidersTakeNoInput) {
    // Every slider type is checked.
    for (const char* type : {"slider", "cupertinoslider", "rangeslider"}) {
        SCOPED_TRACE(type);
        MountedTree tree(oneSlider(QLatin1String(type), R"("value":"0.2","disabled":"true")"),
                         "page", {400, 200});
        SliderItem* item = sliderItem(tree);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->activeFocusOnTab());
        // A click near the end would move an enabled slider.
        QTest::mouseClick(&tree.window, Qt::LeftButton, {}, trackPoint(item, 0.9));
        settle(tree);
        EXPECT_TRUE(tree.backend.events.empty());
        EXPECT_TRUE(tree.backend.updates.empty());
    }
}

TEST(Slider, InteractionDecidesWhatATapAndADragDo) {
    struct Case {
        const char* interaction;
        double pressAt;  // fraction of the track
        double releaseAt;
        double expected;
    };
    // From 0.2: a tap at 0.8, or a drag from 0.5 to 0.7.
    const Case cases[] = {
        {"tapAndSlide", 0.8, 0.8, 0.8}, {"tapAndSlide", 0.5, 0.7, 0.7},
        {"tapOnly", 0.8, 0.8, 0.8},     {"tapOnly", 0.5, 0.7, 0.5},
        {"slideOnly", 0.8, 0.8, 0.2},   {"slideOnly", 0.5, 0.7, 0.4},
        {"slideThumb", 0.8, 0.8, 0.2},  {"slideThumb", 0.2, 0.4, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interaction) + " " + std::to_string(c.pressAt));
        MountedTree tree(oneSlider("slider", QStringLiteral(R"("value":"0.2","interaction":"%1")")
                                                 .arg(QLatin1String(c.interaction))),
                         "page", {400, 200});
        SliderItem* item = sliderItem(tree);
        ASSERT_NE(item, nullptr);
        QTest::mousePress(&tree.window, Qt::LeftButton, {}, trackPoint(item, c.pressAt));
        // A move halfway makes the press a drag rather than a tap.
        QTest::mouseMove(&tree.window, trackPoint(item, (c.pressAt + c.releaseAt) / 2));
        QTest::mouseMove(&tree.window, trackPoint(item, c.releaseAt));
        QTest::mouseRelease(&tree.window, Qt::LeftButton, {}, trackPoint(item, c.releaseAt));
        // The tolerance covers rounding the points to pixels.
        EXPECT_NEAR(item->values().front(), c.expected, 0.01);
    }
}

TEST(RangeSlider, ADragMovesTheNearestThumbAndWritesBothValuesAsText) {
    MountedTree tree(oneSlider("rangeslider", R"("startvalue":"0.25","endvalue":"0.5")"), "page",
                     {400, 200});
    SliderItem* item = sliderItem(tree);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->values(), (std::vector<double>{0.25, 0.5}));
    // 0.5 is on the end thumb, the nearer of 0.25 and 0.5, so the drag moves that thumb.
    QTest::mousePress(&tree.window, Qt::LeftButton, {}, trackPoint(item, 0.5));
    QTest::mouseMove(&tree.window, trackPoint(item, 0.65));
    QTest::mouseMove(&tree.window, trackPoint(item, 0.75));
    // The end thumb does not pass the start one.
    QTest::mouseMove(&tree.window, trackPoint(item, 0.1));
    QTest::mouseMove(&tree.window, trackPoint(item, 0.75));
    QTest::mouseRelease(&tree.window, Qt::LeftButton, {}, trackPoint(item, 0.75));
    settle(tree);
    EXPECT_NEAR(item->values()[1], 0.75, 0.01);
    // Range sliders send these events without data.
    const std::vector<Event> sent = {{"s", "change_start", std::nullopt},
                                     {"s", "change_end", std::nullopt},
                                     {"s", "change", std::nullopt}};
    EXPECT_EQ(tree.backend.events, sent);
    ASSERT_EQ(tree.backend.serverUpdates.size(), 2u);
    // Both values are sent as text, including the start value, which did not change.
    EXPECT_EQ(tree.backend.serverUpdates[0], (Event{"s", "startvalue", "0.25"}));
    EXPECT_EQ(tree.backend.serverUpdates[1].name, "endvalue");
    const Control stored = tree.store.state().controls.value("s");
    EXPECT_EQ(stored.attrString("startvalue"), "0.25");
    // The store holds the same text the server got.
    EXPECT_EQ(stored.attrString("endvalue"), tree.backend.serverUpdates[1].data);
}

TEST(RangeSlider, TabWalksBothThumbsBeforeLeaving) {
    MountedTree tree(oneSlider("rangeslider", R"("startvalue":"0.2","endvalue":"0.6")"), "page",
                     {400, 200});
    SliderItem* item = sliderItem(tree);
    ASSERT_NE(item, nullptr);
    item->forceActiveFocus(Qt::TabFocusReason);
    // Tab focus starts on the first thumb.
    EXPECT_EQ(item->activeThumb(), 0);
    pressKey(tree, Qt::Key_End);
    EXPECT_NEAR(item->values()[0], 0.6, 1e-9);  // stops at the end thumb
    pressKey(tree, Qt::Key_Tab);
    // Tab moves to the second thumb and keeps focus on the item.
    EXPECT_TRUE(item->hasActiveFocus());
    EXPECT_EQ(item->activeThumb(), 1);
    pressKey(tree, Qt::Key_End);
    EXPECT_NEAR(item->values()[1], 1.0, 1e-9);
    // Shift+Tab goes back to the first thumb.
    pressKey(tree, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(item->activeThumb(), 0);
}

TEST(Slider, AdaptiveOnAnApplePageIsTheIosSliderWithoutFocusEvents) {
    MountedTree tree(
        oneSlider("slider", R"("value":"0.5","adaptive":"true")", R"("platform":"ios")"), "page",
        {400, 200});
    SliderItem* item = sliderItem(tree);
    ASSERT_NE(item, nullptr);
    // The iOS slider stands 44 high, its thumb 14 in from the ends.
    EXPECT_EQ(item->height(), 44);
    EXPECT_NEAR(item->trackPointAt(0).x(), 14, 0.5);
    item->forceActiveFocus(Qt::TabFocusReason);
    pressKey(tree, Qt::Key_Right);
    settle(tree);
    // The iOS slider sends no focus event but still reports the change.
    EXPECT_TRUE(eventsNamed(tree, "focus").empty());
    EXPECT_EQ(eventsNamed(tree, "change").size(), 1u);
}

TEST(Debouncer, RunsOnlyTheLastActionOnceTheBurstPauses) {
    Debouncer debouncer(10);
    std::vector<int> ran;
    for (int i = 0; i < 5; ++i) {
        // Each run replaces the pending action, so only the one for i = 4 runs.
        debouncer.run([&ran, i] { ran.push_back(i); });
    }
    EXPECT_TRUE(debouncer.isPending());
    QTest::qWait(40);
    EXPECT_EQ(ran, std::vector<int>{4});
    debouncer.run([&ran] { ran.push_back(9); });
    // dispose drops the pending action, so 9 never runs.
    debouncer.dispose();
    QTest::qWait(40);
    EXPECT_EQ(ran, std::vector<int>{4});
}
