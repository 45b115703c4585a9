/*
 * Turns animation attributes into Qt easing curves and durations. parseCurve looks a lowered name
 * up in a static table that is built once, on first use. animationFromJson and
 * animationStyleFromJson read parsed JSON. The parseAnimation and parseAnimationStyle entry points
 * take an attribute's text from a control and pass it through readAttributeJson, with one of those
 * readers. A malformed shape throws ControlBuildError, while an unknown curve name quietly gives
 * the fallback.
 */
#include "style/animation.h"

#include <QHash>
#include <QPointF>

#include "base/attribute_json.h"
#include "base/control.h"
#include "base/control_build_error.h"
#include "style/numbers.h"

namespace {

// A BezierSpline curve starts at (0, 0), so the four arguments are the two control points, x then
// y, of one segment that ends at (1, 1).
QEasingCurve cubic(double x1, double y1, double x2, double y2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return curve;
}

// All three elastic curves share the one period set here; the amplitude stays at the type's
// default.
QEasingCurve elastic(QEasingCurve::Type type) {
    QEasingCurve curve(type);
    curve.setPeriod(0.4);
    return curve;
}

// The Material emphasized easing: two cubic segments meeting at (0.166666, 0.4).
QEasingCurve emphasized() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // Each segment's end point is where the next one starts. The last must end at (1, 1) for the
    // curve to finish at full progress.
    curve.addCubicBezierSegment(QPointF(0.05, 0), QPointF(0.133333, 0.06), QPointF(0.166666, 0.4));
    curve.addCubicBezierSegment(QPointF(0.208333, 0.82), QPointF(0.25, 1), QPointF(1, 1));
    return curve;
}

// Keys in lower case. Curves that the easing library has are taken from it; the rest are the
// cubic Béziers that define them.
const QHash<QString, QEasingCurve>& curves() {
    // A function-local static, built on the first call. Lookups lower the name first, so a key
    // with an upper-case letter could never be found. There is no "linear" entry, so that name
    // takes the caller's fallback.
    static const QHash<QString, QEasingCurve> table = {
        {"bouncein", QEasingCurve(QEasingCurve::InBounce)},
        {"bounceinout", QEasingCurve(QEasingCurve::InOutBounce)},
        {"bounceout", QEasingCurve(QEasingCurve::OutBounce)},
        {"decelerate", QEasingCurve(QEasingCurve::OutQuad)},
        {"ease", cubic(0.25, 0.1, 0.25, 1.0)},
        {"easein", cubic(0.42, 0.0, 1.0, 1.0)},
        {"easeinback", QEasingCurve(QEasingCurve::InBack)},
        {"easeincirc", QEasingCurve(QEasingCurve::InCirc)},
        {"easeincubic", QEasingCurve(QEasingCurve::InCubic)},
        {"easeinexpo", QEasingCurve(QEasingCurve::InExpo)},
        {"easeinout", cubic(0.42, 0.0, 0.58, 1.0)},
        {"easeinoutback", QEasingCurve(QEasingCurve::InOutBack)},
        {"easeinoutcirc", QEasingCurve(QEasingCurve::InOutCirc)},
        {"easeinoutcubic", QEasingCurve(QEasingCurve::InOutCubic)},
        {"easeinoutcubicemphasized", emphasized()},
        {"easeinoutexpo", QEasingCurve(QEasingCurve::InOutExpo)},
        {"easeinoutquad", QEasingCurve(QEasingCurve::InOutQuad)},
        {"easeinoutquart", QEasingCurve(QEasingCurve::InOutQuart)},
        {"easeinoutquint", QEasingCurve(QEasingCurve::InOutQuint)},
        {"easeinoutsine", QEasingCurve(QEasingCurve::InOutSine)},
        {"easeinquad", QEasingCurve(QEasingCurve::InQuad)},
        {"easeinquart", QEasingCurve(QEasingCurve::InQuart)},
        {"easeinquint", QEasingCurve(QEasingCurve::InQuint)},
        {"easeinsine", QEasingCurve(QEasingCurve::InSine)},
        {"easeintolinear", cubic(0.67, 0.03, 0.65, 0.09)},
        {"easeout", cubic(0.0, 0.0, 0.58, 1.0)},
        {"easeoutback", QEasingCurve(QEasingCurve::OutBack)},
        {"easeoutcirc", QEasingCurve(QEasingCurve::OutCirc)},
        {"easeoutcubic", QEasingCurve(QEasingCurve::OutCubic)},
        {"easeoutexpo", QEasingCurve(QEasingCurve::OutExpo)},
        {"easeoutquad", QEasingCurve(QEasingCurve::OutQuad)},
        {"easeoutquart", QEasingCurve(QEasingCurve::OutQuart)},
        {"easeoutquint", QEasingCurve(QEasingCurve::OutQuint)},
        {"easeoutsine", QEasingCurve(QEasingCurve::OutSine)},
        {"elasticin", elastic(QEasingCurve::InElastic)},
        {"elasticinout", elastic(QEasingCurve::InOutElastic)},
        {"elasticout", elastic(QEasingCurve::OutElastic)},
        {"fastlineartosloweasein", cubic(0.18, 1.0, 0.04, 1.0)},
        {"fastoutslowin", cubic(0.4, 0.0, 0.2, 1.0)},
        {"lineartoeaseout", cubic(0.35, 0.91, 0.33, 0.97)},
        {"slowmiddle", cubic(0.15, 0.85, 0.85, 0.15)},
    };
    return table;
}

