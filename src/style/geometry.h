#pragma once

// The readers produce the layout engine's own alignment and constraints.
#include <QString>
#include <chrono>
#include <limits>
#include <optional>
#include <vector>

#include "base/json_value.h"
#include "layout/alignment.h"
#include "layout/box_constraints.h"

class Control;

struct EdgeInsets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool operator==(const EdgeInsets&) const = default;
};

// Insets whose start and end follow the text direction.
struct EdgeInsetsDirectional {
    double start = 0;
    double top = 0;
    double end = 0;
    double bottom = 0;
    bool operator==(const EdgeInsetsDirectional&) const = default;
};

struct Offset {
    double x = 0;
    double y = 0;
    bool operator==(const Offset&) const = default;
};

struct SizeValue {
    double width = 0;
    double height = 0;
    bool operator==(const SizeValue&) const = default;
};

// Circular corners.
struct BorderRadius {
    double topLeft = 0;
    double topRight = 0;
    double bottomLeft = 0;
    double bottomRight = 0;
    bool operator==(const BorderRadius&) const = default;
};

using Duration = std::chrono::microseconds;

// JSON readers. None (absent or null) gives the default; a value of the wrong kind fails the
// control's build.
std::optional<EdgeInsets> edgeInsetsFromJson(std::optional<JsonValue> json,
                                             std::optional<EdgeInsets> fallback = std::nullopt);
std::optional<EdgeInsetsDirectional> edgeInsetsDirectionalFromJson(std::optional<JsonValue> json);
std::optional<Alignment> alignmentFromJson(std::optional<JsonValue> json,
                                           std::optional<Alignment> fallback = std::nullopt);
std::optional<Offset> offsetFromJson(std::optional<JsonValue> json);
std::optional<SizeValue> sizeFromJson(std::optional<JsonValue> json);
std::optional<BoxConstraints> boxConstraintsFromJson(std::optional<JsonValue> json);
std::optional<BorderRadius> borderRadiusFromJson(
    std::optional<JsonValue> json, std::optional<BorderRadius> fallback = std::nullopt);
std::optional<Duration> durationFromJson(std::optional<JsonValue> json);
// The JSON text of a duration; none for none.
std::optional<Duration> durationFromString(const std::optional<QString>& text);

// Attribute readers over the attribute's text (none when the attribute is absent).
std::optional<EdgeInsets> parseEdgeInsets(const std::optional<QString>& text,
                                          std::optional<EdgeInsets> fallback = std::nullopt);
std::optional<EdgeInsetsDirectional> parseEdgeInsetsDirectional(const std::optional<QString>& text);
std::optional<Alignment> parseAlignment(const std::optional<QString>& text,
                                        std::optional<Alignment> fallback = std::nullopt);
std::optional<Offset> parseOffset(const std::optional<QString>& text);
// A JSON list of offsets; entries that are none are dropped.
std::optional<std::vector<Offset>> parseOffsetList(const std::optional<QString>& text);
std::optional<BoxConstraints> parseBoxConstraints(const std::optional<QString>& text);
std::optional<BorderRadius> parseBorderRadius(const std::optional<QString>& text,
                                              std::optional<BorderRadius> fallback = std::nullopt);
// One number: the same circular radius for every corner.
std::optional<double> parseRadius(const std::optional<QString>& text,
                                  std::optional<double> fallback = std::nullopt);
std::optional<Duration> parseDuration(const std::optional<QString>& text);
// A JSON list of texts.
std::optional<std::vector<QString>> parseStringList(const std::optional<QString>& text);

// Control attribute readers: the attribute's value read as above.
std::optional<EdgeInsets> parseEdgeInsets(const Control& control, const QString& attributeName,
                                          std::optional<EdgeInsets> fallback = std::nullopt);
std::optional<EdgeInsetsDirectional> parseEdgeInsetsDirectional(const Control& control,
                                                                const QString& attributeName);
std::optional<Alignment> parseAlignment(const Control& control, const QString& attributeName,
                                        std::optional<Alignment> fallback = std::nullopt);
std::optional<Offset> parseOffset(const Control& control, const QString& attributeName);
std::optional<std::vector<Offset>> parseOffsetList(const Control& control,
                                                   const QString& attributeName);
std::optional<BoxConstraints> parseBoxConstraints(const Control& control,
                                                  const QString& attributeName);
std::optional<BorderRadius> parseBorderRadius(const Control& control, const QString& attributeName,
                                              std::optional<BorderRadius> fallback = std::nullopt);
std::optional<double> parseRadius(const Control& control, const QString& attributeName,
                                  std::optional<double> fallback = std::nullopt);
std::optional<Duration> parseDuration(const Control& control, const QString& attributeName);
std::optional<std::vector<QString>> parseStringList(const Control& control,
                                                    const QString& attributeName);
