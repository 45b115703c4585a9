/*
 * Builds the one-thumb slider in Material or iOS style and keeps the shown value in shown_, so a
 * rebuild carrying a value already shown does not move the thumb. Moves go to the shared slider
 * parts as "value". Drag start and end send the current value to the backend. Only the Material
 * kind gets a secondary track and focus events.
 */
#include "controls/sliders/slider_control.h"

#include "base/debug_print.h"
#include "base/number_text.h"
#include "base/vanu_control_backend.h"
#include "controls/core/control_events.h"
#include "items/accessible_role.h"

SliderControl::SliderControl() = default;

SliderControl::SliderControl(bool cupertino) : cupertino_(cupertino) {}

SliderControl::~SliderControl() = default;

ItemNode SliderControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const SliderKind kind = SliderParts::chooseKind(build, cupertino_, "CupertinoSliderControl");
    const SliderRange range = SliderParts::readRange(control);
    // A value the server sends again is not shown again: the user's position stands until the
    // server says something new.
    const double value = control.attrDouble(QStringLiteral("value")).value_or(range.min);
    // Compared before clamping: an out-of-range value is clamped into the range each time it
    // differs from what is shown.
    if (value != shown_) {
        shown_ = range.clamp(value);
    }

    SliderItem& item = parts_.item();
    const std::optional<QString> label = control.attrString(QStringLiteral("label"));
    parts_.dress(build, kind, range,
                 label && !label->isEmpty()
                     ? std::function<QString(int)>([text = *label](int) { return text; })
                     : std::function<QString(int)>());
    item.setValues({shown_});
    // Other kinds pass no secondary value, which hides that track.
    item.setSecondaryValue(kind == SliderKind::material
                               ? control.attrDouble(QStringLiteral("secondaryTrackValue"))
                               : std::nullopt);

    SliderItem::Callbacks callbacks;
    if (!build.disabled()) {
        VanuControlBackend* backend = &build.env.backend;
        const QString id = build.id();
        // Records the moved value in shown_ before writing it out, so the drag-end event and the
        // next build both see it.
        callbacks.onChanged = [this](int, double moved) {
            const QString text = realToText(moved);
            debugPrint(text);
            shown_ = moved;
            parts_.moved({ControlAttr{QStringLiteral("value"), text}});
        };
        callbacks.onChangeStart = [this, backend, id](int) {
            backend->triggerControlEvent(id, QStringLiteral("change_start"), realToText(shown_));
        };
        callbacks.onChangeEnd = [this, backend, id](int) {
            backend->triggerControlEvent(id, QStringLiteral("change_end"), realToText(shown_));
        };
        if (kind == SliderKind::material) {
            callbacks.onFocusChanged = focusEventHandler(build);
        }
    }
    item.setCallbacks(std::move(callbacks));
    setAccessibleRole(item, QAccessible::Slider,
                      control.attrString(QStringLiteral("semanticsLabel")).value_or(QString()));
    return parts_.finish(build);
}
