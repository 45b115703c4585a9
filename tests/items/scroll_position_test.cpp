/*
 * Drives a ScrollPosition on a manually stepped clock and records each notification a listener
 * hears as short text. Each move is then checked against the exact sequence it emits, its final
 * offset and that no animation is left running. A separate test checks that shrinking content
 * pulls the offset back without notifying listeners.
 */
#include "items/scroll_position.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "support/manual_animation_clock.h"

namespace {

// Formats a notification as kind@pixels, adding the delta for an update, the overscroll for an
// over and the direction for a user notification; a jump from 100 to 250 reads "update@250 150".
// The name arrays are indexed by the enum values, so their order has to follow the enums'.
QString describe(const ScrollNotification& n) {
    static const char* kinds[] = {"start", "update", "end", "over", "user"};
    static const char* directions[] = {"idle", "forward", "reverse"};
    QString text =
        QString::fromLatin1(kinds[int(n.kind)]) + "@" + QString::number(n.metrics.pixels);
    if (n.kind == ScrollNotificationKind::update) {
        text += " " + QString::number(n.delta.value_or(0));
    } else if (n.kind == ScrollNotificationKind::over) {
        text += " " + QString::number(n.overscroll);
    } else if (n.kind == ScrollNotificationKind::user) {
        text += QString(" ") + directions[int(n.direction)];
    }
    return text;
}

// A position over 1000 of content in a viewport of 300, at 100.
struct Fixture {
    ManualAnimationClock clock;
    ScrollPosition position{&clock};
    QStringList heard;

    // Dimensions come first so that 100 lies inside the range 0 to 700 (1000 minus 300), and the
    // listener is added last so the setup moves are not recorded.
    Fixture() {
        position.applyDimensions(300, 1000);
        position.jumpTo(100);
        position.addListener([this](const ScrollNotification& n) { heard << describe(n); });
    }
};

const ImplicitAnimationDetails k100ms{std::chrono::milliseconds(100)};

}  // namespace

TEST(ScrollPosition, MovesSendTheirNotifications) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> act;
        QStringList expected;
        double pixels;
    };
    // The wheel past the end asks for 100 + 650 = 750 but stops at 700, so the update carries 600
    // and the remaining 50 is reported as overscroll.
    const Case cases[] = {
        {"a jump",
         [](Fixture& f) { f.position.jumpTo(250); },
         {"start@100", "update@250 150", "end@250"},
         250},
        {"a jump is clamped",
         [](Fixture& f) { f.position.jumpTo(-50); },
         {"start@100", "update@0 -100", "end@0"},
         0},
        {"a jump to where it is", [](Fixture& f) { f.position.jumpTo(100); }, {}, 100},
        {"an animation",
         [](Fixture& f) {
             f.position.animateTo(300, k100ms);
             // Half of the 100 ms moves 100 to 200; the next 60 ms pass the end, so the position
             // lands on 300 and the animation ends.
             f.clock.advance(50);
             f.clock.advance(60);
         },
         {"start@100", "update@200 100", "update@300 100", "end@300"},
         300},
        {"a jump ends an animation",
         [](Fixture& f) {
             f.position.animateTo(300, k100ms);
             f.clock.advance(50);
             f.position.jumpTo(0);
             f.clock.advance(60);
         },
         {"start@100", "update@200 100", "end@200", "start@200", "update@0 -200", "end@0"},
         0},
        {"the wheel",
         [](Fixture& f) { f.position.userScrollBy(50); },
         {"user@100 reverse", "start@100", "update@150 50", "end@150", "user@150 idle"},
         150},
        {"the wheel beyond the end",
         [](Fixture& f) { f.position.userScrollBy(650); },
         {"user@100 reverse", "start@100", "update@700 600", "over@700 50", "end@700",
          "user@700 idle"},
         700},
        {"the wheel at the start",
         [](Fixture& f) {
             // Clearing after the jump leaves only the wheel's notifications; with no room to
             // move, the wheel yields an overscroll alone.
             f.position.jumpTo(0);
             f.heard.clear();
             f.position.userScrollBy(-30);
         },
         {"over@0 -30"},
         0},
        {"a drag",
         [](Fixture& f) {
             f.position.beginUserDrag();
             f.position.userDragTo(120);
             f.position.userDragTo(90);
             f.position.endUserDrag();
         },
         {"start@100", "user@100 reverse", "update@120 20", "user@120 forward", "update@90 -30",
          "end@90", "user@90 idle"},
         90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        c.act(f);
        EXPECT_EQ(f.heard, c.expected);
        EXPECT_DOUBLE_EQ(f.position.pixels(), c.pixels);
        EXPECT_FALSE(f.position.isAnimating());
    }
}

TEST(ScrollPosition, ShrinkingContentPullsTheOffsetBackQuietly) {
    Fixture f;
    int placed = 0;
    f.position.setOnPixelsChanged([&placed] { ++placed; });
    // Content of 350 in a viewport of 300 leaves a maximum of 50, so the offset of 100 is pulled
    // to 50 with one pixel callback and no notification.
    f.position.applyDimensions(300, 350);
    EXPECT_DOUBLE_EQ(f.position.pixels(), 50);
    EXPECT_DOUBLE_EQ(f.position.maxExtent(), 50);
    EXPECT_EQ(placed, 1);
    EXPECT_TRUE(f.heard.isEmpty());
}
