/*
 * Declares the value types that describe how a box is painted (border sides, outlined shapes,
 * shadows, gradients, color and blur filters, images and the combined box decoration) together
 * with their readers. The readers come in three layers: JSON readers that build the types from
 * parsed values, text readers that parse an attribute string and call a JSON reader, and Control
 * readers that fetch a named attribute and call a text reader. Each type is a plain value with
 * defaulted equality. Its field defaults are the values the JSON readers use when a key is absent.
 */
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "base/asset_source.h"
#include "base/json_value.h"
#include "style/color_scheme_lookup.h"
#include "style/enumerations.h"
#include "style/geometry.h"

class Control;

// One edge of a border. The JSON reader reads it from the short keys "c", "w" and "sa".
struct BorderSide {
    QColor color = Qt::black;
    double width = 1.0;
    double strokeAlign = -1.0;  // -1 inside, 0 centered, 1 outside the edge
    bool operator==(const BorderSide&) const = default;
};

// A missing side draws no border there.
struct Border {
    std::optional<BorderSide> top;
    std::optional<BorderSide> right;
    std::optional<BorderSide> bottom;
    std::optional<BorderSide> left;
    bool operator==(const Border&) const = default;

    // The same side all round.
    static Border all(const BorderSide& side) { return {side, side, side, side}; }
};

// Matched by exact name against the "type" field of the JSON shape.
enum class OutlinedShapeKind {
    roundedRectangle,
    stadium,
    circle,
    beveledRectangle,
    continuousRectangle,
};

// Stadium and circle take their outline from the box, so the reader leaves their radius at its
// default.
struct OutlinedBorder {
    OutlinedShapeKind kind = OutlinedShapeKind::roundedRectangle;
    BorderRadius radius;  // for the three rectangle kinds
    bool operator==(const OutlinedBorder&) const = default;
};

enum class BlurStyle { normal, solid, outer, inner };

// The defaults are the reader's values for missing keys: black, no offset, no blur or spread, and
// the normal style.
struct BoxShadow {
    QColor color = Qt::black;
    Offset offset;
    double blurRadius = 0;
    double spreadRadius = 0;
    BlurStyle blurStyle = BlurStyle::normal;
    bool operator==(const BoxShadow&) const = default;
};

enum class GradientKind { linear, radial, sweep };

// One struct covers every gradient kind. The reader fills only the fields of the chosen kind, and
// all other fields keep these defaults.
struct Gradient {
    GradientKind kind = GradientKind::linear;
    // Each entry must resolve to a color, or reading fails the build.
    std::vector<QColor> colors;
    std::vector<double> stops;  // empty: evenly spread
    TileMode tileMode = TileMode::clamp;
    std::optional<double> rotation;  // radians about the center of the painted box
    // linear
    Alignment begin{-1, 0};
    // begin and end are used only by linear gradients.
    Alignment end{1, 0};
    // radial and sweep
    Alignment center;
    // radius, focal and focalRadius are used only by radial gradients.
    double radius = 0.5;
    // Stays none unless the JSON gives "focal".
    std::optional<Alignment> focal;
    double focalRadius = 0;
    // startAngle and endAngle are used only by sweep gradients, and both default to 0.
    double startAngle = 0;
    double endAngle = 0;
    bool operator==(const Gradient&) const = default;
};

// The reader returns a filter only when both the color and the blend mode resolve, so the default
// blend mode here is never used by it.
struct ColorFilter {
    QColor color;
    BlendMode blendMode = BlendMode::srcOver;
    bool operator==(const ColorFilter&) const = default;
};

// Sigmas are per axis. tileMode is set only when the blur was given as a JSON object.
struct BlurFilter {
    double sigmaX = 0;
    double sigmaY = 0;
    std::optional<TileMode> tileMode;
    bool operator==(const BlurFilter&) const = default;
};

// Image bytes decoded from base64, or a resolved file or network source.
using ImageSource = std::variant<QByteArray, AssetSrc>;

// Built by the reader only after a source resolves. An image without a source is none as a whole.
struct DecorationImage {
    ImageSource source;
    std::optional<ColorFilter> colorFilter;
    std::optional<BoxFit> fit;
    Alignment alignment;
    ImageRepeat repeat = ImageRepeat::noRepeat;
    bool matchTextDirection = false;
    double scale = 1.0;
    double opacity = 1.0;
    FilterQuality filterQuality = FilterQuality::medium;
    bool invertColors = false;
    bool antiAlias = false;
    bool operator==(const DecorationImage&) const = default;
};

// Built either from one JSON object or from separate parts through boxDecorationFromDetails. Both
// paths drop borderRadius for a circle and blendMode when there is neither color nor gradient.
struct BoxDecoration {
    std::optional<QColor> color;
    std::optional<Gradient> gradient;
    std::optional<DecorationImage> image;
    std::optional<Border> border;
    std::optional<BorderRadius> borderRadius;  // dropped for a circle
    // An empty list draws no shadow.
    std::vector<BoxShadow> shadows;
    std::optional<BlendMode> blendMode;  // dropped without color and gradient
    BoxShape shape = BoxShape::rectangle;
    bool operator==(const BoxDecoration&) const = default;
};

// JSON readers; `theme` resolves color role names and may be null. None gives none (or the
// fallback); a value of the wrong kind fails the control's build.
std::optional<BorderSide> borderSideFromJson(const ColorSchemeLookup* theme,
                                             std::optional<JsonValue> json,
                                             std::optional<QColor> defaultColor = std::nullopt);
