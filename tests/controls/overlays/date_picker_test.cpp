/*
 * Tests the date picker overlay through pickerRecord, pageWithOverlays and the shared picker
 * helpers. A table of answers checks that each way of closing the dialog sends one event, dismiss
 * or change, with the expected value text. Separate tests cover a server close that leaves a shown
 * picker open and the bounds from firstdate and lastdate. They also cover the entry mode switch
 * and the error messages for typed text that is not a usable date.
 */
#include <gtest/gtest.h>

#include "controls/overlays/date_picker_item.h"
#include "picker_test_support.h"
#include "support/qt_printers.h"

namespace {

QString datePicker(const QString& attrs) {
    return pickerRecord("d", "datepicker", attrs);
}

DatePickerItem* dialogOf(MountedTree& tree) {
    return pickerDialog<DatePickerItem>(tree);
}

// answer acts on the mounted dialog. event is the one expected event's name, and text is the value
// expected with it, empty when none is sent.
struct AnswerCase {
    const char* name;
    QString attrs;
    std::function<void(MountedTree&)> answer;
    QString event;
    QString text;
};

TEST(DatePicker, EveryAnswerWritesTheValueBackThenReportsIt) {
    const QString may = R"("currentdate":"2024-05-01")";
    const auto cancel = [](MountedTree& tree) { clickTarget(tree, "cancel"); };
    const auto ok = [](MountedTree& tree) { clickTarget(tree, "confirm"); };
    // The returned closure copies the keys, so it outlives the argument, and presses them in
    // order.
    const auto keys = [](std::vector<Qt::Key> keys) {
        return [keys](MountedTree& tree) {
            for (const Qt::Key key : keys) {
                pressKey(tree, key);
            }
        };
    };
    // Arrow keys from 1 May: Right gives the 2nd and Down a week later, the 9th. Page Down gives 1
    // June and Up a week back, 25 May. From a firstdate of 1 May, Left, Up and Page Up all stay on
    // the 1st.
    const AnswerCase cases[] = {
        {"Cancel without a value keeps the current date", may, cancel, "dismiss",
         "2024-05-01T00:00:00.000"},
        {"Escape is a cancel", may, keys({Qt::Key_Escape}), "dismiss", "2024-05-01T00:00:00.000"},
        {"a tap outside is a cancel", may,
         [](MountedTree& tree) {
             QTest::mouseClick(&tree.window, Qt::LeftButton, {}, {5, 5});
         },
         "dismiss", "2024-05-01T00:00:00.000"},
        {"Cancel keeps the value, time and all", may + R"(,"value":"2024-05-05T13:45:00")", cancel,
         "dismiss", "2024-05-05T13:45:00.000"},
        {"Cancel with neither value nor current date sends nothing as the value", "", cancel,
         "dismiss", ""},
        {"a clicked day, then OK", may,
         [&](MountedTree& tree) {
             clickTarget(tree, DatePickerItem::dayKey(QDate(2024, 5, 15)));
             ok(tree);
         },
         "change", "2024-05-15T00:00:00.000"},
        {"the next month's day", may,
         [&](MountedTree& tree) {
             clickTarget(tree, "next");
             clickTarget(tree, DatePickerItem::dayKey(QDate(2024, 6, 3)));
             ok(tree);
         },
         "change", "2024-06-03T00:00:00.000"},
        {"arrows move the day, Enter confirms", may,
         keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}), "change", "2024-05-09T00:00:00.000"},
        {"Page Down moves a month", may, keys({Qt::Key_PageDown, Qt::Key_Up, Qt::Key_Enter}),
         "change", "2024-05-25T00:00:00.000"},
        {"a year from the year grid keeps the day", may + R"(,"datepickermode":"year")",
         [&](MountedTree& tree) {
             clickTarget(tree, DatePickerItem::yearKey(2027));
             ok(tree);
         },
         "change", "2027-05-01T00:00:00.000"},
        {"the month's name opens the years", may,
         [&](MountedTree& tree) {
             clickTarget(tree, "years");
             clickTarget(tree, DatePickerItem::yearKey(2023));
             clickTarget(tree, DatePickerItem::dayKey(QDate(2023, 5, 2)));
             ok(tree);
         },
         "change", "2023-05-02T00:00:00.000"},
        {"a malformed value opens on the current date", may + R"(,"value":"May the 4th")", ok,
         "change", "2024-05-01T00:00:00.000"},
        {"a malformed value is not kept on cancel", may + R"(,"value":"2024-13-45")", cancel,
         "dismiss", "2024-05-01T00:00:00.000"},
        {"a value before the first date is clamped to it",
         R"("value":"1800-03-04","firstdate":"1990-02-03")", ok, "change",
         "1990-02-03T00:00:00.000"},
        {"a value after the last date is clamped to it",
         R"("value":"2100-01-01","lastdate":"2030-12-31")", ok, "change",
         "2030-12-31T00:00:00.000"},
        {"the arrows stop at the first date", may + R"(,"firstdate":"2024-05-01")",
         keys({Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Return}), "change",
         "2024-05-01T00:00:00.000"},
        {"a typed date", may + R"(,"datepickerentrymode":"input")",
         [](MountedTree& tree) {
             // Ten backspaces empty the field before typing. The typed text is read month first,
             // so 7/4/2026 is 4 July.
             for (int i = 0; i < 10; ++i) {
                 pressKey(tree, Qt::Key_Backspace);
             }
             typeText(tree, "7/4/2026");
             pressKey(tree, Qt::Key_Return);
         },
         "change", "2026-07-04T00:00:00.000"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(pageWithOverlays(R"("d")", datePicker(c.attrs)));
        expectAnswer(tree, "d", c.answer, c.event, c.text);
    }
}

