/*
 * Reads decoration values (borders, outlined shapes, box shadows, gradients, color and blur
 * filters, decoration images and whole box decorations) from JSON, with each composite reader
 * calling the smaller readers for its fields and passing the theme down so any color text can name
 * a theme role. The *FromJson functions take a JSON value that is already parsed. The parse*
 * functions that take text wrap them with readAttributeJson, and the Control overloads only fetch
 * the attribute text with attrString and forward it. Absent JSON yields none or an empty list,
 * while a value of the wrong kind, or an explicit throw, fails the control's build. No state is
 * shared, so calls may come in any order.
 */
#include "style/decoration.h"

#include "base/attribute_json.h"
#include "base/control.h"
#include "base/control_build_error.h"
#include "base/debug_print.h"
#include "base/enum_names.h"
#include "style/colors.h"
#include "style/gradient_json.h"
#include "style/numbers.h"

namespace {

// Looked up by exact text. An unmatched blur_style throws instead of falling back to normal.
constexpr EnumName<BlurStyle> blurStyleNames[] = {
    {"normal", BlurStyle::normal},
    {"solid", BlurStyle::solid},
    {"outer", BlurStyle::outer},
    {"inner", BlurStyle::inner},
};

// An unmatched or missing "type" makes outlinedBorderFromJson return none quietly, with no build
// error.
constexpr EnumName<OutlinedShapeKind> outlinedShapeNames[] = {
    {"roundedRectangle", OutlinedShapeKind::roundedRectangle},
    {"stadium", OutlinedShapeKind::stadium},
    {"circle", OutlinedShapeKind::circle},
    {"beveledRectangle", OutlinedShapeKind::beveledRectangle},
    {"continuousRectangle", OutlinedShapeKind::continuousRectangle},
};

// An unmatched gradient "type" makes gradientShaderFromJson, and with it gradientFromJson, return
// none.
constexpr EnumName<GradientKind> gradientKindNames[] = {
    {"linear", GradientKind::linear},
    {"radial", GradientKind::radial},
    {"sweep", GradientKind::sweep},
};

}  // namespace

// Reads the short keys "c", "w" and "sa". A missing width gives 1.0, and a missing stroke align
// gives -1, the same values as the struct defaults. The color falls back to defaultColor, or black
// when that is none, so the dereference relies on colorFromJson returning the fallback when the
// text names no color.
std::optional<BorderSide> borderSideFromJson(const ColorSchemeLookup* theme,
                                             std::optional<JsonValue> json,
                                             std::optional<QColor> defaultColor) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    // Any JSON value that is present but not an object fails the build here, before any field is
    // read.
    requireJsonObject(*json, "Border side");
    BorderSide side;
    side.color = *colorFromJson(theme, jsonField(*json, "c"), defaultColor.value_or(Qt::black));
    side.width = numberField(*json, "w", 1.0);
    side.strokeAlign = numberField(*json, "sa", -1.0);
    return side;
}

// Each of the keys "t", "r", "b" and "l" is read on its own, and defaultSideColor applies to every
// side. For example, {"t":{"w":2}} gives a top side that is black with width 2, and none for the
// other three sides.
std::optional<Border> borderFromJson(const ColorSchemeLookup* theme, std::optional<JsonValue> json,
                                     std::optional<QColor> defaultSideColor) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    requireJsonObject(*json, "Border");
    // Captures json by reference. This is sound only because the lambda runs within this call.
    const auto side = [&](std::string_view key) {
        return borderSideFromJson(theme, jsonField(*json, key), defaultSideColor);
    };
    return Border{side("t"), side("r"), side("b"), side("l")};
}

