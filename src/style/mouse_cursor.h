#pragma once

#include <QString>
#include <optional>

#include "base/json_value.h"
#include "style/widget_state.h"

class Control;

// The system cursor names a control can ask for.
enum class MouseCursor {
    alias,
    allScroll,
    basic,
    cell,
    click,
    contextMenu,
    copy,
    disappearing,
    forbidden,
    grab,
    grabbing,
    help,
    move,
    noDrop,
    none_,
    precise,
    progress,
    resizeColumn,
    resizeDown,
    resizeDownLeft,
    resizeDownRight,
    resizeLeft,
    resizeLeftRight,
    resizeRight,
    resizeRow,
    resizeUp,
    resizeUpDown,
    resizeUpLeft,
    resizeUpLeftDownRight,
    resizeUpRight,
    resizeUpRightDownLeft,
    text,
    verticalText,
    wait,
    zoomIn,
    zoomOut,
};

std::optional<MouseCursor> parseMouseCursor(const std::optional<QString>& text,
                                            std::optional<MouseCursor> fallback = std::nullopt);

// The Qt cursor shape of a cursor name; the nearest shape where Qt has none of its own.
Qt::CursorShape toQtCursorShape(MouseCursor cursor);

std::optional<WidgetStateProperty<MouseCursor>> widgetStateMouseCursorFromJson(
    std::optional<JsonValue> json);
std::optional<WidgetStateProperty<MouseCursor>> parseWidgetStateMouseCursor(
    const Control& control, const QString& attributeName);
