/*
 * Converts JSON attribute values into insets, alignment, offsets, sizes, box constraints, border
 * radii, durations and text lists. Each converter taking a JsonValue returns its fallback or none
 * when isJsonAbsent holds, and otherwise checks the shapes it accepts. Most text readers hand the
 * text and a converter lambda to readAttributeJson, while parseRadius reads plain numeric text.
 * The Control overloads at the end fetch the text with attrString first. Missing numeric fields
 * mostly default to 0.
 */
#include "style/geometry.h"

#include "base/attribute_json.h"
#include "base/control.h"
#include "base/control_build_error.h"
#include "style/numbers.h"

namespace {

// Reads the key as an integer with 0 as parseInt's fallback and dereferences the result. Within
// this file, only the object form of durationFromJson uses it.
qint64 integerField(JsonValue object, std::string_view key) {
    return *parseInt(jsonField(object, key), 0);
}

}  // namespace

std::optional<EdgeInsets> edgeInsetsFromJson(std::optional<JsonValue> json,
                                             std::optional<EdgeInsets> fallback) {
    if (isJsonAbsent(json)) {
        return fallback;
    }
    // A bare number sets all four sides, so 8 gives {8, 8, 8, 8}.
    if (isJsonNumber(*json)) {
        const double all = *parseDouble(*json, 0.0);
        return EdgeInsets{all, all, all, all};
    }
    // The object form reads l, t, r and b with 0 for missing keys, so {"l": 4, "b": 2} gives left
    // 4, top 0, right 0, bottom 2. Anything that is neither a number nor an object goes to
    // requireJsonObject.
    requireJsonObject(*json, "Insets");
    return EdgeInsets{numberField(*json, "l", 0), numberField(*json, "t", 0),
                      numberField(*json, "r", 0), numberField(*json, "b", 0)};
}

// Accepts the same number and object forms as edgeInsetsFromJson without a fallback. It then
// copies the four values across in l, t, r, b order.
std::optional<EdgeInsetsDirectional> edgeInsetsDirectionalFromJson(std::optional<JsonValue> json) {
    const std::optional<EdgeInsets> insets = edgeInsetsFromJson(json);
    if (!insets) {
        return std::nullopt;
    }
    return EdgeInsetsDirectional{insets->left, insets->top, insets->right, insets->bottom};
}

std::optional<Alignment> alignmentFromJson(std::optional<JsonValue> json,
                                           std::optional<Alignment> fallback) {
    if (isJsonAbsent(json)) {
        return fallback;
    }
    // Only the object form is accepted. Unlike insets, a bare number is not read as both
    // coordinates and goes to requireJsonObject. A missing x or y is 0.
    requireJsonObject(*json, "Alignment");
    return Alignment{numberField(*json, "x", 0), numberField(*json, "y", 0)};
}

std::optional<Offset> offsetFromJson(std::optional<JsonValue> json) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    // The array form takes the first two elements as x and y. [3, 4, 5] gives (3, 4), while [3]
    // gives no offset rather than an error.
    if (isJsonArray(*json)) {
        const auto list = jsonArray(*json);
        if (list.size() < 2) {
            return std::nullopt;
        }
        return Offset{*parseDouble(list.at(0).value_unsafe(), 0.0),
                      *parseDouble(list.at(1).value_unsafe(), 0.0)};
    }
    requireJsonObject(*json, "Offset");
    return Offset{numberField(*json, "x", 0), numberField(*json, "y", 0)};
}

std::optional<SizeValue> sizeFromJson(std::optional<JsonValue> json) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    requireJsonObject(*json, "Size");
    // Width and height have no default. If parseDouble yields nothing for either, the whole size
    // is none instead of a zero dimension.
    const auto width = parseDouble(jsonField(*json, "width"));
    const auto height = parseDouble(jsonField(*json, "height"));
    if (!width || !height) {
        return std::nullopt;
    }
    return SizeValue{*width, *height};
}

std::optional<BoxConstraints> boxConstraintsFromJson(std::optional<JsonValue> json) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    requireJsonObject(*json, "Box constraints");
    // A default-built BoxConstraints supplies the max values for missing keys. So {"max_width":
    // 100} gives min width and height 0, maxWidth 100 and the default maxHeight.
    const BoxConstraints unbounded;
    BoxConstraints constraints;
    constraints.minWidth = numberField(*json, "min_width", 0);
    constraints.minHeight = numberField(*json, "min_height", 0);
    constraints.maxWidth = numberField(*json, "max_width", unbounded.maxWidth);
    constraints.maxHeight = numberField(*json, "max_height", unbounded.maxHeight);
    return constraints;
}