std::optional<OutlinedBorder> outlinedBorderFromJson(std::optional<JsonValue> json) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    requireJsonObject(*json, "Shape");
    // A missing "type" reaches enumFromExactName as none and produces the same none result as an
    // unknown name.
    const auto kind =
        enumFromExactName<OutlinedShapeKind>(textField(*json, "type"), outlinedShapeNames);
    if (!kind) {
        return std::nullopt;
    }
    OutlinedBorder shape;
    shape.kind = *kind;
    // Stadium and circle take their outline from the box, so no radius is read for them and the
    // default BorderRadius stays in place.
    if (*kind != OutlinedShapeKind::stadium && *kind != OutlinedShapeKind::circle) {
        // The dereference relies on the BorderRadius{} fallback being returned when "radius" is
        // absent.
        shape.radius = *borderRadiusFromJson(jsonField(*json, "radius"), BorderRadius{});
    }
    return shape;
}

// Uses snake_case keys, unlike the short keys of the border side. A missing field gives black, a
// zero offset or zero blur and spread.
std::optional<BoxShadow> boxShadowFromJson(const ColorSchemeLookup* theme,
                                           std::optional<JsonValue> json) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    requireJsonObject(*json, "Box shadow");
    BoxShadow shadow;
    shadow.color = *colorFromJson(theme, jsonField(*json, "color"), QColor(Qt::black));
    shadow.offset = offsetFromJson(jsonField(*json, "offset")).value_or(Offset{});
    shadow.blurRadius = numberField(*json, "blur_radius", 0);
    shadow.spreadRadius = numberField(*json, "spread_radius", 0);
    // Read only when the key is present. Without it the shadow keeps BlurStyle::normal.
    if (const auto style = textField(*json, "blur_style")) {
        // Exact lower-case names; any other text is a mistake of the author, not a default.
        const auto known = enumFromExactName<BlurStyle>(*style, blurStyleNames);
        if (!known) {
            throw ControlBuildError(QStringLiteral("Unknown blur_style: ") + *style);
        }
        shadow.blurStyle = *known;
    }
    return shadow;
}

// Accepts three shapes: absent gives an empty list, a single object gives a list of one, and an
// array gives one shadow per item.
std::vector<BoxShadow> boxShadowsFromJson(const ColorSchemeLookup* theme,
                                          std::optional<JsonValue> json) {
    std::vector<BoxShadow> shadows;
    if (isJsonAbsent(json)) {
        return shadows;
    }
    if (!isJsonArray(*json)) {
        // json is known to be present here, so boxShadowFromJson either returns a value or throws
        // on a non-object. The dereference cannot see none.
        shadows.push_back(*boxShadowFromJson(theme, json));
        return shadows;
    }
    // Items that boxShadowFromJson reads as absent are skipped. Any other non-object item still
    // fails the build.
    for (const JsonValue item : jsonArray(*json)) {
        if (const auto shadow = boxShadowFromJson(theme, item)) {
            shadows.push_back(*shadow);
        }
    }
    return shadows;
}

// Strict reader. A value that is not a list throws, and so does any item that resolves to no
// color, with the item's text in the message. This differs from the lenient stops reader below.
std::vector<QColor> gradientColorsFromJson(const ColorSchemeLookup* theme,
                                           std::optional<JsonValue> json) {
    std::vector<QColor> colors;
    if (isJsonAbsent(json)) {
        return colors;
    }
    if (!isJsonArray(*json)) {
        throw ControlBuildError(QStringLiteral("Gradient colors must be a JSON list"));
    }
    for (const JsonValue item : jsonArray(*json)) {
        // No fallback is passed, so an unknown palette or role name comes back as none and reaches
        // the throw.
        const std::optional<QColor> color = colorFromJson(theme, item);
        if (!color) {
            throw ControlBuildError(QStringLiteral("Gradient color names no color: ") +
                                    jsonToText(item));
        }
        colors.push_back(*color);
    }
    return colors;
}

