#include "controls/services/shake_detector.h"

#include <gtest/gtest.h>

#include "base/control.h"
#include "controls/services/shake_detector_service.h"
#include "support/manual_scheduler.h"
#include "support/method_recording_backend.h"
#include "support/qt_printers.h"

namespace {

class FakeAccelerometer final : public AccelerometerSource {
public:
    void start(Listener l) override {
        ++starts;
        listener = std::move(l);
    }
    void stop() override {
        ++stops;
        listener = nullptr;
    }
    void feed(const AccelerationSample& sample) {
        if (listener) {
            listener(sample);
        }
    }
    Listener listener;
    int starts = 0;
    int stops = 0;
};

constexpr double g = 9.80665;
// 3 g along one axis: above the default threshold of 2.7 g.
const AccelerationSample kStrong{3 * g, 0, 0};
// Exactly at the threshold when the threshold is 3: not greater, so not a movement.
const AccelerationSample kAtThree{0, 3 * g, 0};
// Resting on a table.
const AccelerationSample kRest{0, 0, g};
// sqrt(2² + 2²) ≈ 2.83 g: the length of the vector counts, not one axis.
const AccelerationSample kDiagonal{2 * g, 2 * g, 0};

struct Step {
    qint64 afterMs;  // time since the previous step (the first: since the start)
    AccelerationSample sample;
};

struct ShakeCase {
    const char* name;
    ShakeSettings settings;
    std::vector<Step> steps;
    int shakes;
};

const ShakeCase kShakeCases[] = {
    {"one strong movement", {}, {{600, kStrong}}, 1},
    {"the length of the vector", {}, {{600, kDiagonal}}, 1},
    {"rest is no movement", {}, {{600, kRest}, {600, kRest}}, 0},
    {"within the slop time of the start", {}, {{499, kStrong}}, 0},
    {"at the end of the slop time", {}, {{500, kStrong}}, 1},
    {"none again within 500 ms", {}, {{600, kStrong}, {100, kStrong}, {399, kStrong}}, 1},
    {"again after 500 ms", {}, {{600, kStrong}, {500, kStrong}}, 2},
    {"threshold is exclusive", {1, 500, 3000, 3.0}, {{600, kAtThree}}, 0},
    {"three movements make a shake",
     {3, 500, 3000, 2.7},
     {{600, kStrong}, {600, kStrong}, {600, kStrong}},
     1},
    {"each movement after the count is a shake",
     {2, 500, 3000, 2.7},
     {{600, kStrong}, {600, kStrong}, {600, kStrong}},
     2},
    // The count starts again when the last movement is more than the reset time ago...
    {"count reset after a pause",
     {2, 500, 3000, 2.7},
     {{600, kStrong}, {3001, kStrong}, {600, kStrong}},
     1},
    // ...and not when it is exactly the reset time ago.
    {"no reset at exactly the reset time",
     {2, 500, 3000, 2.7},
     {{600, kStrong}, {3000, kStrong}},
     1},
    {"ignored samples do not move the last shake time",
     {2, 500, 3000, 2.7},
     {{600, kStrong}, {100, kStrong}, {2900, kStrong}},
     1},
};

TEST(ShakeDetector, FollowsTheAlgorithm) {
    for (const ShakeCase& c : kShakeCases) {
        SCOPED_TRACE(c.name);
        ManualScheduler clock;
        FakeAccelerometer source;
        int shakes = 0;
        ShakeDetector detector(c.settings, source, clock, [&] { ++shakes; });
        for (const Step& step : c.steps) {
            clock.advance(step.afterMs);
            source.feed(step.sample);
        }
        EXPECT_EQ(shakes, c.shakes);
    }
}

Control shakeControl(ControlAttrs attrs = {}) {
    return Control("sd", "offstage", "shakedetector", std::nullopt, {}, std::move(attrs));
}

// Lets the service own a source while the test keeps the fake past the service's end.
class ForwardingSource final : public AccelerometerSource {
public:
    explicit ForwardingSource(AccelerometerSource& target) : target_(target) {}
    void start(Listener listener) override { target_.start(std::move(listener)); }
    void stop() override { target_.stop(); }

private:
    AccelerometerSource& target_;
};

class ShakeDetectorServiceTest : public ::testing::Test {
protected:
    MethodRecordingBackend backend;
    ManualScheduler clock;
    FakeAccelerometer accelerometer;
    std::optional<ShakeDetectorService> service{
        std::in_place, backend, std::make_unique<ForwardingSource>(accelerometer), clock};
};

TEST_F(ShakeDetectorServiceTest, SendsShakeWithTheDefaults) {
    service->update(shakeControl());
    EXPECT_EQ(ShakeDetectorService::settingsOf(shakeControl()), ShakeSettings{});

    clock.advance(1000);
    accelerometer.feed(kStrong);
    clock.advance(300);
    accelerometer.feed(kStrong);
    ASSERT_EQ(backend.events.size(), 1u);
    EXPECT_EQ(backend.events[0], (MethodRecordingBackend::Event{"sd", "shake", std::nullopt}));
}

TEST_F(ShakeDetectorServiceTest, RestartsOnlyWhenASettingChanges) {
    service->update(shakeControl());
    // Other attributes, and the same values written differently, keep the detector.
    service->update(shakeControl({{"minimumshakecount", "1"}, {"tooltip", "x"}}));
    EXPECT_EQ(accelerometer.starts, 1);

    clock.advance(600);
    accelerometer.feed(kStrong);  // count 1 of 1: a shake
    service->update(shakeControl({{"minimumshakecount", "2"}, {"shakethresholdgravity", "1.5"}}));
    EXPECT_EQ(accelerometer.starts, 2);
    EXPECT_EQ(accelerometer.stops, 1);
    EXPECT_EQ(ShakeDetectorService::settingsOf(
                  shakeControl({{"minimumshakecount", "2"}, {"shakethresholdgravity", "1.5"}})),
              (ShakeSettings{2, 500, 3000, 1.5}));

    // The new detector starts with its own clock and count.
    clock.advance(600);
    accelerometer.feed(kDiagonal);
    EXPECT_EQ(backend.events.size(), 1u) << "count 1 of 2";
    clock.advance(600);
    accelerometer.feed(kDiagonal);
    EXPECT_EQ(backend.events.size(), 2u);
    service.reset();
    EXPECT_EQ(accelerometer.stops, 2) << "removing the control stops the detector";
    EXPECT_FALSE(accelerometer.listener);
}

TEST(ShakeDetectorService, UnreadableValuesFallBackToTheDefaults) {
    EXPECT_EQ(ShakeDetectorService::settingsOf(shakeControl({{"minimumshakecount", "two"},
                                                             {"shakesloptimems", "1.5"},
                                                             {"shakethresholdgravity", "strong"}})),
              ShakeSettings{});
}

}  // namespace
