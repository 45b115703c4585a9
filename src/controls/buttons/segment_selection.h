#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// How many segments of a segmented button may be selected.
struct SegmentSelectionRules {
    bool allowEmpty = false;
    bool allowMultiple = false;
};

// The "selected" attribute: a JSON list whose elements are all taken as texts ([1] selects "1").
QStringList selectedSegmentValues(const std::optional<QString>& json);

// The error text of a button whose selection breaks the rules, none when it is valid.
std::optional<QString> segmentSelectionError(int visibleSegments, const QStringList& selected,
                                             SegmentSelectionRules rules);

// The selection after the user presses the segment `value`; none when it stays as it is. A
// single-choice button selects the pressed segment alone (or clears it when empty selections
// are allowed); a multiple-choice one toggles it unless that would empty a button that may not
// be empty.
std::optional<QStringList> pressSegment(const QStringList& selected, const QString& value,
                                        SegmentSelectionRules rules);
