/*
 * Names chart touches, turns a touch into the JSON of a "chart_event", and sends it unless it
 * equals the last one this sender sent. Touch kinds index two name tables in enum order, one
 * shared by line and bar charts, one for pie charts. Line events list every touched spot; bar and
 * pie events report the first spot's indices or null, and pie adds the local position.
 */
#include "controls/charts/chart_events.h"

#include "base/debug_print.h"
#include "base/json_writer.h"

namespace {

// Indexed by the ChartTouchKind value, so the 14 names must stay in the enum's order.
constexpr const char* kAxisNames[] = {
    "PanDownEvent",      "PanStartEvent",       "PanUpdateEvent", "PanEndEvent",
    "PanCancelEvent",    "TapDownEvent",        "TapUpEvent",     "TapCancelEvent",
    "LongPressStart",    "LongPressMoveUpdate", "LongPressEnd",   "PointerEnterEvent",
    "PointerHoverEvent", "PointerExitEvent",
};

constexpr const char* kPieNames[] = {
    "panDown",      "panStart",     "panUpdate",    "panEnd",         "panCancel",
    "tapDown",      "tapUp",        "tapCancel",    "longPressStart", "longPressMoveUpdate",
    "longPressEnd", "pointerEnter", "pointerHover", "pointerExit",
};

// The key is always written, with null when there is no index, so an untouched chart still sends
// every key.
void optionalIndex(JsonWriter& writer, const char* key, std::optional<int> index) {
    writer.key(key);
    if (index) {
        writer.integer(*index);
    } else {
        writer.null();
    }
}

const char* chartLogName(ChartKind kind) {
    switch (kind) {
        case ChartKind::line:
            return "LineChart";
        case ChartKind::bar:
            return "BarChart";
        case ChartKind::pie:
            return "PieChart";
    }
    return "";
}

}  // namespace

QString chartTouchTypeName(ChartKind kind, ChartTouchKind touch) {
    // Example: pointerHover has value 12 and gives "PointerHoverEvent", or "pointerHover" for a
    // pie chart.
    const auto index = std::size_t(touch);
    return QLatin1String(kind == ChartKind::pie ? kPieNames[index] : kAxisNames[index]);
}

bool chartTouchShowsItems(ChartTouchKind touch) {
    switch (touch) {
        // The pointer is lifted, cancelled or gone at these kinds, so the overlay is cleared.
        case ChartTouchKind::panEnd:
        case ChartTouchKind::panCancel:
        case ChartTouchKind::tapUp:
        case ChartTouchKind::tapCancel:
        case ChartTouchKind::longPressEnd:
        case ChartTouchKind::pointerExit:
            return false;
        default:
            return true;
    }
}

QString ChartEventData::toJson(ChartKind kind) const {
    JsonWriter writer;
    writer.startObject();
    writer.key("type");
    writer.text(type);
    switch (kind) {
        case ChartKind::line:
            writer.key("spots");
            writer.startArray();
            for (const ChartSpot& spot : touch.spots) {
                writer.startObject();
                // The series index goes out under the key "bar_index".
                writer.key("bar_index");
                writer.integer(spot.series);
                writer.key("spot_index");
                writer.integer(spot.index);
                writer.endObject();
            }
            writer.endArray();
            break;
        case ChartKind::bar: {
            const bool touched = !touch.spots.empty();
            // The default spot is never written: each index below is null when nothing is touched.
            const ChartSpot spot = touched ? touch.spots.front() : ChartSpot{};
            optionalIndex(writer, "group_index",
                          touched ? std::optional<int>(spot.series) : std::nullopt);
            optionalIndex(writer, "rod_index",
                          touched ? std::optional<int>(spot.index) : std::nullopt);
            optionalIndex(writer, "stack_item_index",
                          touched ? std::optional<int>(spot.stackItem) : std::nullopt);
            break;
        }
        case ChartKind::pie: {
            const bool touched = !touch.spots.empty();
            optionalIndex(writer, "section_index",
                          touched ? std::optional<int>(touch.spots.front().series) : std::nullopt);
            writer.key("lx");
            // "lx" and "ly" are null when the event carries no position.
            position ? writer.real(position->x()) : writer.null();
            writer.key("ly");
            position ? writer.real(position->y()) : writer.null();
            break;
        }
    }
    writer.endObject();
    return writer.toString();
}

bool ChartEventSender::send(ChartKind kind, const QString& id, ChartEventData data,
                            const std::function<void(const QString&)>& sendJson) {
    // The first event always goes out; after that an equal one is dropped, so two hovers over the
    // same spot send once.
    if (last_ && *last_ == data) {
        return false;
    }
    debugPrint(QStringLiteral("%1 %2 %3").arg(QLatin1String(chartLogName(kind)), id, data.type));
    sendJson(data.toJson(kind));
    // Stored only once sent, so a dropped event leaves `last_` unchanged.
    last_ = std::move(data);
    return true;
}
