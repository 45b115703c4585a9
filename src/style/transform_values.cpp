/*
 * Reads the "rotate" and "scale" attributes. Each is either a bare number or an object of number
 * fields plus an alignment, and JSON null gives none. Both pass readAttributeJson a lambda that
 * picks the form. numberValue turns a field of any other kind into a ControlBuildError that names
 * the field.
 */
#include "style/transform_values.h"

#include "base/control.h"
#include "base/control_build_error.h"
#include "base/attribute_json.h"

namespace {

// An absent value gives none, so unset object fields stay unset; for example {"scale_x": "2"}
// throws "Scale x must be a number".
std::optional<double> numberValue(std::optional<JsonValue> value, const char* what) {
    if (isJsonAbsent(value)) {
        return std::nullopt;
    }
    if (!isJsonNumber(*value)) {
        throw ControlBuildError(QStringLiteral("%1 must be a number").arg(QLatin1String(what)));
    }
    return value->get_double().value();
}

Alignment alignmentField(JsonValue object) {
    // A missing "alignment" key falls back to the center.
    return *alignmentFromJson(jsonField(object, "alignment"), Alignment::center());
}

}  // namespace

std::optional<RotationDetails> parseRotate(const Control& control, const QString& attributeName) {
    return readAttributeJson<RotationDetails>(
        control.attrString(attributeName), [](JsonValue json) -> std::optional<RotationDetails> {
            if (isJsonNull(json)) {
                return std::nullopt;
            }
            // A bare number such as 0.5 turns the control by 0.5 about its center.
            if (isJsonNumber(json)) {
                return RotationDetails{*numberValue(json, "Rotation"), Alignment::center()};
            }
            requireJsonObject(json, "Rotation");
            // An object without "angle" turns the control by 0.
            return RotationDetails{numberValue(jsonField(json, "angle"), "Rotation angle").value_or(0),
                                   alignmentField(json)};
        });
}

std::optional<ScaleDetails> parseScale(const Control& control, const QString& attributeName) {
    return readAttributeJson<ScaleDetails>(
        control.attrString(attributeName), [](JsonValue json) -> std::optional<ScaleDetails> {
            if (isJsonNull(json)) {
                return std::nullopt;
            }
            if (isJsonNumber(json)) {
                // A bare number scales uniformly: 2 gives scale 2 and leaves the per-axis scales
                // unset.
                return ScaleDetails{*numberValue(json, "Scale"), std::nullopt, std::nullopt,
                                    Alignment::center()};
            }
            requireJsonObject(json, "Scale");
            return ScaleDetails{numberValue(jsonField(json, "scale"), "Scale"),
                                numberValue(jsonField(json, "scale_x"), "Scale x"),
                                numberValue(jsonField(json, "scale_y"), "Scale y"),
                                alignmentField(json)};
        });
}
