/*
 * Decodes a "scroll_to" method call, sent as JSON text, into a ScrollRequest, and supplies the
 * pieces for carrying it out. parseScrollRequest decodes the text, checks the method name, picks
 * one target, then reads the duration and easing curve. animation() turns the duration and curve
 * into animation details, and scrollOffsetTarget resolves an offset target against the scroll
 * extent.
 */
#include "style/scroll_request.h"

#include <algorithm>
#include <limits>

#include "base/control_build_error.h"
#include "base/json_value.h"

namespace {

// Only a JSON number counts; a numeric string such as "10" gives none, unlike parseDouble.
std::optional<double> numberOf(std::optional<JsonValue> value) {
    if (!value || !isJsonNumber(*value)) {
        return std::nullopt;
    }
    return value->get_double().value();
}

// Reads a JSON integer of milliseconds, clamped to [0, INT_MAX]: -50 gives 0 and 5000000000 gives
// 2147483647. A real such as 300.0, or any other type, gives 0.
int durationOf(std::optional<JsonValue> value) {
    if (!value) {
        return 0;
    }
    int64_t ms = 0;
    if (value->is_int64() && !value->get_int64().get(ms)) {
        return int(std::clamp<int64_t>(ms, 0, std::numeric_limits<int>::max()));
    }
    return 0;
}

}  // namespace

// The duration and curve pass through unchanged when the duration is positive.
std::optional<ImplicitAnimationDetails> ScrollRequest::animation() const {
    if (durationMs <= 0) {
        return std::nullopt;
    }
    return ImplicitAnimationDetails{std::chrono::milliseconds(durationMs), curve};
}

std::optional<ScrollRequest> parseScrollRequest(const QString& text) {
    std::unique_ptr<JsonDocument> document;
    // A decoding failure arrives as ControlBuildError and becomes none here instead of
    // propagating.
    try {
        document = decodeJsonText(text);
    } catch (const ControlBuildError&) {
        return std::nullopt;
    }
    if (!isJsonObject(document->root) ||
        jsonString(jsonField(document->root, "n")) != QStringLiteral("scroll_to")) {
        return std::nullopt;
    }
    const std::optional<JsonValue> args = jsonField(document->root, "p");
    ScrollRequest request;
    // args may be none. The key lookup guards it explicitly, while the offset, delta, duration and
    // curve lookups pass the optional straight to jsonField.
    if (const std::optional<QString> key = args ? textField(*args, "key") : std::nullopt) {
        request.target = ScrollRequest::Key{*key};
    } else if (const std::optional<double> offset = numberOf(jsonField(args, "offset"))) {
        request.target = ScrollRequest::Offset{*offset};
    } else if (const std::optional<double> delta = numberOf(jsonField(args, "delta"))) {
        request.target = ScrollRequest::Delta{*delta};
    } else {
        return std::nullopt;
    }
    request.durationMs = durationOf(jsonField(args, "duration"));
    // The curve table leaves "linear" to its callers' fallback.
    const std::optional<QString> curve = jsonString(jsonField(args, "curve"));
    request.curve = curve && curve->compare(QStringLiteral("linear"), Qt::CaseInsensitive) == 0
                        ? QEasingCurve(QEasingCurve::Linear)
                        : *parseCurve(curve, *parseCurve(QStringLiteral("ease")));
    return request;
}

// A negative offset counts back from maxExtent + 1: with maxExtent 500, -1 gives 500 and -101
// gives 400. The result is then clamped, so -1000 gives 0 and 700 gives 500.
double scrollOffsetTarget(double offset, double maxExtent) {
    const double target = offset < 0 ? maxExtent + offset + 1 : offset;
    return std::clamp(target, 0.0, maxExtent);
}
