/*
 * Checks the selection rules of segmented buttons through the pure functions
 * segmentSelectionError, pressSegment and selectedSegmentValues. It then mounts segmented and
 * Cupertino segmented controls to see the update and change event a press writes, the error box a
 * broken selection shows, and that disabled controls send nothing. Mounted segmented buttons come
 * from segmentedButton, and clicks land on their segments' text labels.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "controls/buttons/button_test_support.h"
#include "controls/buttons/segment_selection.h"

namespace {

using Event = RecordingBackend::Event;

// A segmented button with segments of values "1", "2", "3", each with a text label.
QString segmentedButton(const QString& attrs) {
    // The records for s1 to s3, with labels l1 to l3, follow the button record, each one already
    // led by a comma.
    const QString segments = segmentRecords(3);
    return buttonPage(QStringLiteral(R"({"i":"root","p":"page","t":"stack","c":["b"]},
        {"i":"b","p":"root","t":"segmentedbutton","c":["s1","s2","s3"]%1}%2)")
                          .arg(attrs.isEmpty() ? QString() : "," + attrs, segments));
}

}  // namespace

TEST(SegmentSelection, ErrorTextsFollowTheRulesInOrder) {
    struct Case {
        int segments;
        QStringList selected;
        SegmentSelectionRules rules;
        std::optional<QString> error;
    };
    const QString none = QStringLiteral(
        "SegmentedButton.segments must be provided and contain at minimum one visible segment");
    const QString empty = QStringLiteral(
        "SegmentedButton.selected must be provided and contain at minimum one value because "
        "allow_empty_selection=False");
    const QString single = QStringLiteral(
        "SegmentedButton.selected must be provided and contain exactly one value because "
        "allow_multiple_selection=False");
    const QString tooMany = QStringLiteral(
        "The length of SegmentedButton.selected must be less than or equal to the number of "
        "visible segments");
    // Rules are given as {empty allowed, multiple allowed}, and with none set neither is allowed.
    // The checks run in order: no segments first, even when a value is selected, then an empty
    // selection, then more than one value, then more values than segments. With empty allowed and
    // multiple not, two values still pass.
    const Case cases[] = {
        {0, {"1"}, {}, none},
        {2, {}, {}, empty},
        {2, {"1", "2"}, {}, single},
        {2, {}, {true, false}, std::nullopt},
        {2, {"1", "2"}, {true, false}, std::nullopt},
        {2, {"1", "2", "3"}, {false, true}, tooMany},
        {3, {"1", "2", "3"}, {false, true}, std::nullopt},
        {3, {"2"}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected.join(',').toStdString() + " of " + std::to_string(c.segments));
        // nullopt means the selection is valid.
        EXPECT_EQ(segmentSelectionError(c.segments, c.selected, c.rules), c.error);
    }
}

TEST(SegmentSelection, PressingASegment) {
    struct Case {
        const char* name;
        QStringList selected;
        QString pressed;
        SegmentSelectionRules rules;
        std::optional<QStringList> next;
    };
    // nullopt means the press changes nothing. Pressing the only selected segment keeps it unless
    // empty selection is allowed.
    const Case cases[] = {
        {"single chooses the pressed one", {"1"}, "2", {}, QStringList{"2"}},
        {"single keeps its only choice", {"1"}, "1", {}, std::nullopt},
        {"empty allowed clears the only choice", {"1"}, "1", {true, false}, QStringList{}},
        {"multiple adds", {"1"}, "2", {false, true}, QStringList{"1", "2"}},
        {"multiple removes", {"1", "2"}, "1", {false, true}, QStringList{"2"}},
        {"multiple keeps the last one", {"1"}, "1", {false, true}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pressSegment(c.selected, c.pressed, c.rules), c.next);
    }
}

TEST(SegmentSelection, SelectedValuesAreTexts) {
    // Numbers and booleans in the JSON array become their text, and a missing attribute gives an
    // empty list.
    EXPECT_EQ(selectedSegmentValues(QStringLiteral("[1, \"2\", true]")),
              (QStringList{"1", "2", "true"}));
    EXPECT_TRUE(selectedSegmentValues(std::nullopt).isEmpty());
}

// The numeric 1 matches segment "1". In single mode, clicking l2 replaces it: the press writes
// ["2"] to "selected" and sends a change with the same data.
TEST(SegmentedButton, NumericSelectionMatchesTextValueAndAPressWritesTheNewOne) {
    MountedTree tree(segmentedButton(R"("selected":"[1]")"), "root", {600, 200});
    clickCenter(tree, "l2");
    const std::vector<Event> updates = {{"b", "selected", R"(["2"])"}};
    EXPECT_EQ(tree.backend.updates, updates);
    const std::vector<Event> events = {{"b", "change", R"(["2"])"}};
    EXPECT_EQ(tree.backend.events, events);
}

TEST(SegmentedButton, BrokenSelectionShowsTheErrorAndADisabledButtonSendsNothing) {
    MountedTree tree(segmentedButton(R"("selected":"[]")"), "root", {600, 200});
    ASSERT_NE(errorBox(tree, "b"), nullptr);
    EXPECT_EQ(errorBox(tree, "b")->message(),
              "SegmentedButton.selected must be provided and contain at minimum one value because "
              "allow_empty_selection=False");
    // Giving a valid selection and disabling the button in one change removes the error box.
    // Clicks then produce neither events nor updates.
    tree.setAttrs("b", R"({"selected":"[\"1\"]","disabled":"true"})");
    ASSERT_EQ(errorBox(tree, "b"), nullptr);
    clickCenter(tree, "l2");
    EXPECT_TRUE(tree.backend.events.empty());
    EXPECT_TRUE(tree.backend.updates.empty());
}

TEST(CupertinoSegmented, ChoosingASegmentWritesTheIndexThenSendsChange) {
    for (const char* type : {"cupertinoslidingsegmentedbutton", "cupertinosegmentedbutton"}) {
        SCOPED_TRACE(type);
        // These controls select by position. Text children x, y and z are indexes 0 to 2, so
        // clicking z writes "selectedIndex" as 2 and sends a change of 2.
        MountedTree tree(buttonPage(QStringLiteral(R"({"i":"root","p":"page","t":"stack","c":["b"]},
                {"i":"b","p":"root","t":"%1","c":["x","y","z"],"selectedindex":"0"},
                {"i":"x","p":"b","t":"text","value":"One"},
                {"i":"y","p":"b","t":"text","value":"Two"},
                {"i":"z","p":"b","t":"text","value":"Three"})")
                                        .arg(QLatin1String(type))),
                         "root", {600, 200});
        clickCenter(tree, "z");
        EXPECT_EQ(tree.backend.updates, (std::vector<Event>{{"b", "selectedIndex", "2"}}));
        EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"b", "change", "2"}}));
        // Disabled: a choice does nothing.
        tree.setAttrs("b", R"({"disabled":"true"})");
        clickCenter(tree, "y");
        // Only the earlier change remains.
        EXPECT_EQ(tree.backend.events.size(), 1u);
    }
}
