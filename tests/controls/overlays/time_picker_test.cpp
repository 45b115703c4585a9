/*
 * Tests the time picker overlay on a mounted page. Each case sets a locale, mounts a page whose
 * overlay is the picker, answers the dialog with buttons, keys, dial clicks or typed digits, and
 * checks the event name and the "hour:minute" text that is reported. LocaleScope sets the default
 * locale for one case and restores it afterwards, so the case decides whether the dial shows 12 or
 * 24 hours. Further tests cover the entry-mode switch, typed times the dialog rejects while it
 * stays open, and a malformed value that opens nothing.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "controls/overlays/time_picker_item.h"
#include "picker_test_support.h"
#include "support/qt_printers.h"

namespace {

QString timePicker(const QString& attrs) {
    return pickerRecord("t", "timepicker", attrs);
}

TimePickerItem* dialogOf(MountedTree& tree) {
    return pickerDialog<TimePickerItem>(tree);
}

// The clock follows the locale: 12 hours in the United States, 24 in Germany.
class LocaleScope {
public:
    // previous_ is default-constructed before this body runs, so it holds the default locale from
    // before the change, and the destructor puts that locale back.
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kGermany(QLocale::German, QLocale::Germany);

// One answer scenario: the locale to run under, the picker's attributes, the actions that answer
// the dialog, and the event name and text expected.
struct AnswerCase {
    const char* name;
    QLocale locale;
    QString attrs;
    std::function<void(MountedTree&)> answer;
    QString event;
    QString text;
};

TEST(TimePicker, EveryAnswerWritesTheTimeBackThenReportsIt) {
    // Most rows start at 07:05, and the expected text drops leading zeros, so it reads "7:5".
    const QString sevenOhFive = R"("value":"07:05")";
    const auto ok = [](MountedTree& tree) { clickTarget(tree, "confirm"); };
    // Returns an action that clicks the dial at the point for `value`; the first click sets the
    // hour and the next sets the minute, as the row at the ASSERT on showsMinutes checks.
    const auto dial = [](int value) {
        return
            [value](MountedTree& tree) { clickInDialog(tree, dialogOf(tree)->dialPoint(value)); };
    };
    const AnswerCase cases[] = {
        {"07:05 goes back without leading zeros", kUs, sevenOhFive, ok, "change", "7:5"},
        {"Cancel reports the time it opened on", kUs, sevenOhFive,
         [](MountedTree& tree) {
             // Up changes the hour before the cancel, yet "dismiss" still carries 7:5, the time
             // the dialog opened on.
             pressKey(tree, Qt::Key_Up);
             clickTarget(tree, "cancel");
         },
         "dismiss", "7:5"},
        {"Escape is a cancel", kUs, R"("value":"23:59")",
         [](MountedTree& tree) { pressKey(tree, Qt::Key_Escape); }, "dismiss", "23:59"},
        {"the dial sets the hour, then the minute", kUs, sevenOhFive,
         [&](MountedTree& tree) {
             dial(3)(tree);
             ASSERT_TRUE(dialogOf(tree)->showsMinutes());
             dial(30)(tree);
             ok(tree);
         },
         "change", "3:30"},
        {"PM moves the hour past noon", kUs, sevenOhFive,
         [&](MountedTree& tree) {
             // Under the US 12-hour clock, PM turns hour 7 into 19.
             clickTarget(tree, "pm");
             ok(tree);
         },
         "change", "19:5"},
        {"the inner ring of a 24-hour dial", kGermany, sevenOhFive,
         [&](MountedTree& tree) {
             // The German locale gives a 24-hour dial, where 15 lies on the inner ring; the second
             // click sets 45 minutes.
             dial(15)(tree);
             dial(45)(tree);
             ok(tree);
         },
         "change", "15:45"},
        {"midnight on a 24-hour dial", kGermany, sevenOhFive,
         [&](MountedTree& tree) {
             // A single click sets only the hour to 0, so the minute stays at 5 and the result is
             // "0:5".
             dial(0)(tree);
             ok(tree);
         },
         "change", "0:5"},
        {"keys step the chosen part", kUs, sevenOhFive,
         [](MountedTree& tree) {
             // Down steps the hour 7 → 6, Right moves to the minute, Down steps 5 → 4, and Return
             // confirms: "6:4".
             pressKey(tree, Qt::Key_Down);
             pressKey(tree, Qt::Key_Right);
             pressKey(tree, Qt::Key_Down);
             pressKey(tree, Qt::Key_Return);
         },
         "change", "6:4"},
        {"typed hour and minute", kUs, sevenOhFive + R"(,"timepickerentrymode":"inputOnly")",
         [](MountedTree& tree) {
             // In inputOnly mode the four digits are read as hour 09 and minute 41.
             typeText(tree, "0941");
             pressKey(tree, Qt::Key_Return);
         },
         "change", "9:41"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The scope is declared before the tree, so it is destroyed after the tree and the locale
        // stays set for the tree's whole life.
        const LocaleScope locale(c.locale);
        MountedTree tree(pageWithOverlays(R"("t")", timePicker(c.attrs)));
        expectAnswer(tree, "t", c.answer, c.event, c.text);
    }
}

TEST(TimePicker, TheEntryModeSwitchReportsTheNewMode) {
    const EntryCase cases[] = {
        {"dial", false, true},
        {"input", true, true},
        {"dialOnly", false, false},
        {"inputOnly", true, false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.mode);
        expectEntrySwitches("timepicker", "timepickerentrymode", c, "dial", "input");
    }
}

TEST(TimePicker, ATypedTimeThatIsNotOneKeepsTheDialogOpen) {
    const LocaleScope locale(kUs);
    // Under the 12-hour US clock, "1300" has hour 13 and "0075" has minute 75; neither is a valid
    // time.
    for (const char* typed : {"1300", "0075"}) {
        SCOPED_TRACE(typed);
        MountedTree tree(pageWithOverlays(
            R"("t")",
            timePicker(R"("value":"7:5","timepickerentrymode":"inputOnly","open":"true")")));
        ASSERT_TRUE(waitForSurfaces(tree, 1));
        typeText(tree, typed);
        pressKey(tree, Qt::Key_Return);
        EXPECT_EQ(dialogOf(tree)->fieldError(), "Enter a valid time");
        // The dialog stays shown with its field error, and no event is sent.
        EXPECT_EQ(shownSurfaces(tree), 1);
        EXPECT_TRUE(tree.backend.events.empty());
    }
}

// A malformed "value" fails the picker's build: it shows the error in its place and opens
// nothing.
TEST(TimePicker, AMalformedTimeOpensNothing) {
    MountedTree tree(pageWithOverlays(R"("t")", timePicker(R"("value":"seven","open":"true")")));
    // Gives the build time to run before the test checks that nothing is shown and nothing is
    // sent.
    QTest::qWait(50);
    EXPECT_EQ(shownSurfaces(tree), 0);
    EXPECT_TRUE(tree.backend.events.empty());
}

}  // namespace
