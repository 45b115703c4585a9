/*
 * Reads a Paint, the fill or stroke settings for drawing shapes, from a control attribute's JSON.
 * paintFromJson fills each field from its key with a fixed default, and hands the gradient to
 * paintGradientFromJson and the dash list to dashPatternFromJson. parsePaint runs this through
 * readAttributeJson with a default Paint as fallback. A gradient takes its kind, colors and stops
 * from gradientShaderFromJson, then reads the points its kind needs.
 */
#include "style/paint.h"

#include <array>
#include <cmath>

#include "base/attribute_json.h"
#include "base/control.h"
#include "base/enum_names.h"
#include "style/colors.h"
#include "style/gradient_json.h"
#include "style/numbers.h"

namespace {

// The names parsePaintingStyle matches through enumFromName.
constexpr std::array<EnumName<PaintingStyle>, 2> paintingStyleNames = {{
    {"fill", PaintingStyle::fill},
    {"stroke", PaintingStyle::stroke},
}};

}  // namespace

std::optional<PaintingStyle> parsePaintingStyle(const std::optional<QString>& name,
                                                std::optional<PaintingStyle> fallback) {
    return enumFromName<PaintingStyle>(name, paintingStyleNames, fallback);
}

// Gives none when the shader cannot be read or when a point the kind requires is missing; the
// point is not defaulted. Linear needs both begin and end; radial and sweep need center.
std::optional<PaintGradient> paintGradientFromJson(const ColorSchemeLookup* theme,
                                                   std::optional<JsonValue> json) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    requireJsonObject(*json, "Paint gradient");
    std::optional<Gradient> shader = gradientShaderFromJson(theme, *json, "color_stops");
    if (!shader) {
        return std::nullopt;
    }
    PaintGradient gradient;
    gradient.shader = std::move(*shader);
    // A linear gradient reads only begin and end and returns here; center, radius and the rest
    // keep their initial values.
    if (gradient.shader.kind == GradientKind::linear) {
        const auto begin = offsetFromJson(jsonField(*json, "begin"));
        const auto end = offsetFromJson(jsonField(*json, "end"));
        if (!begin || !end) {
            return std::nullopt;
        }
        gradient.begin = *begin;
        gradient.end = *end;
        return gradient;
    }
    const auto center = offsetFromJson(jsonField(*json, "center"));
    if (!center) {
        return std::nullopt;
    }
    gradient.center = *center;
    // Radius and focal radius default to 0, and the focal point stays none when absent. Any kind
    // other than linear and radial is read as a sweep: its angles go onto the shader and rotation
    // onto the gradient.
    if (gradient.shader.kind == GradientKind::radial) {
        gradient.radius = numberField(*json, "radius", 0);
        gradient.focal = offsetFromJson(jsonField(*json, "focal"));
        gradient.focalRadius = numberField(*json, "focal_radius", 0);
    } else {
        gradient.shader.startAngle = numberField(*json, "start_angle", 0);
        gradient.shader.endAngle = numberField(*json, "end_angle", 0);
        gradient.rotation = numberField(*json, "rotation", 0);
    }
    return gradient;
}

// Keeps finite non-negative lengths in order and drops the rest, so [4, null, -2, 0, 3] gives [4,
// 0, 3]. `advances` records whether any kept length is above zero; when none is, as with [0, 0],
// the list is cleared.
std::vector<double> dashPatternFromJson(std::optional<JsonValue> json) {
    std::vector<double> pattern;
    if (isJsonAbsent(json) || !isJsonArray(*json)) {
        return pattern;
    }
    bool advances = false;
    for (const JsonValue item : jsonArray(*json)) {
        const std::optional<double> length = parseDouble(item);
        if (!length || !std::isfinite(*length) || *length < 0) {
            continue;
        }
        advances = advances || *length > 0;
        pattern.push_back(*length);
    }
    if (!advances) {
        pattern.clear();
    }
    return pattern;
}

Paint paintFromJson(const ColorSchemeLookup* theme, std::optional<JsonValue> json) {
    Paint paint;
    if (isJsonAbsent(json)) {
        return paint;
    }
    requireJsonObject(*json, "Paint");
    // colorFromJson, parseBlendMode, parseBool, parseStrokeCap and parsePaintingStyle each get a
    // default, so their results can be dereferenced. The defaults are black, srcOver,
    // anti-aliased, butt and fill, matching Paint's own initial values.
    paint.color = *colorFromJson(theme, jsonField(*json, "color"), QColor(Qt::black));
    paint.blendMode = *parseBlendMode(textField(*json, "blend_mode"), BlendMode::srcOver);
    paint.antiAlias = *parseBool(jsonField(*json, "anti_alias"), true);
    paint.blur = blurImageFilterFromJson(jsonField(*json, "blur_image"));
    paint.gradient = paintGradientFromJson(theme, jsonField(*json, "gradient"));
    paint.strokeMiterLimit = numberField(*json, "stroke_miter_limit", 4.0);
    paint.strokeWidth = numberField(*json, "stroke_width", 0.0);
    paint.strokeCap = *parseStrokeCap(textField(*json, "stroke_cap"), StrokeCap::butt);
    paint.strokeJoin = parseStrokeJoin(textField(*json, "stroke_join"));
    paint.style = *parsePaintingStyle(textField(*json, "style"), PaintingStyle::fill);
    paint.dashPattern = dashPatternFromJson(jsonField(*json, "stroke_dash_pattern"));
    return paint;
}

// readAttributeJson gets Paint{} as its fallback, and its result is dereferenced directly.
Paint parsePaint(const ColorSchemeLookup* theme, const std::optional<QString>& text) {
    return *readAttributeJson<Paint>(
        text, [theme](JsonValue root) { return paintFromJson(theme, root); }, Paint{});
}

// Reads the control's named attribute and parses it with the text overload.
Paint parsePaint(const ColorSchemeLookup* theme, const Control& control,
                 const QString& attributeName) {
    return parsePaint(theme, control.attrString(attributeName));
}
