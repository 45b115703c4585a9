/*
 * Tests how a checkbox reads and cycles its value and how list-tile clicks reach their
 * subscribers. checkboxValue reads the "value" attribute and yields none for the third state only
 * when tristate is asked for. nextCheckboxValue gives the next state for a click, and
 * toggleValueText gives the text that click sends. ListTileClicks is a shared notifier: each
 * subscriber is called once per fire while its subscription handle lives, and the handle can
 * outlive the notifier.
 */
#include "controls/toggles/toggle_value.h"

#include <gtest/gtest.h>

#include "base/control.h"
#include "controls/core/list_tile_clicks.h"
#include "support/store_fixture.h"

namespace {

// A null value leaves the "value" attribute out altogether, which is a different case from an
// empty string.
Control checkboxWith(const char* value) {
    ControlAttrs attrs;
    if (value != nullptr) {
        attrs.insert(QStringLiteral("value"), QString::fromUtf8(value));
    }
    return Control(QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("checkbox"), {}, {},
                   attrs);
}

}  // namespace

TEST(CheckboxValue, ReadsTheThirdStateOnlyWhenTristate) {
    struct Case {
        const char* value;  // null: absent
        std::optional<bool> tristate;
        std::optional<bool> plain;
    };
    // Absent, empty and "null" are the third state when tristate and false otherwise. Text is
    // matched without regard to case, so "TRUE" is true, and any other word, such as "yes", is
    // false.
    const Case cases[] = {
        {nullptr, std::nullopt, false}, {"", std::nullopt, false}, {"null", std::nullopt, false},
        {"true", true, true},           {"TRUE", true, true},      {"false", false, false},
        {"yes", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "absent");
        EXPECT_EQ(checkboxValue(checkboxWith(c.value), true), c.tristate);
        EXPECT_EQ(checkboxValue(checkboxWith(c.value), false), c.plain);
    }
}

TEST(CheckboxValue, ClicksCycleThroughTheStatesAndSendTheirTexts) {
    struct Case {
        std::optional<bool> from;
        bool tristate;
        std::optional<bool> to;
        const char* sent;
    };
    // With tristate a click goes none → false → true → none, and the third state is sent as an
    // empty text. Without tristate, true and false just swap.
    const Case cases[] = {
        {std::nullopt, true, false, "false"}, {false, true, true, "true"},
        {true, true, std::nullopt, ""},       {false, false, true, "true"},
        {true, false, false, "false"},
    };
    for (const Case& c : cases) {
        const std::optional<bool> next = nextCheckboxValue(c.from, c.tristate);
        EXPECT_EQ(next, c.to);
        EXPECT_EQ(toggleValueText(next), QString::fromUtf8(c.sent));
    }
}

TEST(ListTileClicks, EachSubscriberHearsEachClickOnceWhileSubscribed) {
    const auto clicks = ListTileClicks::make();
    int first = 0;
    int second = 0;
    ListTileClicks::Subscription a = clicks->subscribe([&] { ++first; });
    {
        ListTileClicks::Subscription b = clicks->subscribe([&] { ++second; });
        clicks->fire();
    }
    clicks->fire();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(clicks->subscriberCount(), 1u);
}

// A toggle rebuilt by its own flip subscribes again during the click: it must not hear that
// click twice, nor lose the next one.
TEST(ListTileClicks, ASubscriberThatRenewsItselfDuringAClickHearsItOnce) {
    const auto clicks = ListTileClicks::make();
    int heard = 0;
    ListTileClicks::Subscription subscription;
    std::function<void()> listener = [&] {
        ++heard;
        // Assigning here drops the old subscription while it is being called. The test requires
        // that the new one is not called in the same fire and is still called by the next one.
        subscription = clicks->subscribe(listener);
    };
    subscription = clicks->subscribe(listener);
    clicks->fire();
    EXPECT_EQ(heard, 1);
    clicks->fire();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(clicks->subscriberCount(), 1u);
}

TEST(ListTileClicks, ASubscriptionMayOutliveItsNotifier) {
    ListTileClicks::Subscription subscription;
    {
        const auto clicks = ListTileClicks::make();
        subscription = clicks->subscribe([] {});
        EXPECT_TRUE(subscription);
    }
    // Once the notifier is destroyed the subscription reads false.
    EXPECT_FALSE(subscription);
}
