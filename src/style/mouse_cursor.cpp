/*
 * Maps cursor names from control attributes to MouseCursor values, and those values to Qt cursor
 * shapes, through one table that both directions scan. parseMouseCursor matches a name against the
 * table without regard to letter case; toQtCursorShape finds the table row of a value. The
 * widget-state reader wraps parseMouseCursor so each state's JSON becomes a cursor, and the
 * attribute reader feeds a control's attribute to it through readAttributeJson.
 */
#include "style/mouse_cursor.h"

#include <array>

#include "base/attribute_json.h"
#include "base/control.h"

namespace {

// One table row: the name text, its enum value and the Qt shape it is shown as.
struct CursorEntry {
    const char* name;
    MouseCursor cursor;
    Qt::CursorShape shape;
};

// Qt has no zoom, cell, alias, context-menu or copy shapes: the nearest one stands in.
constexpr std::array<CursorEntry, 36> cursorTable = {{
    {"alias", MouseCursor::alias, Qt::DragLinkCursor},
    {"allScroll", MouseCursor::allScroll, Qt::SizeAllCursor},
    {"basic", MouseCursor::basic, Qt::ArrowCursor},
    {"cell", MouseCursor::cell, Qt::CrossCursor},
    {"click", MouseCursor::click, Qt::PointingHandCursor},
    {"contextMenu", MouseCursor::contextMenu, Qt::ArrowCursor},
    {"copy", MouseCursor::copy, Qt::DragCopyCursor},
    {"disappearing", MouseCursor::disappearing, Qt::ArrowCursor},
    {"forbidden", MouseCursor::forbidden, Qt::ForbiddenCursor},
    {"grab", MouseCursor::grab, Qt::OpenHandCursor},
    {"grabbing", MouseCursor::grabbing, Qt::ClosedHandCursor},
    {"help", MouseCursor::help, Qt::WhatsThisCursor},
    {"move", MouseCursor::move, Qt::SizeAllCursor},
    {"noDrop", MouseCursor::noDrop, Qt::ForbiddenCursor},
    {"none", MouseCursor::none_, Qt::BlankCursor},
    {"precise", MouseCursor::precise, Qt::CrossCursor},
    {"progress", MouseCursor::progress, Qt::BusyCursor},
    {"resizeColumn", MouseCursor::resizeColumn, Qt::SplitHCursor},
    {"resizeDown", MouseCursor::resizeDown, Qt::SizeVerCursor},
    {"resizeDownLeft", MouseCursor::resizeDownLeft, Qt::SizeBDiagCursor},
    {"resizeDownRight", MouseCursor::resizeDownRight, Qt::SizeFDiagCursor},
    {"resizeLeft", MouseCursor::resizeLeft, Qt::SizeHorCursor},
    {"resizeLeftRight", MouseCursor::resizeLeftRight, Qt::SizeHorCursor},
    {"resizeRight", MouseCursor::resizeRight, Qt::SizeHorCursor},
    {"resizeRow", MouseCursor::resizeRow, Qt::SplitVCursor},
    {"resizeUp", MouseCursor::resizeUp, Qt::SizeVerCursor},
    {"resizeUpDown", MouseCursor::resizeUpDown, Qt::SizeVerCursor},
    {"resizeUpLeft", MouseCursor::resizeUpLeft, Qt::SizeFDiagCursor},
    {"resizeUpLeftDownRight", MouseCursor::resizeUpLeftDownRight, Qt::SizeFDiagCursor},
    {"resizeUpRight", MouseCursor::resizeUpRight, Qt::SizeBDiagCursor},
    {"resizeUpRightDownLeft", MouseCursor::resizeUpRightDownLeft, Qt::SizeBDiagCursor},
    {"text", MouseCursor::text, Qt::IBeamCursor},
    {"verticalText", MouseCursor::verticalText, Qt::IBeamCursor},
    {"wait", MouseCursor::wait, Qt::WaitCursor},
    {"zoomIn", MouseCursor::zoomIn, Qt::CrossCursor},
    {"zoomOut", MouseCursor::zoomOut, Qt::CrossCursor},
}};

}  // namespace

// Scans the 36 rows in order; the first name equal to the text ignoring case wins, so "RESIZEUP"
// gives resizeUp. The text "none" maps to MouseCursor::none_, not to a missing value. No text, or
// a name not in the table, gives the fallback, which defaults to none.
std::optional<MouseCursor> parseMouseCursor(const std::optional<QString>& text,
                                            std::optional<MouseCursor> fallback) {
    if (!text) {
        return fallback;
    }
    for (const CursorEntry& entry : cursorTable) {
        if (text->compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            return entry.cursor;
        }
    }
    return fallback;
}

// Gives the shape of the first row holding the value. Every enumerator has exactly one row, so the
// ArrowCursor at the end is reached only for a value outside the enum.
Qt::CursorShape toQtCursorShape(MouseCursor cursor) {
    for (const CursorEntry& entry : cursorTable) {
        if (entry.cursor == cursor) {
            return entry.shape;
        }
    }
    return Qt::ArrowCursor;
}

// Each state's JSON is turned to text with jsonToText and matched by name; the callback gives none
// for a name not in the table.
std::optional<WidgetStateProperty<MouseCursor>> widgetStateMouseCursorFromJson(
    std::optional<JsonValue> json) {
    return parseWidgetStateProperty<MouseCursor>(
        json, [](JsonValue value) { return parseMouseCursor(jsonToText(value)); });
}

// Passes the control's attribute text to readAttributeJson, which decodes it and hands the root to
// widgetStateMouseCursorFromJson.
std::optional<WidgetStateProperty<MouseCursor>> parseWidgetStateMouseCursor(
    const Control& control, const QString& attributeName) {
    return readAttributeJson<WidgetStateProperty<MouseCursor>>(
        control.attrString(attributeName),
        [](JsonValue root) { return widgetStateMouseCursorFromJson(root); });
}
