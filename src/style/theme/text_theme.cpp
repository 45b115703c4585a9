#include "style/theme/text_theme.h"

namespace {

// Size, line height in logical pixels, letter spacing and weight of one step of a type scale.
struct ScaleStep {
    double size;
    double lineHeight;  // 0: the font's own
    double letterSpacing;
    int weight;
};

constexpr ScaleStep kMaterial3[kTextThemeRoleCount] = {
    {57, 64, -0.25, 400}, {45, 52, 0, 400},    {36, 44, 0, 400},    // display
    {32, 40, 0, 400},     {28, 36, 0, 400},    {24, 32, 0, 400},    // headline
    {22, 28, 0, 400},     {16, 24, 0.15, 500}, {14, 20, 0.1, 500},  // title
    {14, 20, 0.1, 500},   {12, 16, 0.5, 500},  {11, 16, 0.5, 500},  // label
    {16, 24, 0.5, 400},   {14, 20, 0.25, 400}, {12, 16, 0.4, 400},  // body
};

constexpr ScaleStep kMaterial2[kTextThemeRoleCount] = {
    {96, 0, -1.5, 300}, {60, 0, -0.5, 300}, {48, 0, 0, 400},    // display
    {40, 0, 0.25, 400}, {34, 0, 0.25, 400}, {24, 0, 0, 400},    // headline
    {20, 0, 0.15, 500}, {16, 0, 0.15, 400}, {14, 0, 0.1, 500},  // title
    {14, 0, 1.25, 500}, {12, 0, 1.5, 400},  {10, 0, 1.5, 400},  // label
    {16, 0, 0.5, 400},  {14, 0, 0.25, 400}, {12, 0, 0.4, 400},  // body
};

// Material 2 text colors on a light background, as opacities of black: the large display styles
// are secondary text (54 %), the rest primary text (87 %) or full black.
constexpr double kMaterial2Opacity[kTextThemeRoleCount] = {
    0.54, 0.54, 0.54, 0.54, 0.54, 0.87, 0.87, 0.87, 1.0, 0.87, 1.0, 1.0, 0.87, 0.87, 0.54,
};

constexpr std::string_view kKeys[kTextThemeRoleCount] = {
    "display_large",  "display_medium", "display_small", "headline_large", "headline_medium",
    "headline_small", "title_large",    "title_medium",  "title_small",    "label_large",
    "label_medium",   "label_small",    "body_large",    "body_medium",    "body_small",
};

TextStyle styleOf(const ScaleStep& step, const QString& family, QColor color) {
    TextStyle style;
    style.fontFamily = family;
    style.size = step.size;
    if (step.lineHeight > 0) {
        style.height = step.lineHeight / step.size;
    }
    style.letterSpacing = step.letterSpacing;
    style.weight = step.weight;
    style.baseline = TextBaseline::alphabetic;
    style.color = color;
    return style;
}

}  // namespace

TextTheme material3TextTheme(const QString& family, QColor color) {
    TextTheme theme;
    for (size_t i = 0; i < kTextThemeRoleCount; ++i) {
        theme.styles[i] = styleOf(kMaterial3[i], family, color);
    }
    return theme;
}

TextTheme material2TextTheme(const QString& family, Brightness background) {
    TextTheme theme;
    for (size_t i = 0; i < kTextThemeRoleCount; ++i) {
        // On dark backgrounds secondary text is white at 70 %, everything else plain white.
        const QColor color =
            background == Brightness::light
                ? QColor::fromRgbF(0, 0, 0, float(kMaterial2Opacity[i]))
                : QColor::fromRgbF(1, 1, 1, kMaterial2Opacity[i] < 0.6 ? 0.7f : 1.0f);
        theme.styles[i] = styleOf(kMaterial2[i], family, color);
    }
    return theme;
}

std::string_view textThemeRoleKey(TextThemeRole role) {
    return kKeys[size_t(role)];
}
