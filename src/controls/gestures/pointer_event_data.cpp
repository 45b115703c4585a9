#include "controls/gestures/pointer_event_data.h"

#include "base/json_writer.h"

namespace {

void writePoint(JsonWriter& writer, const char* xKey, const char* yKey, QPointF point) {
    writer.key(xKey);
    writer.real(point.x());
    writer.key(yKey);
    writer.real(point.y());
}

void writePositions(JsonWriter& writer, const PointerSample& sample) {
    writePoint(writer, "lx", "ly", sample.local);
    writePoint(writer, "gx", "gy", sample.global);
}

void writeOptionalReal(JsonWriter& writer, const char* key, std::optional<double> value) {
    writer.key(key);
    if (value) {
        writer.real(*value);
    } else {
        writer.null();
    }
}

}  // namespace

QString longPressEndData(const PointerSample& sample, QPointF velocity) {
    JsonWriter writer;
    writer.startObject();
    writePositions(writer, sample);
    writePoint(writer, "vx", "vy", velocity);
    writer.endObject();
    return writer.toString();
}

QString dragStartData(const PointerSample& sample) {
    JsonWriter writer;
    writer.startObject();
    writer.key("kind");
    writer.text(sample.kind);
    writePositions(writer, sample);
    writer.key("ts");
    writer.integer(sample.timestamp);
    writer.endObject();
    return writer.toString();
}

QString dragUpdateData(QPointF delta, std::optional<double> primaryDelta,
                       const PointerSample& sample) {
    JsonWriter writer;
    writer.startObject();
    writePoint(writer, "dx", "dy", delta);
    writeOptionalReal(writer, "pd", primaryDelta);
    writePositions(writer, sample);
    writer.key("ts");
    writer.integer(sample.timestamp);
    writer.endObject();
    return writer.toString();
}

QString dragEndData(std::optional<double> primaryVelocity, QPointF velocity) {
    JsonWriter writer;
    writer.startObject();
    writeOptionalReal(writer, "pv", primaryVelocity);
    writePoint(writer, "vx", "vy", velocity);
    writer.endObject();
    return writer.toString();
}

QString scaleStartData(const ScaleSample& sample) {
    JsonWriter writer;
    writer.startObject();
    writePoint(writer, "fpx", "fpy", sample.focal);
    writePoint(writer, "lfpx", "lfpy", sample.localFocal);
    writer.key("pc");
    writer.integer(sample.pointerCount);
    writer.endObject();
    return writer.toString();
}

QString scaleUpdateData(const ScaleSample& sample, QPointF focalDelta) {
    JsonWriter writer;
    writer.startObject();
    writePoint(writer, "fpx", "fpy", sample.focal);
    writePoint(writer, "fpdx", "fpdy", focalDelta);
    writePoint(writer, "lfpx", "lfpy", sample.localFocal);
    writer.key("pc");
    writer.integer(sample.pointerCount);
    writer.key("hs");
    writer.real(sample.horizontalScale);
    writer.key("vs");
    writer.real(sample.verticalScale);
    writer.key("s");
    writer.real(sample.scale);
    writer.key("r");
    writer.real(sample.rotation);
    writer.endObject();
    return writer.toString();
}

QString scaleEndData(int pointerCount, QPointF velocity) {
    JsonWriter writer;
    writer.startObject();
    writer.key("pc");
    writer.integer(pointerCount);
    writePoint(writer, "vx", "vy", velocity);
    writer.endObject();
    return writer.toString();
}

namespace {

void writeTimeAndKind(JsonWriter& writer, const PointerSample& sample) {
    writer.key("ts");
    writer.integer(sample.timestamp);
    writer.key("kind");
    writer.text(sample.kind);
    writePoint(writer, "gx", "gy", sample.global);
    writePoint(writer, "lx", "ly", sample.local);
}

}  // namespace

QString hoverData(const PointerSample& sample, QPointF delta) {
    JsonWriter writer;
    writer.startObject();
    writeTimeAndKind(writer, sample);
    writePoint(writer, "dx", "dy", delta);
    writer.endObject();
    return writer.toString();
}

QString enterExitData(const PointerSample& sample) {
    JsonWriter writer;
    writer.startObject();
    writeTimeAndKind(writer, sample);
    writer.endObject();
    return writer.toString();
}

QString scrollData(const PointerSample& sample, QPointF scrollDelta) {
    JsonWriter writer;
    writer.startObject();
    writePoint(writer, "gx", "gy", sample.global);
    writePoint(writer, "lx", "ly", sample.local);
    writePoint(writer, "dx", "dy", scrollDelta);
    writer.endObject();
    return writer.toString();
}

std::optional<QPointF> ThrottledPosition::pass(qint64 now, QPointF position, int intervalMs) {
    if (lastTime_ && now - *lastTime_ <= intervalMs) {
        return std::nullopt;
    }
    lastTime_ = now;
    const QPointF delta = position - last_;
    last_ = position;
    return delta;
}