// Lenient reader. A value that is not a list gives no stops, and items for which parseDouble
// yields none are dropped. The result can therefore have a different length from the colors list.
std::vector<double> gradientStopsFromJson(std::optional<JsonValue> json) {
    std::vector<double> stops;
    if (isJsonAbsent(json) || !isJsonArray(*json)) {
        return stops;
    }
    for (const JsonValue item : jsonArray(*json)) {
        if (const auto stop = parseDouble(item)) {
            stops.push_back(*stop);
        }
    }
    return stops;
}

// Reads the fields that every gradient kind has in common. The stops are read under stopsKey,
// which gradientFromJson passes as "stops". The tile mode defaults to clamp, so that dereference
// always has a value.
std::optional<Gradient> gradientShaderFromJson(const ColorSchemeLookup* theme, JsonValue json,
                                               std::string_view stopsKey) {
    const auto kind = enumFromExactName<GradientKind>(textField(json, "type"), gradientKindNames);
    if (!kind) {
        return std::nullopt;
    }
    Gradient gradient;
    gradient.kind = *kind;
    gradient.colors = gradientColorsFromJson(theme, jsonField(json, "colors"));
    gradient.stops = gradientStopsFromJson(jsonField(json, stopsKey));
    gradient.tileMode = *parseTileMode(textField(json, "tile_mode"), TileMode::clamp);
    return gradient;
}

std::optional<Gradient> gradientFromJson(const ColorSchemeLookup* theme,
                                         std::optional<JsonValue> json) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    requireJsonObject(*json, "Gradient");
    // An unknown or missing type ends here as none, before any field specific to a kind is read.
    std::optional<Gradient> shader = gradientShaderFromJson(theme, *json, "stops");
    if (!shader) {
        return std::nullopt;
    }
    // A reference into the optional, so the assignments below land in the value that is returned.
    Gradient& gradient = *shader;
    // Stays none when "rotation" is absent, since no fallback is given.
    gradient.rotation = parseDouble(jsonField(*json, "rotation"));
    // Only the fields of the chosen kind are read. The fields of the other kinds keep the defaults
    // set in Gradient.
    switch (gradient.kind) {
        case GradientKind::linear:
            gradient.begin = *alignmentFromJson(jsonField(*json, "begin"), Alignment{-1, 0});
            gradient.end = *alignmentFromJson(jsonField(*json, "end"), Alignment{1, 0});
            break;
        case GradientKind::radial:
            gradient.center = *alignmentFromJson(jsonField(*json, "center"), Alignment{});
            gradient.radius = numberField(*json, "radius", 0.5);
            // Has no fallback, so focal remains none unless "focal" is given.
            gradient.focal = alignmentFromJson(jsonField(*json, "focal"));
            gradient.focalRadius = numberField(*json, "focal_radius", 0);
            break;
        case GradientKind::sweep:
            gradient.center = *alignmentFromJson(jsonField(*json, "center"), Alignment{});
            gradient.startAngle = numberField(*json, "start_angle", 0);
            gradient.endAngle = numberField(*json, "end_angle", 0);
            break;
    }
    return shader;
}

// Both "color" and "blend_mode" must resolve. If either is missing or unreadable, the result is
// none with no error, and the default blend mode in ColorFilter is never used here.
std::optional<ColorFilter> colorFilterFromJson(std::optional<JsonValue> json,
                                               const ColorSchemeLookup* theme) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    requireJsonObject(*json, "Color filter");
    const auto color = colorFromJson(theme, jsonField(*json, "color"));
    const auto blendMode = parseBlendMode(textField(*json, "blend_mode"));
    if (!color || !blendMode) {
        return std::nullopt;
    }
    return ColorFilter{*color, *blendMode};
}