// Both pickers: only the user answers a shown picker.
TEST(DatePicker, TheServerClosingDoesNotCloseTheShownPicker) {
    // The same rule is checked for the time picker through the shared helpers.
    for (const char* type : {"datepicker", "timepicker"}) {
        SCOPED_TRACE(type);
        MountedTree tree(pageWithOverlays(R"("x")", pickerRecord("x", type, R"("value":"7:5")")));
        tree.setAttrs("x", R"({"open":"true"})");
        ASSERT_TRUE(waitForSurfaces(tree, 1));
        // The server's close is ignored while the dialog is shown, and nothing is sent.
        tree.setAttrs("x", R"({"open":"false"})");
        QTest::qWait(50);
        EXPECT_EQ(shownSurfaces(tree), 1);
        EXPECT_TRUE(tree.backend.events.empty());
        // The answer still comes, and a later "open" opens it again.
        clickTarget(tree, "cancel");
        ASSERT_TRUE(waitForSurfaces(tree, 0));
        EXPECT_EQ(eventCount(tree, "x", "dismiss"), 1);
        tree.setAttrs("x", R"({"open":"true"})");
        ASSERT_TRUE(waitForSurfaces(tree, 1));
    }
}

TEST(DatePicker, DaysOutsideTheFirstAndLastDateTakeNoClick) {
    MountedTree tree(pageWithOverlays(
        R"("d")",
        datePicker(
            R"("value":"2024-05-15","firstdate":"2024-05-10","lastdate":"2024-05-20","open":"true")")));
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    DatePickerItem* dialog = dialogOf(tree);
    ASSERT_NE(dialog, nullptr);
    // 9 and 21 lie outside the bounds and have no target. The bounds themselves, 10 and 20, can be
    // clicked.
    for (const int day : {9, 21}) {
        EXPECT_TRUE(dialog->targetRect(DatePickerItem::dayKey(QDate(2024, 5, day))).isEmpty());
    }
    for (const int day : {10, 20}) {
        EXPECT_FALSE(dialog->targetRect(DatePickerItem::dayKey(QDate(2024, 5, day))).isEmpty());
    }
    // No month before or after.
    EXPECT_TRUE(dialog->targetRect("previous").isEmpty());
    EXPECT_TRUE(dialog->targetRect("next").isEmpty());
    // A click where day 9 is drawn picks nothing.
    const QRectF day10 = dialog->targetRect(DatePickerItem::dayKey(QDate(2024, 5, 10)));
    // 48 pixels left of day 10's centre is where day 9 is drawn, and the click leaves the pick on
    // the 15th.
    QTest::mouseClick(&tree.window, Qt::LeftButton, {},
                      dialog->mapToScene(day10.center() - QPointF(48, 0)).toPoint());
    EXPECT_EQ(dialog->picked(), QDate(2024, 5, 15));
}

TEST(DatePicker, TheEntryModeSwitchReportsTheNewMode) {
    const EntryCase cases[] = {
        {"calendar", false, true},
        {"input", true, true},
        {"calendarOnly", false, false},
        {"inputOnly", true, false},
    };
    // Each of the four modes is checked by expectEntrySwitches, which is given the names of the
    // two modes the switch moves between.
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.mode);
        expectEntrySwitches("datepicker", "datepickerentrymode", c, "calendar", "input");
    }
}

TEST(DatePicker, ATypedDateThatIsNotOneKeepsTheDialogOpen) {
    struct Case {
        const char* typed;
        const char* error;
    };
    // 13/45 has no such month or day, "2024" is not a full date, and 1890 falls before the
    // earliest date allowed.
    for (const Case c : {Case{"13/45/2024", "Invalid format."}, Case{"2024", "Invalid format."},
                         Case{"01/01/1890", "Out of range."}}) {
        SCOPED_TRACE(c.typed);
        MountedTree tree(pageWithOverlays(
            R"("d")", datePicker(R"("datepickerentrymode":"inputOnly","open":"true")")));
        ASSERT_TRUE(waitForSurfaces(tree, 1));
        for (int i = 0; i < 10; ++i) {
            pressKey(tree, Qt::Key_Backspace);
        }
        typeText(tree, c.typed);
        pressKey(tree, Qt::Key_Return);
        DatePickerItem* dialog = dialogOf(tree);
        EXPECT_EQ(dialog->fieldError(), c.error);
        EXPECT_EQ(shownSurfaces(tree), 1);
        // An error keeps the dialog open without sending dismiss or change.
        EXPECT_TRUE(tree.backend.events.empty());
        // Editing the text clears the message.
        pressKey(tree, Qt::Key_Backspace);
        EXPECT_TRUE(dialog->fieldError().isEmpty());
    }
}

}  // namespace
