#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "base/json_value.h"
#include "style/color_scheme_lookup.h"
#include "style/decoration.h"
#include "style/enumerations.h"
#include "style/geometry.h"

class Control;

enum class PaintingStyle { fill, stroke };

// A gradient placed in pixels of the surface it paints (a canvas, a chart) rather than in
// fractions of a box. Of `shader` only the kind, colors, stops, tile mode and the sweep's
// angles count; the points are here.
struct PaintGradient {
    Gradient shader;
    Offset begin;
    Offset end;
    Offset center;
    double radius = 0;
    std::optional<Offset> focal;
    double focalRadius = 0;
    double rotation = 0;  // radians about the center (sweep only)
    bool operator==(const PaintGradient&) const = default;
};

// How a shape is filled or stroked.
struct Paint {
    QColor color = Qt::black;
    BlendMode blendMode = BlendMode::srcOver;
    bool antiAlias = true;
    std::optional<BlurFilter> blur;
    std::optional<PaintGradient> gradient;
    double strokeMiterLimit = 4.0;
    double strokeWidth = 0.0;  // 0 is a hairline
    StrokeCap strokeCap = StrokeCap::butt;
    StrokeJoin strokeJoin = StrokeJoin::miter;
    PaintingStyle style = PaintingStyle::fill;
    // Dash and gap lengths, alternating, starting with a dash; empty draws solid.
    std::vector<double> dashPattern;
    bool operator==(const Paint&) const = default;
};

// "fill" or "stroke" in any letter case; anything else gives the fallback.
std::optional<PaintingStyle> parsePaintingStyle(
    const std::optional<QString>& name, std::optional<PaintingStyle> fallback = std::nullopt);

// A gradient of type "linear", "radial" or "sweep" with its points in pixels; an offset is
// [x, y] or {"x", "y"}. Any other type, or none, gives none.
std::optional<PaintGradient> paintGradientFromJson(const ColorSchemeLookup* theme,
                                                   std::optional<JsonValue> json);

// A list of dash and gap lengths. Entries that are null, negative or not finite are dropped;
// a pattern that cannot advance (nothing left, or only zeros) is empty: a solid line.
std::vector<double> dashPatternFromJson(std::optional<JsonValue> json);

// The paint JSON object; none gives the default paint (black, fill, anti-aliased, hairline).
Paint paintFromJson(const ColorSchemeLookup* theme, std::optional<JsonValue> json);
Paint parsePaint(const ColorSchemeLookup* theme, const std::optional<QString>& text);
Paint parsePaint(const ColorSchemeLookup* theme, const Control& control,
                 const QString& attributeName);
