/*
 * Stateless helpers for segmented button selection: parsing the "selected" JSON into texts,
 * validating a selection against the rules before building, and computing the selection a press
 * produces.
 */
#include "controls/buttons/segment_selection.h"

#include <QSet>

#include "base/json_value.h"

QStringList selectedSegmentValues(const std::optional<QString>& json) {
    QStringList values;
    // A missing, empty or whitespace-only attribute means nothing is selected; so does JSON that
    // is not an array.
    if (!json || json->trimmed().isEmpty()) {
        return values;
    }
    const auto document = decodeJsonText(*json);
    if (!isJsonArray(document->root)) {
        return values;
    }
    for (const JsonValue element : jsonArray(document->root)) {
        values.append(jsonToText(element));
    }
    return values;
}

std::optional<QString> segmentSelectionError(int visibleSegments, const QStringList& selected,
                                             SegmentSelectionRules rules) {
    // Checks run in order, so zero visible segments is reported before any selection problem.
    if (visibleSegments == 0) {
        return QStringLiteral(
            "SegmentedButton.segments must be provided and contain at minimum one visible segment");
    }
    if (selected.isEmpty() && !rules.allowEmpty) {
        return QStringLiteral(
            "SegmentedButton.selected must be provided and contain at minimum one value because "
            "allow_empty_selection=False");
    }
    // For single choice without empty selection, both [] (caught above) and ["a","b"] fail.
    if (!rules.allowMultiple && !rules.allowEmpty && selected.size() != 1) {
        return QStringLiteral(
            "SegmentedButton.selected must be provided and contain exactly one value because "
            "allow_multiple_selection=False");
    }
    // With multiple choice, three values against two visible segments fails; the values are not
    // matched to segment values here.
    if (rules.allowMultiple && selected.size() > visibleSegments) {
        return QStringLiteral(
            "The length of SegmentedButton.selected must be less than or equal to the number of "
            "visible segments");
    }
    return std::nullopt;
}

std::optional<QStringList> pressSegment(const QStringList& selected, const QString& value,
                                        SegmentSelectionRules rules) {
    // Examples: single choice, ["a"], pressing "b" gives ["b"]; pressing "a" gives none, or []
    // when empty is allowed. Multiple choice, ["a","b"], pressing "a" gives ["b"]; ["a"] pressing
    // "a" without empty allowed gives none.
    const bool onlySelected = selected.size() == 1 && selected.contains(value);
    const bool toggles =
        (rules.allowMultiple && !onlySelected) || (rules.allowEmpty && onlySelected);
    QStringList next;
    if (!toggles) {
        next = QStringList{value};
    } else {
        next = selected;
        if (next.contains(value)) {
            next.removeAll(value);
        } else {
            next.append(value);
        }
    }
    // Compared as sets, so a result differing only in order or duplicates counts as unchanged.
    if (QSet<QString>(next.begin(), next.end()) ==
        QSet<QString>(selected.begin(), selected.end())) {
        return std::nullopt;
    }
    return next;
}
