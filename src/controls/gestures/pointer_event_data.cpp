/*
 * Builds the JSON data texts of the gesture events. Each public function opens one object through
 * objectText and fills it with small shared writers: positions as pairs of x and y keys, and
 * optional reals written as null when absent. It returns the writer's text.
 * ThrottledPosition::pass, at the end, decides when a throttled update may go out and measures its
 * delta from the last update that did.
 */
#include "controls/gestures/pointer_event_data.h"

#include "base/json_writer.h"

namespace {

// Writes a point as two flat numeric members, not a nested object: the point (3, 4) with keys "lx"
// and "ly" becomes "lx":3 and "ly":4.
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

// The key is always written, and an absent value becomes null, so a free pan carries the same keys
// as an axis drag.
void writeOptionalReal(JsonWriter& writer, const char* key, std::optional<double> value) {
    writer.key(key);
    if (value) {
        writer.real(*value);
    } else {
        writer.null();
    }
}

// One JSON object, its members written by `write`.
template <typename Write>
QString objectText(Write&& write) {
    // The lambda runs between startObject and endObject, so it must write whole key and value
    // pairs.
    JsonWriter writer;
    writer.startObject();
    write(writer);
    writer.endObject();
    return writer.toString();
}

}  // namespace

QString longPressEndData(const PointerSample& sample, QPointF velocity) {
    return objectText([&](JsonWriter& writer) {
        writePositions(writer, sample);
        writePoint(writer, "vx", "vy", velocity);
    });
}

QString dragStartData(const PointerSample& sample) {
    return objectText([&](JsonWriter& writer) {
        writer.key("kind");
        writer.text(sample.kind);
        writePositions(writer, sample);
        writer.key("ts");
        writer.integer(sample.timestamp);
    });
}

QString dragUpdateData(QPointF delta, std::optional<double> primaryDelta,
                       const PointerSample& sample) {
    return objectText([&](JsonWriter& writer) {
        writePoint(writer, "dx", "dy", delta);
        writeOptionalReal(writer, "pd", primaryDelta);
        writePositions(writer, sample);
        writer.key("ts");
        writer.integer(sample.timestamp);
    });
}

QString dragEndData(std::optional<double> primaryVelocity, QPointF velocity) {
    return objectText([&](JsonWriter& writer) {
        writeOptionalReal(writer, "pv", primaryVelocity);
        writePoint(writer, "vx", "vy", velocity);
    });
}

QString scaleStartData(const ScaleSample& sample) {
    return objectText([&](JsonWriter& writer) {
        writePoint(writer, "fpx", "fpy", sample.focal);
        writePoint(writer, "lfpx", "lfpy", sample.localFocal);
        writer.key("pc");
        writer.integer(sample.pointerCount);
    });
}

QString scaleUpdateData(const ScaleSample& sample, QPointF focalDelta) {
    return objectText([&](JsonWriter& writer) {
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
    });
}

QString scaleEndData(int pointerCount, QPointF velocity) {
    return objectText([&](JsonWriter& writer) {
        writer.key("pc");
        writer.integer(pointerCount);
        writePoint(writer, "vx", "vy", velocity);
    });
}

namespace {

// Writes the same position keys as writePositions plus the time and kind, but with the window
// position before the local one.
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
    return objectText([&](JsonWriter& writer) {
        writeTimeAndKind(writer, sample);
        writePoint(writer, "dx", "dy", delta);
    });
}

QString enterExitData(const PointerSample& sample) {
    return objectText([&](JsonWriter& writer) { writeTimeAndKind(writer, sample); });
}

// Unlike the other pointer texts, a scroll carries no time stamp and no kind.
QString scrollData(const PointerSample& sample, QPointF scrollDelta) {
    return objectText([&](JsonWriter& writer) {
        writePoint(writer, "gx", "gy", sample.global);
        writePoint(writer, "lx", "ly", sample.local);
        writePoint(writer, "dx", "dy", scrollDelta);
    });
}

std::optional<QPointF> ThrottledPosition::pass(qint64 now, QPointF position, int intervalMs) {
    // Drops an update that comes at most intervalMs after the last one that passed. With an
    // interval of 200 and a last report at 1000, a call at 1200 returns none and a call at 1201
    // passes. The very first call always passes, because lastTime_ starts empty.
    if (lastTime_ && now - *lastTime_ <= intervalMs) {
        return std::nullopt;
    }
    // Only a passed update becomes the new reference for both time and position. A dropped one
    // changes neither, so its movement is folded into the next delta. Before any restartAt, last_
    // is the origin (0, 0).
    lastTime_ = now;
    const QPointF delta = position - last_;
    last_ = position;
    return delta;
}
