/*
 * Reads a gesturedetector control's attributes into GestureSettings and hands them to a
 * GestureDetectorItem, along with a sink that forwards each event to the backend. The item then
 * holds the content child. The on… flags pick the event names, while intervals, touch count,
 * allowed devices and trackpad scaling have their own attributes. With no event flag and no
 * cursor, the item is cleared and an error item is shown instead. The result goes through the
 * common wrappers, with the detector item innermost.
 */
#include "controls/gestures/gesture_detector_control.h"

#include "base/debug_print.h"
#include "base/json_value.h"
#include "base/vanu_control_backend.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/gestures/gesture_detector_item.h"
#include "style/mouse_cursor.h"

namespace {

// The flag attributes and the events they ask for.
struct EventFlag {
    const char* attribute;
    const char* event;
};
// An attribute set to true adds its event name to the settings; unset or false adds nothing.
constexpr EventFlag kEventFlags[] = {
    {"onTap", "tap"},
    {"onTapDown", "tap_down"},
    {"onTapUp", "tap_up"},
    {"onSecondaryTap", "secondary_tap"},
    {"onSecondaryTapDown", "secondary_tap_down"},
    {"onSecondaryTapUp", "secondary_tap_up"},
    {"onLongPressStart", "long_press_start"},
    {"onLongPressEnd", "long_press_end"},
    {"onSecondaryLongPressStart", "secondary_long_press_start"},
    {"onSecondaryLongPressEnd", "secondary_long_press_end"},
    {"onDoubleTap", "double_tap"},
    {"onDoubleTapDown", "double_tap_down"},
    {"onHorizontalDragStart", "horizontal_drag_start"},
    {"onHorizontalDragUpdate", "horizontal_drag_update"},
    {"onHorizontalDragEnd", "horizontal_drag_end"},
    {"onVerticalDragStart", "vertical_drag_start"},
    {"onVerticalDragUpdate", "vertical_drag_update"},
    {"onVerticalDragEnd", "vertical_drag_end"},
    {"onPanStart", "pan_start"},
    {"onPanUpdate", "pan_update"},
    {"onPanEnd", "pan_end"},
    {"onScaleStart", "scale_start"},
    {"onScaleUpdate", "scale_update"},
    {"onScaleEnd", "scale_end"},
    {"onHover", "hover"},
    {"onEnter", "enter"},
    {"onExit", "exit"},
    {"onScroll", "scroll"},
    {"onMultiTap", "multi_tap"},
    {"onMultiLongPress", "multi_long_press"},
};

// Names match case-insensitively and are stored in this spelling.
const QStringList kDeviceKinds = {"touch",          "mouse",    "stylus",
                                  "invertedStylus", "trackpad", "unknown"};

// "allowedDevices": a JSON list of kind names; unknown names are dropped, and a value that is
// not a list allows every kind. Malformed JSON fails the build.
std::optional<QSet<QString>> parseAllowedDevices(const Control& control) {
    // A missing attribute gives nullopt, the same as a value that is not a list.
    const std::optional<QString> text = control.attrString(QStringLiteral("allowedDevices"));
    if (!text) {
        return std::nullopt;
    }
    const std::unique_ptr<JsonDocument> document = decodeJsonText(*text);
    if (!isJsonArray(document->root)) {
        return std::nullopt;
    }
    QSet<QString> kinds;
    // Elements that are not strings are skipped; for example ["Mouse", "pen", 3] gives {mouse}.
    for (JsonValue element : jsonArray(document->root)) {
        const std::optional<QString> name = jsonString(element);
        if (!name) {
            continue;
        }
        for (const QString& kind : kDeviceKinds) {
            if (kind.compare(*name, Qt::CaseInsensitive) == 0) {
                kinds.insert(kind);
            }
        }
    }
    return kinds;
}

// A value attrInt does not give becomes 0. Negatives clamp to 0 and values beyond int's range to
// its maximum; for example -5 gives 0.
int nonNegative(const Control& control, const char* attribute) {
    return int(std::clamp<std::int64_t>(control.attrInt(QLatin1String(attribute), 0).value_or(0), 0,
                                        std::numeric_limits<int>::max()));
}

GestureSettings readSettings(const Control& control) {
    GestureSettings settings;
    for (const EventFlag& flag : kEventFlags) {
        if (control.attrBool(QLatin1String(flag.attribute), false).value_or(false)) {
            settings.events.insert(QLatin1String(flag.event));
        }
    }
    settings.dragIntervalMs = nonNegative(control, "dragInterval");
    settings.hoverIntervalMs = nonNegative(control, "hoverInterval");
    settings.multiTapTouches = nonNegative(control, "multiTapTouches");
    settings.allowedDevices = parseAllowedDevices(control);
    settings.trackpadScrollCausesScale =
        control.attrBool(QStringLiteral("trackpadScrollCausesScale"), false).value_or(false);
    return settings;
}

}  // namespace

GestureDetectorControl::GestureDetectorControl() : item_(std::make_unique<GestureDetectorItem>()) {}

GestureDetectorControl::~GestureDetectorControl() = default;

ItemNode GestureDetectorControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const GestureSettings settings = readSettings(control);
    const std::optional<MouseCursor> cursor =
        parseMouseCursor(control.attrString(QStringLiteral("mouseCursor")));
    // A cursor alone is enough to keep the detector.
    if (settings.events.isEmpty() && !cursor) {
        // Empty settings and no sink, so the item sends nothing while the error is shown.
        item_->setSettings({}, {});
        return showError(error_,
                         QStringLiteral("GestureDetector should have at least one event handler "
                                        "defined"));
    }
    // Dropping the error item lets the detector show again.
    error_.reset();
    // "excludeFromSemantics": the detector announces nothing to assistive technology of its
    // own, so there is nothing to hide.
    item_->setSettings(settings, [backend = &build.env.backend, id = build.id()](
                                     const QString& name, const QString& data) {
        debugPrint(QStringLiteral("GestureDetector ") + id + ' ' + name);
        backend->triggerControlEvent(id, name, data.isNull() ? QStringLiteral("") : data);
    });
    item_->setCursorShape(cursor ? std::optional(toQtCursorShape(*cursor)) : std::nullopt);
    const ItemNode own = ItemNode::of(item_.get());
    // The content goes inside the detector item, so its mouse events pass the detector's child
    // filter.
    content_.updateSingle(build.env, own, build.namedChild(QStringLiteral("content")),
                          build.childInputs());
    return wrappers_.constrained(build, own);
}
