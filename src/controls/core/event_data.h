#pragma once

#include <QPointF>
#include <QString>
#include <optional>

class QPointerEvent;

// The data texts of pointer events, as the server reads them.

// {"lx":…,"ly":…,"gx":…,"gy":…}: the pointer local to the control and in the window.
QString tapEventData(QPointF local, QPointF global);

// The same with "kind" first: the pointer's kind ("mouse", "touch", "stylus", ...), or null
// when unknown.
QString tapDownEventData(const std::optional<QString>& kind, QPointF local, QPointF global);

// The name of the kind of pointer that sent `event`; a press Qt made from a touch is "touch".
std::optional<QString> pointerKindName(const QPointerEvent& event);
