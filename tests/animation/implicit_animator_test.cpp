/*
 * Tests the implicit animator through AnimatedValue, mostly on a manual clock that the tests
 * advance in fixed steps. The setter callback records every value set, and the end callback counts
 * completed runs. The tests cover run shape, retargeting, jumps without animation, easing curves,
 * and color and rectangle values. The last two use the real frame clock to check ordering over
 * time and that its time stands still while paused.
 */
#include "animation/implicit_animator.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <vector>

#include "support/manual_animation_clock.h"

namespace {

using namespace std::chrono_literals;

// Linear easing makes each expected value a plain proportion of the elapsed time.
ImplicitAnimationDetails linear(std::chrono::milliseconds duration) {
    return {duration, QEasingCurve(QEasingCurve::Linear)};
}

// A double that records every value handed to its setter and every end.
struct Recorded {
    // The lambdas capture this, so a Recorded must stay where it was built. seen and ends are
    // declared before value, so they exist before value can invoke either callback.
    explicit Recorded(AnimationClock* clock, std::optional<ImplicitAnimationDetails> details,
                      double initial = 0)
        : value(
              initial, [this](const double& v) { seen.push_back(v); }, {}, clock) {
        value.animator().setDetails(details);
        value.animator().setOnEnd([this] { ++ends; });
    }
    std::vector<double> seen;
    int ends = 0;
    AnimatedValue<double> value;
};

// Fifteen 10 ms ticks cover the 100 ms run with ticks to spare. The strictly rising check below
// therefore also shows that no value is reported again after the end.
TEST(ImplicitAnimator, LinearRunRisesSteadilyEndsOnTargetAndReportsOnce) {
    ManualAnimationClock clock;
    Recorded r(&clock, linear(100ms));
    r.value.setTarget(10);
    for (int i = 0; i < 15; ++i) {
        clock.advance(10);
    }
    ASSERT_GE(r.seen.size(), 10u);
    for (std::size_t i = 1; i < r.seen.size(); ++i) {
        EXPECT_GT(r.seen[i], r.seen[i - 1]) << "frame " << i;
    }
    // The first tick gives 1, so index 4 is the tick at 50 ms, which gives 5.
    EXPECT_NEAR(r.seen[4], 5.0, 1e-9);  // half way after 50 ms
    EXPECT_EQ(r.seen.back(), 10.0);
    EXPECT_EQ(r.ends, 1);
    // A finished run leaves the clock with no subscribers.
    EXPECT_TRUE(clock.idle());
}

// After retargeting, a new 100 ms run goes from the current value, 5, toward 0. The interrupted
// run reports no end of its own, so only the final arrival at 0 counts.
TEST(ImplicitAnimator, RetargetContinuesFromTheCurrentValueAndReportsOneEnd) {
    ManualAnimationClock clock;
    Recorded r(&clock, linear(100ms));
    r.value.setTarget(10);
    for (int i = 0; i < 5; ++i) {
        clock.advance(10);
    }
    ASSERT_NEAR(r.value.value(), 5.0, 1e-9);
    r.value.setTarget(0);
    clock.advance(10);
    // A tenth of the way from 5 back to 0, not a jump to either end.
    EXPECT_NEAR(r.value.value(), 4.5, 1e-9);
    for (int i = 0; i < 12; ++i) {
        clock.advance(10);
    }
    EXPECT_EQ(r.value.value(), 0.0);
    EXPECT_EQ(r.ends, 1);
}

// Having no details and having a zero duration behave alike. The setter sees 7 once and the clock
// is never subscribed, so advancing time ends nothing.
TEST(ImplicitAnimator, NoAnimationJumpsWithoutReportingAnEnd) {
    const std::optional<ImplicitAnimationDetails> cases[] = {std::nullopt, linear(0ms)};
    for (const auto& details : cases) {
        ManualAnimationClock clock;
        Recorded r(&clock, details);
        r.value.setTarget(7);
        EXPECT_EQ(r.seen, std::vector<double>{7});
        EXPECT_TRUE(clock.idle());
        clock.advance(1000);
        EXPECT_EQ(r.ends, 0);
    }
}

// Removing the details mid-run and setting a target jumps straight to it. The jump also
// unsubscribes the running animation, which then never reports an end.
TEST(ImplicitAnimator, JumpStopsARunningAnimation) {
    ManualAnimationClock clock;
    Recorded r(&clock, linear(100ms));
    r.value.setTarget(10);
    clock.advance(30);
    r.value.animator().setDetails(std::nullopt);
    r.value.setTarget(-1);
    EXPECT_EQ(r.value.value(), -1);
    EXPECT_TRUE(clock.idle());
    clock.advance(200);
    EXPECT_EQ(r.ends, 0);
}

// Setting the same target mid-run leaves the run alone. It still ends at 100 ms in total, after 50
// + 50 ms, with a single end.
TEST(ImplicitAnimator, EqualTargetDoesNotRestart) {
    ManualAnimationClock clock;
    Recorded r(&clock, linear(100ms));
    r.value.setTarget(10);
    clock.advance(50);
    r.value.setTarget(10);
    clock.advance(50);
    EXPECT_EQ(r.value.value(), 10.0);
    EXPECT_EQ(r.ends, 1);
}

// InQuad maps progress 0.5 to 0.5² = 0.25.
TEST(ImplicitAnimator, FollowsTheCurve) {
    ManualAnimationClock clock;
    Recorded r(&clock, ImplicitAnimationDetails{100ms, QEasingCurve(QEasingCurve::InQuad)});
    r.value.setTarget(1);
    clock.advance(50);
    EXPECT_NEAR(r.value.value(), 0.25, 1e-9);
}

// Each component blends on its own. At 50 ms the red channel goes 0 → 1 to 0.5, and the
// rectangle's x goes 0 → 100 to 50 while its width goes 10 → 30 to 20.
TEST(ImplicitAnimator, AnimatesColorsAndGeometry) {
    ManualAnimationClock clock;
    QColor color;
    AnimatedValue<QColor> fade(
        QColor(Qt::black), [&](const QColor& c) { color = c; }, {}, &clock);
    fade.animator().setDetails(linear(100ms));
    fade.setTarget(QColor(Qt::white));
    clock.advance(50);
    EXPECT_NEAR(color.redF(), 0.5, 0.01);
    QRectF rect;
    AnimatedValue<QRectF> move(
        QRectF(0, 0, 10, 10), [&](const QRectF& r) { rect = r; }, {}, &clock);
    move.animator().setDetails(linear(100ms));
    move.setTarget(QRectF(100, 0, 30, 10));
    clock.advance(50);
    EXPECT_EQ(rect, QRectF(50, 0, 20, 10));
}

// This uses the default frame clock. The extra 60 ms wait after the first end checks that no
// second end follows. Values may repeat between frames, which is why they are only required to be
// sorted.
TEST(ImplicitAnimator, RunsOnTheFrameClock) {
    int ends = 0;
    std::vector<double> seen;
    AnimatedValue<double> value(0, [&](const double& v) { seen.push_back(v); });
    value.animator().setDetails(linear(40ms));
    value.animator().setOnEnd([&] { ++ends; });
    value.setTarget(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends > 0; }, 3000));
    QTest::qWait(60);
    EXPECT_EQ(ends, 1);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

// A run that starts after the clock has paused starts at once: the paused clock's time
// stands where it stopped, and does not jump back when the next run starts it again.
TEST(ImplicitAnimator, TheFrameClockStandsStillWhilePaused) {
    AnimationClock& clock = frameClock();
    AnimationClock::Token token = clock.subscribe([] {});
    QTest::qWait(120);
    clock.unsubscribe(token);
    const qint64 paused = clock.nowMs();
    QTest::qWait(30);
    EXPECT_EQ(clock.nowMs(), paused);
    token = clock.subscribe([] {});
    // After resubscribing, the time starts again from where it paused, not from the wall clock. It
    // lies within 50 ms of the paused value even though 30 ms passed while paused.
    EXPECT_GE(clock.nowMs(), paused);
    EXPECT_LT(clock.nowMs(), paused + 50);
    clock.unsubscribe(token);
}

}  // namespace