// Absent JSON becomes no text, which makes parseCurve return its fallback. Any present value is
// passed to jsonToText.
std::optional<QString> textOf(std::optional<JsonValue> json) {
    return isJsonAbsent(json) ? std::nullopt : std::optional(jsonToText(*json));
}

}  // namespace

std::optional<QEasingCurve> parseCurve(const std::optional<QString>& name,
                                       std::optional<QEasingCurve> fallback) {
    // An absent name and an unknown name both give fallback. For example, "EaseInOut" lowers to
    // "easeinout" and hits the table, while "linear" misses.
    if (!name) {
        return fallback;
    }
    // curves() returns the same static table on every call, so the iterator and cend() belong to
    // one container.
    const auto hit = curves().constFind(name->toLower());
    return hit != curves().cend() ? std::optional(*hit) : fallback;
}

std::optional<ImplicitAnimationDetails> animationFromJson(std::optional<JsonValue> json) {
    using std::chrono::milliseconds;
    // Kinds are tried in order: integer, bool, object. A float such as 1.5 or a string is none of
    // these and throws.
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    if (json->type() == simdjson::dom::element_type::INT64) {
        // The integer is used as milliseconds as given, so 300 gives a 300 ms linear animation.
        return ImplicitAnimationDetails{milliseconds(json->get_int64().value_unsafe())};
    }
    if (json->type() == simdjson::dom::element_type::BOOL) {
        // false means no animation rather than an error; true gets a one-second linear default.
        if (!json->get_bool().value_unsafe()) {
            return std::nullopt;
        }
        return ImplicitAnimationDetails{std::chrono::seconds(1)};
    }
    if (!isJsonObject(*json)) {
        throw ControlBuildError(QStringLiteral("An animation must be an integer, a bool or an "
                                               "object: ") +
                                jsonToText(*json));
    }
    const auto duration = jsonField(*json, "duration");
    // The duration must be present and an integer. A missing or unknown "curve" gives Linear, so
    // parseCurve's result always holds a value and the dereference below has one.
    if (!duration || duration->type() != simdjson::dom::element_type::INT64) {
        throw ControlBuildError(QStringLiteral("An animation needs an integer \"duration\""));
    }
    return ImplicitAnimationDetails{
        milliseconds(duration->get_int64().value_unsafe()),
        *parseCurve(textOf(jsonField(*json, "curve")), QEasingCurve(QEasingCurve::Linear))};
}

// Unlike animationFromJson, only an object is accepted and every field is optional. Curves go
// through parseCurve with no fallback, so an unknown curve name leaves that field empty.
std::optional<AnimationStyle> animationStyleFromJson(std::optional<JsonValue> json) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    requireJsonObject(*json, "Animation style");
    return AnimationStyle{durationFromJson(jsonField(*json, "duration")),
                          durationFromJson(jsonField(*json, "reverse_duration")),
                          parseCurve(textOf(jsonField(*json, "curve"))),
                          parseCurve(textOf(jsonField(*json, "reverse_curve")))};
}

// The lambda adapts animationFromJson to the JsonValue root that readAttributeJson hands over;
// fallback is passed along to it.
std::optional<ImplicitAnimationDetails> parseAnimation(
    const std::optional<QString>& text, std::optional<ImplicitAnimationDetails> fallback) {
    return readAttributeJson<ImplicitAnimationDetails>(
        text, [](JsonValue root) { return animationFromJson(root); }, fallback);
}

// Reads the named attribute's text from the control and defers to the text overload.
std::optional<ImplicitAnimationDetails> parseAnimation(
    const Control& control, const QString& attributeName,
    std::optional<ImplicitAnimationDetails> fallback) {
    return parseAnimation(control.attrString(attributeName), fallback);
}

// The same path as parseAnimation, with animationStyleFromJson as the reader and no fallback
// argument.
std::optional<AnimationStyle> parseAnimationStyle(const Control& control,
                                                  const QString& attributeName) {
    return readAttributeJson<AnimationStyle>(control.attrString(attributeName), [](JsonValue root) {
        return animationStyleFromJson(root);
    });
}
