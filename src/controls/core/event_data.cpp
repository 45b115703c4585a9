/*
 * Writes pointer events as JSON text for the server. Tap data holds the local and window
 * positions, tap-down data puts the pointer kind before them, and pointerKindName derives that
 * kind from the Qt event and its device.
 */
#include "controls/core/event_data.h"

#include <QMouseEvent>
#include <QPointingDevice>

#include "base/json_writer.h"

namespace {

// The local position goes out as "lx" and "ly", the window position as "gx" and "gy", all as reals
// in that order.
void writePositions(JsonWriter& writer, QPointF local, QPointF global) {
    writer.key("lx");
    writer.real(local.x());
    writer.key("ly");
    writer.real(local.y());
    writer.key("gx");
    writer.real(global.x());
    writer.key("gy");
    writer.real(global.y());
}

}  // namespace

QString tapEventData(QPointF local, QPointF global) {
    JsonWriter writer;
    writer.startObject();
    writePositions(writer, local, global);
    writer.endObject();
    return writer.toString();
}

QString tapDownEventData(const std::optional<QString>& kind, QPointF local, QPointF global) {
    JsonWriter writer;
    writer.startObject();
    writer.key("kind");
    writer.text(kind);
    writePositions(writer, local, global);
    writer.endObject();
    return writer.toString();
}

std::optional<QString> pointerKindName(const QPointerEvent& event) {
    // Checked before the device, so a press Qt synthesized from a touch reports "touch" whatever
    // device the event names.
    if (const auto* mouse = dynamic_cast<const QMouseEvent*>(&event);
        mouse != nullptr && mouse->source() == Qt::MouseEventSynthesizedByQt) {
        return QStringLiteral("touch");
    }
    const QPointingDevice* device = event.pointingDevice();
    // Without a device the kind is unknown.
    if (device == nullptr) {
        return std::nullopt;
    }
    switch (device->type()) {
        case QInputDevice::DeviceType::Mouse:
            return QStringLiteral("mouse");
        case QInputDevice::DeviceType::TouchScreen:
            return QStringLiteral("touch");
        case QInputDevice::DeviceType::TouchPad:
            return QStringLiteral("trackpad");
        case QInputDevice::DeviceType::Stylus:
        case QInputDevice::DeviceType::Airbrush:
        case QInputDevice::DeviceType::Puck:
            // Stylus-like tools report "invertedStylus" when the eraser end is in use, else
            // "stylus".
            return device->pointerType() == QPointingDevice::PointerType::Eraser
                       ? QStringLiteral("invertedStylus")
                       : QStringLiteral("stylus");
        // Any other device type has no kind name.
        default:
            return std::nullopt;
    }
}