// Accepts a number for the same sigma on both axes, a list of [x] or [x, y], or an object with
// sigma_x, sigma_y and tile_mode. Only the object form can carry a tile mode.
std::optional<BlurFilter> blurImageFilterFromJson(std::optional<JsonValue> json) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    if (isJsonNumber(*json)) {
        // A value of 2 gives sigmaX = sigmaY = 2.
        const double sigma = *parseDouble(*json, 0.0);
        return BlurFilter{sigma, sigma, std::nullopt};
    }
    if (isJsonArray(*json)) {
        const auto list = jsonArray(*json);
        // An empty list reads as no blur, not as zero sigmas.
        if (list.size() == 0) {
            return std::nullopt;
        }
        // The size check makes value_unsafe on the elements read here valid. An element that is
        // not numeric becomes 0 through the 0.0 fallback.
        const double x = *parseDouble(list.at(0).value_unsafe(), 0.0);
        // A lone element is used for both axes: [3] gives 3 and 3, while [3, 5] gives 3 and 5.
        const double y = list.size() > 1 ? *parseDouble(list.at(1).value_unsafe(), 0.0) : x;
        return BlurFilter{x, y, std::nullopt};
    }
    requireJsonObject(*json, "Blur");
    return BlurFilter{numberField(*json, "sigma_x", 0), numberField(*json, "sigma_y", 0),
                      parseTileMode(textField(*json, "tile_mode"))};
}

// Base64 bytes take priority over src. Decoding aborts on any invalid character, so input that is
// only partly bad is rejected as a whole, logged through debugPrint, and the src path is tried
// next.
std::optional<ImageSource> parseImageSource(const QString& src, const QString& srcBase64,
                                            const AssetLocation* page) {
    if (!srcBase64.trimmed().isEmpty()) {
        auto decoded = QByteArray::fromBase64Encoding(srcBase64.trimmed().toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        if (decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok) {
            return ImageSource(std::move(decoded.decoded));
        }
        debugPrint(QStringLiteral("parseImageSource failed decoding srcBase64"));
    }
    const QString trimmedSrc = src.trimmed();
    // Without a page, src cannot be resolved, so a non-empty src still gives none.
    if (trimmedSrc.isEmpty() || !page) {
        return std::nullopt;
    }
    // Resolves src against the page's pageUri and assetsDir through getAssetSrc.
    return ImageSource(getAssetSrc(trimmedSrc, page->pageUri, page->assetsDir));
}

std::optional<DecorationImage> decorationImageFromJson(const ColorSchemeLookup* theme,
                                                       std::optional<JsonValue> json,
                                                       const AssetLocation* page) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    requireJsonObject(*json, "Decoration image");
    // A missing key becomes an empty string, which parseImageSource treats as no source.
    const auto source = parseImageSource(textField(*json, "src").value_or(QString()),
                                         textField(*json, "src_base64").value_or(QString()), page);
    // Without a usable source the whole image is none, and every other field is dropped with no
    // error.
    if (!source) {
        return std::nullopt;
    }
    DecorationImage image{*source};
    image.colorFilter = colorFilterFromJson(jsonField(*json, "color_filter"), theme);
    image.fit = parseBoxFit(textField(*json, "fit"));
    image.alignment = *alignmentFromJson(jsonField(*json, "alignment"), Alignment{});
    image.repeat = parseImageRepeat(textField(*json, "repeat"));
    // Booleans default to false, and scale and opacity default to 1.0. These values match the
    // defaults in the DecorationImage struct.
    image.matchTextDirection = *parseBool(jsonField(*json, "match_text_direction"), false);
    image.scale = numberField(*json, "scale", 1.0);
    image.opacity = numberField(*json, "opacity", 1.0);
    image.filterQuality = parseFilterQuality(textField(*json, "filter_quality"));
    image.invertColors = *parseBool(jsonField(*json, "invert_colors"), false);
    image.antiAlias = *parseBool(jsonField(*json, "anti_alias"), false);
    return image;
}