std::optional<BorderRadius> borderRadiusFromJson(std::optional<JsonValue> json,
                                                 std::optional<BorderRadius> fallback) {
    if (isJsonAbsent(json)) {
        return fallback;
    }
    // Same shorthand as insets: a number sets all four corners.
    if (isJsonNumber(*json)) {
        const double all = *parseDouble(*json, 0.0);
        return BorderRadius{all, all, all, all};
    }
    requireJsonObject(*json, "Border radius");
    // Keys tl, tr, bl and br are passed in that order, each defaulting to 0.
    return BorderRadius{numberField(*json, "tl", 0), numberField(*json, "tr", 0),
                        numberField(*json, "bl", 0), numberField(*json, "br", 0)};
}

std::optional<Duration> durationFromJson(std::optional<JsonValue> json) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    // Any non-object is read as whole milliseconds, so 1500 becomes 1'500'000 microseconds. A
    // product beyond qint64 saturates toward the sign of the input.
    if (!isJsonObject(*json)) {
        qint64 micros = 0;
        if (__builtin_mul_overflow(*parseInt(*json, 0), qint64(1000), &micros)) {
            micros = *parseInt(*json, 0) < 0 ? std::numeric_limits<qint64>::min()
                                             : std::numeric_limits<qint64>::max();
        }
        return Duration(micros);
    }
    // Summed in microseconds; a sum beyond the range saturates instead of wrapping.
    constexpr std::pair<std::string_view, qint64> parts[] = {
        {"days", 86'400'000'000}, {"hours", 3'600'000'000}, {"minutes", 60'000'000},
        {"seconds", 1'000'000},   {"milliseconds", 1'000},  {"microseconds", 1},
    };
    qint64 total = 0;
    // Example: {"seconds": 2, "milliseconds": 5} sums 2'000'000 + 5'000 = 2'005'000 microseconds.
    // Missing units add 0.
    for (const auto& [key, unit] : parts) {
        qint64 part = 0;
        if (__builtin_mul_overflow(integerField(*json, key), unit, &part) ||
            __builtin_add_overflow(total, part, &total)) {
            // An add overflow needs the part and the running total to share a sign. The field's
            // sign therefore picks the right limit in both overflow cases.
            const bool negative = integerField(*json, key) < 0;
            return Duration(negative ? std::numeric_limits<qint64>::min()
                                     : std::numeric_limits<qint64>::max());
        }
    }
    return Duration(total);
}

std::optional<Duration> durationFromString(const std::optional<QString>& text) {
    // readAttributeJson turns the text into a root value that this lambda converts. No fallback is
    // passed.
    return readAttributeJson<Duration>(text, [](JsonValue root) { return durationFromJson(root); });
}

std::optional<EdgeInsets> parseEdgeInsets(const std::optional<QString>& text,
                                          std::optional<EdgeInsets> fallback) {
    // The fallback goes both to readAttributeJson and, by reference capture, to the converter,
    // which returns it for an absent root.
    return readAttributeJson<EdgeInsets>(
        text, [&](JsonValue root) { return edgeInsetsFromJson(root, fallback); }, fallback);
}

std::optional<EdgeInsetsDirectional> parseEdgeInsetsDirectional(
    const std::optional<QString>& text) {
    return readAttributeJson<EdgeInsetsDirectional>(
        text, [](JsonValue root) { return edgeInsetsDirectionalFromJson(root); });
}

std::optional<Alignment> parseAlignment(const std::optional<QString>& text,
                                        std::optional<Alignment> fallback) {
    return readAttributeJson<Alignment>(
        text, [&](JsonValue root) { return alignmentFromJson(root, fallback); }, fallback);
}

std::optional<Offset> parseOffset(const std::optional<QString>& text) {
    return readAttributeJson<Offset>(text, [](JsonValue root) { return offsetFromJson(root); });
}

