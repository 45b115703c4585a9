#pragma once

#include <QPointF>
#include <QString>
#include <functional>
#include <optional>

#include "controls/charts/chart_scene.h"

enum class ChartKind { line, bar, pie };

// The touch kinds a chart reports, in the order of their wire names.
enum class ChartTouchKind {
    panDown,
    panStart,
    panUpdate,
    panEnd,
    panCancel,
    tapDown,
    tapUp,
    tapCancel,
    longPressStart,
    longPressMoveUpdate,
    longPressEnd,
    pointerEnter,
    pointerHover,
    pointerExit,
};

// "PanDownEvent", ... for line and bar charts; "panDown", ... for pie charts.
QString chartTouchTypeName(ChartKind kind, ChartTouchKind touch);

// Whether a touch of this kind leaves the tooltips and indicators up (the pointer is still on
// the chart and not lifted).
bool chartTouchShowsItems(ChartTouchKind touch);

// The "chart_event" data of a touch, and what makes two of them the same.
struct ChartEventData {
    QString type;
    ChartTouch touch;
    std::optional<QPointF> position;  // pie charts only

    QString toJson(ChartKind kind) const;
    // Pie events that differ only in the position are the same: a pointer moving within one
    // section sends nothing more.
    bool operator==(const ChartEventData& other) const {
        return type == other.type && touch == other.touch;
    }
};

// Sends "chart_event" to the server when the data differs from the last data this chart sent.
class ChartEventSender {
public:
    // Returns whether the event was sent.
    bool send(ChartKind kind, const QString& id, ChartEventData data,
              const std::function<void(const QString&)>& sendJson);
    void reset() { last_.reset(); }

private:
    std::optional<ChartEventData> last_;
};
