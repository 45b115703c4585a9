/*
 * Builds a two-thumb Material range slider from the control's start and end values, with an
 * optional fixed label on both thumbs. While enabled, each move reports both current values
 * together through the shared slider parts, and drag start and end become backend events with no
 * data.
 */
#include "controls/sliders/range_slider_control.h"

#include "base/debug_print.h"
#include "base/number_text.h"
#include "base/vanu_control_backend.h"
#include "items/accessible_role.h"

ItemNode RangeSliderControl::build(const ControlBuild& build) {
    logBuild("SliderControl", build.id());
    const Control& control = build.control();
    const SliderRange range = SliderParts::readRange(control);
    const double start = control.attrDouble(QStringLiteral("startValue")).value_or(0.0);
    const double end = control.attrDouble(QStringLiteral("endValue")).value_or(0.0);

    SliderItem& item = parts_.item();
    const QString label = control.attrString(QStringLiteral("label")).value_or(QString());
    // A non-empty label becomes the bubble text for every value; an empty one passes no labeller,
    // so no bubble shows.
    parts_.dress(build, SliderKind::material, range,
                 label.isEmpty() ? std::function<QString(int)>()
                                 : std::function<QString(int)>([label](int) { return label; }));
    item.setValues({start, end});

    SliderItem::Callbacks callbacks;
    // When disabled no callbacks are set, and without onChanged the item takes no input.
    if (!build.disabled()) {
        VanuControlBackend* backend = &build.env.backend;
        const QString id = build.id();
        // Reads both values back from the item rather than the one reported, so the pair sent
        // matches what the item shows.
        callbacks.onChanged = [this](int, double) {
            const std::vector<double>& values = parts_.item().values();
            const QString startText = realToText(values[0]);
            const QString endText = realToText(values[1]);
            debugPrint(startText + QStringLiteral(" ") + endText);
            parts_.moved({ControlAttr{QStringLiteral("startvalue"), startText},
                          ControlAttr{QStringLiteral("endvalue"), endText}});
        };
        callbacks.onChangeStart = [backend, id](int) {
            backend->triggerControlEvent(id, QStringLiteral("change_start"));
        };
        callbacks.onChangeEnd = [backend, id](int) {
            backend->triggerControlEvent(id, QStringLiteral("change_end"));
        };
    }
    item.setCallbacks(std::move(callbacks));
    setAccessibleRole(item, QAccessible::Slider,
                      control.attrString(QStringLiteral("semanticsLabel")).value_or(QString()));
    return parts_.finish(build);
}