std::optional<std::vector<Offset>> parseOffsetList(const std::optional<QString>& text) {
    // Unlike the single-offset readers, a non-list here is an error and throws ControlBuildError.
    return readAttributeJson<std::vector<Offset>>(text, [](JsonValue root) {
        if (!isJsonArray(root)) {
            throw ControlBuildError(QStringLiteral("Offsets must be a JSON list"));
        }
        std::vector<Offset> offsets;
        for (const JsonValue item : jsonArray(root)) {
            // Items for which offsetFromJson returns none are skipped. For example, [[1, 2], [3],
            // {"x": 5}] gives (1, 2) and (5, 0).
            if (const auto offset = offsetFromJson(item)) {
                offsets.push_back(*offset);
            }
        }
        return std::optional(offsets);
    });
}

std::optional<BoxConstraints> parseBoxConstraints(const std::optional<QString>& text) {
    return readAttributeJson<BoxConstraints>(
        text, [](JsonValue root) { return boxConstraintsFromJson(root); });
}

std::optional<BorderRadius> parseBorderRadius(const std::optional<QString>& text,
                                              std::optional<BorderRadius> fallback) {
    return readAttributeJson<BorderRadius>(
        text, [&](JsonValue root) { return borderRadiusFromJson(root, fallback); }, fallback);
}

std::optional<double> parseRadius(const std::optional<QString>& text,
                                  std::optional<double> fallback) {
    // A radius is plain numeric text, not JSON, so it bypasses readAttributeJson. Absent text, or
    // text doubleFromText cannot read, gives the fallback.
    if (!text) {
        return fallback;
    }
    const std::optional<double> radius = doubleFromText(*text);
    return radius ? radius : fallback;
}

// Delegates unchanged to durationFromString, so both names accept the same forms.
std::optional<Duration> parseDuration(const std::optional<QString>& text) {
    return durationFromString(text);
}

std::optional<std::vector<QString>> parseStringList(const std::optional<QString>& text) {
    return readAttributeJson<std::vector<QString>>(text, [](JsonValue root) {
        if (!isJsonArray(root)) {
            throw ControlBuildError(QStringLiteral("A list of texts must be a JSON list"));
        }
        std::vector<QString> texts;
        for (const JsonValue item : jsonArray(root)) {
            // Each item goes through jsonToText, and none is dropped, unlike in parseOffsetList.
            texts.push_back(jsonToText(item));
        }
        return std::optional(texts);
    });
}

// The Control overloads from here on read the named attribute with attrString. They pass its
// optional text, with any fallback, to the matching text reader.
std::optional<EdgeInsets> parseEdgeInsets(const Control& control, const QString& attributeName,
                                          std::optional<EdgeInsets> fallback) {
    return parseEdgeInsets(control.attrString(attributeName), fallback);
}

std::optional<EdgeInsetsDirectional> parseEdgeInsetsDirectional(const Control& control,
                                                                const QString& attributeName) {
    return parseEdgeInsetsDirectional(control.attrString(attributeName));
}

std::optional<Alignment> parseAlignment(const Control& control, const QString& attributeName,
                                        std::optional<Alignment> fallback) {
    return parseAlignment(control.attrString(attributeName), fallback);
}

std::optional<Offset> parseOffset(const Control& control, const QString& attributeName) {
    return parseOffset(control.attrString(attributeName));
}

std::optional<std::vector<Offset>> parseOffsetList(const Control& control,
                                                   const QString& attributeName) {
    return parseOffsetList(control.attrString(attributeName));
}

std::optional<BoxConstraints> parseBoxConstraints(const Control& control,
                                                  const QString& attributeName) {
    return parseBoxConstraints(control.attrString(attributeName));
}

std::optional<BorderRadius> parseBorderRadius(const Control& control, const QString& attributeName,
                                              std::optional<BorderRadius> fallback) {
    return parseBorderRadius(control.attrString(attributeName), fallback);
}

// This overload still reads plain numeric text, not JSON.
std::optional<double> parseRadius(const Control& control, const QString& attributeName,
                                  std::optional<double> fallback) {
    return parseRadius(control.attrString(attributeName), fallback);
}

std::optional<Duration> parseDuration(const Control& control, const QString& attributeName) {
    return parseDuration(control.attrString(attributeName));
}

std::optional<std::vector<QString>> parseStringList(const Control& control,
                                                    const QString& attributeName) {
    return parseStringList(control.attrString(attributeName));
}