// defaultSideColor applies to every side whose JSON lacks "c".
std::optional<Border> borderFromJson(const ColorSchemeLookup* theme, std::optional<JsonValue> json,
                                     std::optional<QColor> defaultSideColor = std::nullopt);
// An unknown or missing type gives none, not a build error.
std::optional<OutlinedBorder> outlinedBorderFromJson(std::optional<JsonValue> json);
std::optional<BoxShadow> boxShadowFromJson(const ColorSchemeLookup* theme,
                                           std::optional<JsonValue> json);
// A list of shadows or one shadow object.
std::vector<BoxShadow> boxShadowsFromJson(const ColorSchemeLookup* theme,
                                          std::optional<JsonValue> json);
// An unknown type gives none. Colors are read strictly, while stops are read leniently.
std::optional<Gradient> gradientFromJson(const ColorSchemeLookup* theme,
                                         std::optional<JsonValue> json);
// Takes the JSON first and the theme second, unlike the other readers here. Gives none unless both
// the color and the blend mode resolve.
std::optional<ColorFilter> colorFilterFromJson(std::optional<JsonValue> json,
                                               const ColorSchemeLookup* theme);
// Accepts a number, a list of one or two numbers, or an object.
std::optional<BlurFilter> blurImageFilterFromJson(std::optional<JsonValue> json);
// With a null page, only a source given as base64 can resolve.
std::optional<DecorationImage> decorationImageFromJson(const ColorSchemeLookup* theme,
                                                       std::optional<JsonValue> json,
                                                       const AssetLocation* page);
std::optional<BoxDecoration> boxDecorationFromJson(const ColorSchemeLookup* theme,
                                                   std::optional<JsonValue> json,
                                                   const AssetLocation* page);

// The source of an image: base64 bytes when they decode, else `src` resolved against the page
// (ignored without page arguments). None without any usable source.
std::optional<ImageSource> parseImageSource(const QString& src, const QString& srcBase64,
                                            const AssetLocation* page);

// A decoration from parts already read; none when every part is none.
std::optional<BoxDecoration> boxDecorationFromDetails(
    std::optional<BlendMode> blendMode, std::optional<Border> border,
    std::optional<BorderRadius> borderRadius, std::optional<std::vector<BoxShadow>> shadows,
    std::optional<QColor> color, std::optional<Gradient> gradient,
    std::optional<DecorationImage> image, std::optional<BoxShape> shape);

// Attribute readers over the attribute's text (none or the fallback when it is absent).
std::optional<BorderSide> parseBorderSide(const ColorSchemeLookup* theme,
                                          const std::optional<QString>& text);
// defaultSideColor is passed on to every side.
std::optional<Border> parseBorder(const ColorSchemeLookup* theme,
                                  const std::optional<QString>& text,
                                  std::optional<QColor> defaultSideColor = std::nullopt);
std::optional<OutlinedBorder> parseOutlinedBorder(const std::optional<QString>& text);
// fallback is passed on to readAttributeJson along with the attribute text.
std::optional<std::vector<BoxShadow>> parseBoxShadow(
    const ColorSchemeLookup* theme, const std::optional<QString>& text,
    std::optional<std::vector<BoxShadow>> fallback = std::nullopt);
std::optional<Gradient> parseGradient(const ColorSchemeLookup* theme,
                                      const std::optional<QString>& text);
std::optional<BoxDecoration> parseBoxDecoration(const ColorSchemeLookup* theme,
                                                const std::optional<QString>& text,
                                                const AssetLocation* page);
std::optional<DecorationImage> parseDecorationImage(const ColorSchemeLookup* theme,
                                                    const std::optional<QString>& text,
                                                    const AssetLocation* page);
std::optional<ColorFilter> parseColorFilter(const std::optional<QString>& text,
                                            const ColorSchemeLookup* theme);
std::optional<BlurFilter> parseBlur(const std::optional<QString>& text);

// Control attribute readers: the attribute's value read as above.
std::optional<BorderSide> parseBorderSide(const ColorSchemeLookup* theme, const Control& control,
                                          const QString& attributeName);
// Reads the attribute named "border". No attribute name is taken.
std::optional<Border> parseBorder(const ColorSchemeLookup* theme, const Control& control,
                                  std::optional<QColor> defaultSideColor = std::nullopt);
std::optional<OutlinedBorder> parseOutlinedBorder(const Control& control,
                                                  const QString& attributeName);
std::optional<std::vector<BoxShadow>> parseBoxShadow(
    const ColorSchemeLookup* theme, const Control& control, const QString& attributeName,
    std::optional<std::vector<BoxShadow>> fallback = std::nullopt);
std::optional<Gradient> parseGradient(const ColorSchemeLookup* theme, const Control& control,
                                      const QString& attributeName);
std::optional<BoxDecoration> parseBoxDecoration(const ColorSchemeLookup* theme,
                                                const Control& control,
                                                const QString& attributeName,
                                                const AssetLocation* page);
// Reads the attribute named "image". No attribute name is taken.
std::optional<DecorationImage> parseDecorationImage(const ColorSchemeLookup* theme,
                                                    const Control& control,
                                                    const AssetLocation* page);
// Takes the attribute name before the theme, matching the text overload above.
std::optional<ColorFilter> parseColorFilter(const Control& control, const QString& attributeName,
                                            const ColorSchemeLookup* theme);
std::optional<BlurFilter> parseBlur(const Control& control, const QString& attributeName);
