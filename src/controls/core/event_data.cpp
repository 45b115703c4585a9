#include "controls/core/event_data.h"

#include "base/json_writer.h"

QString tapEventData(QPointF local, QPointF global) {
    JsonWriter writer;
    writer.startObject();
    writer.key("lx");
    writer.real(local.x());
    writer.key("ly");
    writer.real(local.y());
    writer.key("gx");
    writer.real(global.x());
    writer.key("gy");
    writer.real(global.y());
    writer.endObject();
    return writer.toString();
}