// Builds a full decoration by delegating each key to its own reader. Each part stays none or empty
// when its key is absent.
std::optional<BoxDecoration> boxDecorationFromJson(const ColorSchemeLookup* theme,
                                                   std::optional<JsonValue> json,
                                                   const AssetLocation* page) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    requireJsonObject(*json, "Box decoration");
    BoxDecoration decoration;
    decoration.color = colorFromJson(theme, jsonField(*json, "color"));
    decoration.gradient = gradientFromJson(theme, jsonField(*json, "gradient"));
    decoration.image = decorationImageFromJson(theme, jsonField(*json, "image"), page);
    // No default side color is passed here, so border sides without "c" fall back to black.
    decoration.border = borderFromJson(theme, jsonField(*json, "border"));
    decoration.borderRadius = borderRadiusFromJson(jsonField(*json, "border_radius"));
    decoration.shadows = boxShadowsFromJson(theme, jsonField(*json, "shadow"));
    decoration.blendMode = parseBlendMode(textField(*json, "blend_mode"));
    decoration.shape = *parseBoxShape(textField(*json, "shape"), BoxShape::rectangle);
    // A circle takes its shape from the box, so any border_radius that was given is discarded.
    if (decoration.shape == BoxShape::circle) {
        decoration.borderRadius.reset();
    }
    // A blend mode applies only when there is a color or a gradient. A blend_mode given with only
    // an image or a border is dropped.
    if (!decoration.color && !decoration.gradient) {
        decoration.blendMode.reset();
    }
    return decoration;
}

// Applies the same circle and blend-mode rules as boxDecorationFromJson. A missing shape becomes
// rectangle and missing shadows become an empty list.
std::optional<BoxDecoration> boxDecorationFromDetails(
    std::optional<BlendMode> blendMode, std::optional<Border> border,
    std::optional<BorderRadius> borderRadius, std::optional<std::vector<BoxShadow>> shadows,
    std::optional<QColor> color, std::optional<Gradient> gradient,
    std::optional<DecorationImage> image, std::optional<BoxShape> shape) {
    // If any one part is present, a decoration is returned. For example, a blendMode alone yields
    // a decoration whose blend mode is then dropped, leaving every part empty.
    if (!blendMode && !border && !borderRadius && !shadows && !color && !gradient && !image &&
        !shape) {
        return std::nullopt;
    }
    BoxDecoration decoration;
    decoration.color = color;
    decoration.gradient = gradient;
    decoration.image = image;
    decoration.border = border;
    decoration.shape = shape.value_or(BoxShape::rectangle);
    decoration.borderRadius = decoration.shape == BoxShape::circle ? std::nullopt : borderRadius;
    decoration.shadows = shadows.value_or(std::vector<BoxShadow>{});
    decoration.blendMode = (color || gradient) ? blendMode : std::nullopt;
    return decoration;
}

// No default color is passed, so a side without "c" is black.
std::optional<BorderSide> parseBorderSide(const ColorSchemeLookup* theme,
                                          const std::optional<QString>& text) {
    return readAttributeJson<BorderSide>(
        text, [theme](JsonValue root) { return borderSideFromJson(theme, root); });
}

std::optional<Border> parseBorder(const ColorSchemeLookup* theme,
                                  const std::optional<QString>& text,
                                  std::optional<QColor> defaultSideColor) {
    // Capturing by reference is sound because readAttributeJson calls the lambda before this
    // function returns.
    return readAttributeJson<Border>(
        text, [&](JsonValue root) { return borderFromJson(theme, root, defaultSideColor); });
}

std::optional<OutlinedBorder> parseOutlinedBorder(const std::optional<QString>& text) {
    return readAttributeJson<OutlinedBorder>(
        text, [](JsonValue root) { return outlinedBorderFromJson(root); });
}

std::optional<std::vector<BoxShadow>> parseBoxShadow(
    const ColorSchemeLookup* theme, const std::optional<QString>& text,
    std::optional<std::vector<BoxShadow>> fallback) {
    // The vector is wrapped in an optional to match the result type of the other readers. fallback
    // is passed through to readAttributeJson.
    return readAttributeJson<std::vector<BoxShadow>>(
        text, [theme](JsonValue root) { return std::optional(boxShadowsFromJson(theme, root)); },
        fallback);
}

std::optional<Gradient> parseGradient(const ColorSchemeLookup* theme,
                                      const std::optional<QString>& text) {
    return readAttributeJson<Gradient>(
        text, [theme](JsonValue root) { return gradientFromJson(theme, root); });
}

std::optional<BoxDecoration> parseBoxDecoration(const ColorSchemeLookup* theme,
                                                const std::optional<QString>& text,
                                                const AssetLocation* page) {
    return readAttributeJson<BoxDecoration>(
        text, [&](JsonValue root) { return boxDecorationFromJson(theme, root, page); });
}

std::optional<DecorationImage> parseDecorationImage(const ColorSchemeLookup* theme,
                                                    const std::optional<QString>& text,
                                                    const AssetLocation* page) {
    return readAttributeJson<DecorationImage>(
        text, [&](JsonValue root) { return decorationImageFromJson(theme, root, page); });
}

std::optional<ColorFilter> parseColorFilter(const std::optional<QString>& text,
                                            const ColorSchemeLookup* theme) {
    return readAttributeJson<ColorFilter>(
        text, [theme](JsonValue root) { return colorFilterFromJson(root, theme); });
}

std::optional<BlurFilter> parseBlur(const std::optional<QString>& text) {
    return readAttributeJson<BlurFilter>(
        text, [](JsonValue root) { return blurImageFilterFromJson(root); });
}

// The Control overloads only read the named attribute with attrString and forward it to the text
// readers above.
std::optional<BorderSide> parseBorderSide(const ColorSchemeLookup* theme, const Control& control,
                                          const QString& attributeName) {
    return parseBorderSide(theme, control.attrString(attributeName));
}

std::optional<Border> parseBorder(const ColorSchemeLookup* theme, const Control& control,
                                  std::optional<QColor> defaultSideColor) {
    // Always reads the attribute named "border", since this overload takes no attribute name.
    return parseBorder(theme, control.attrString(QStringLiteral("border")), defaultSideColor);
}

std::optional<OutlinedBorder> parseOutlinedBorder(const Control& control,
                                                  const QString& attributeName) {
    return parseOutlinedBorder(control.attrString(attributeName));
}

std::optional<std::vector<BoxShadow>> parseBoxShadow(
    const ColorSchemeLookup* theme, const Control& control, const QString& attributeName,
    std::optional<std::vector<BoxShadow>> fallback) {
    return parseBoxShadow(theme, control.attrString(attributeName), fallback);
}

std::optional<Gradient> parseGradient(const ColorSchemeLookup* theme, const Control& control,
                                      const QString& attributeName) {
    return parseGradient(theme, control.attrString(attributeName));
}

std::optional<BoxDecoration> parseBoxDecoration(const ColorSchemeLookup* theme,
                                                const Control& control,
                                                const QString& attributeName,
                                                const AssetLocation* page) {
    return parseBoxDecoration(theme, control.attrString(attributeName), page);
}

std::optional<DecorationImage> parseDecorationImage(const ColorSchemeLookup* theme,
                                                    const Control& control,
                                                    const AssetLocation* page) {
    // Always reads the attribute named "image", since this overload takes no attribute name.
    return parseDecorationImage(theme, control.attrString(QStringLiteral("image")), page);
}

// Keeps the argument order of the text overload: the attribute name first and the theme last.
std::optional<ColorFilter> parseColorFilter(const Control& control, const QString& attributeName,
                                            const ColorSchemeLookup* theme) {
    return parseColorFilter(control.attrString(attributeName), theme);
}

std::optional<BlurFilter> parseBlur(const Control& control, const QString& attributeName) {
    return parseBlur(control.attrString(attributeName));
}
