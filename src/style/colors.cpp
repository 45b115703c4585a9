/*
 * Turns color text from control attributes or JSON into QColor. Text is either "#" or "0x"
 * followed by hex digits, or a name resolved against the theme's roles and then several fixed
 * color tables, optionally followed by ",opacity". Malformed hex throws ControlBuildError, while
 * an unknown name or empty text yields no color, letting parseColor and colorFromJson return their
 * fallback. The widget-state variants decode the attribute as JSON and parse each state's value
 * the same way.
 */
#include "style/colors.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "base/control.h"
#include "base/control_build_error.h"
#include "style/color_palettes.h"

namespace {

// Keys are lowercase, matching the lowercased letters of a name; background, onbackground and
// surfacevariant are aliases of other roles.
const QHash<QString, ColorRole>& themeColorNames() {
    static const QHash<QString, ColorRole> table = {
        {"primary", ColorRole::primary},
        {"onprimary", ColorRole::onPrimary},
        {"primarycontainer", ColorRole::primaryContainer},
        {"onprimarycontainer", ColorRole::onPrimaryContainer},
        {"secondary", ColorRole::secondary},
        {"onsecondary", ColorRole::onSecondary},
        {"secondarycontainer", ColorRole::secondaryContainer},
        {"onsecondarycontainer", ColorRole::onSecondaryContainer},
        {"tertiary", ColorRole::tertiary},
        {"ontertiary", ColorRole::onTertiary},
        {"tertiarycontainer", ColorRole::tertiaryContainer},
        {"ontertiarycontainer", ColorRole::onTertiaryContainer},
        {"error", ColorRole::error},
        {"onerror", ColorRole::onError},
        {"errorcontainer", ColorRole::errorContainer},
        {"onerrorcontainer", ColorRole::onErrorContainer},
        {"outline", ColorRole::outline},
        {"outlinevariant", ColorRole::outlineVariant},
        {"background", ColorRole::surface},
        {"surface", ColorRole::surface},
        {"onbackground", ColorRole::onSurface},
        {"onsurface", ColorRole::onSurface},
        {"surfacevariant", ColorRole::surfaceContainerHighest},
        {"surfacecontainerhighest", ColorRole::surfaceContainerHighest},
        {"onsurfacevariant", ColorRole::onSurfaceVariant},
        {"surfacetint", ColorRole::surfaceTint},
        {"inversesurface", ColorRole::inverseSurface},
        {"oninversesurface", ColorRole::onInverseSurface},
        {"inverseprimary", ColorRole::inversePrimary},
        {"shadow", ColorRole::shadow},
        {"scrim", ColorRole::scrim},
    };
    return table;
}

// "#"/"0x" digits: six digits are opaque; the rest is one number whose low 32 bits are ARGB.
QColor colorFromHexDigits(const QString& digits) {
    // Example: "336699" becomes "ff336699", opaque; "80336699" keeps alpha 0x80; nine or more
    // digits keep only their low 32 bits.
    const QString full = digits.size() == 6 ? QStringLiteral("ff") + digits : digits;
    bool ok = false;
    const qulonglong value = full.toULongLong(&ok, 16);
    // Every character must be a hex digit, so anything the number parse accepts beyond plain
    // digits is still rejected; empty digits, as from a lone "#", also throw.
    const bool onlyHexDigits =
        !full.isEmpty() && std::all_of(full.cbegin(), full.cend(), [](QChar c) {
            return c.isDigit() ||
                   (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
        });
    if (!ok || !onlyHexDigits) {
        throw ControlBuildError(QStringLiteral("Invalid hexadecimal color: ") + digits);
    }
    return QColor::fromRgba(QRgb(value & 0xFFFFFFFFu));
}

std::optional<QColor> namedColor(const ColorSchemeLookup* theme, const QString& base) {
    // Letters then optional digits, so "blue500" gives letters "blue" and shade 500; anything
    // else, such as a name with a hyphen, is no color.
    static const QRegularExpression pattern(QStringLiteral("^([a-zA-Z]+)([0-9]*)$"));
    const QRegularExpressionMatch match = pattern.match(base);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QString name = base.toLower();
    const QString letters = match.captured(1).toLower();
    bool shadeOk = false;
    qint64 shade = match.captured(2).toLongLong(&shadeOk);
    if (!shadeOk) {
        shade = 0;  // no digits, or too many to be any shade: the main color
    }
    // Theme roles match on the letters alone, so "primary700" still gives the primary role; they
    // are checked only when a theme is given and win over every table.
    if (theme) {
        const auto role = themeColorNames().constFind(letters);
        if (role != themeColorNames().cend()) {
            return theme->roleColor(*role);
        }
    }
    // Plain and Cupertino colors match the whole lowercased name, swatches and accents the letters
    // plus shade; Cupertino picks dark variants only with a dark theme.
    if (auto color = plainColor(name)) {
        return color;
    }
    if (auto color = materialSwatchColor(letters, shade)) {
        return color;
    }
    if (auto color = cupertinoSystemColor(name, theme && theme->isDark())) {
        return color;
    }
    return materialAccentColor(letters, shade);
}

// Alpha set to the fraction; a fraction out of range is clamped, one that is not a number
// counts as opaque like one that does not parse.
QColor withOpacity(QColor color, const QString& opacityText) {
    bool ok = false;
    double opacity = opacityText.toDouble(&ok);
    if (!ok || std::isnan(opacity)) {
        opacity = 1.0;
    }
    // Example: "0.5" gives 127.5, which lround rounds to 128; "2" clamps to 255.
    color.setAlpha(int(std::lround(std::clamp(opacity, 0.0, 1.0) * 255.0)));
    return color;
}

}  // namespace

std::optional<QColor> hexColorFromString(const ColorSchemeLookup* theme,
                                         const std::optional<QString>& text) {
    if (!text || text->isEmpty()) {
        return std::nullopt;
    }
    // Only the first two comma pieces matter: the color, then an opacity that replaces any alpha
    // the hex gave.
    const QStringList pieces = text->split(QLatin1Char(','));
    const QString& base = pieces.front();
    std::optional<QColor> color;
    if (base.startsWith(QLatin1Char('#'))) {
        color = colorFromHexDigits(base.mid(1));
    } else if (base.startsWith(QLatin1String("0x"))) {
        color = colorFromHexDigits(base.mid(2));
    } else {
        color = namedColor(theme, base);
    }
    if (color && pieces.size() >= 2) {
        color = withOpacity(*color, pieces[1]);
    }
    return color;
}

std::optional<QColor> parseColor(const ColorSchemeLookup* theme, const std::optional<QString>& text,
                                 std::optional<QColor> fallback) {
    std::optional<QColor> color = hexColorFromString(theme, text);
    // The fallback only covers text that parses to nothing; malformed hex throws before it is
    // reached.
    return color ? color : fallback;
}

std::optional<QColor> colorFromJson(const ColorSchemeLookup* theme, std::optional<JsonValue> json,
                                    std::optional<QColor> fallback) {
    // A missing or JSON null value yields the fallback without parsing.
    if (!json || isJsonNull(*json)) {
        return fallback;
    }
    return parseColor(theme, jsonToText(*json), fallback);
}

std::optional<WidgetStateProperty<QColor>> widgetStateColorFromJson(
    const ColorSchemeLookup* theme, std::optional<JsonValue> json, std::optional<QColor> fallback) {
    return parseWidgetStateProperty<QColor>(
        json, [theme](JsonValue value) { return colorFromJson(theme, value); }, fallback);
}

std::optional<WidgetStateProperty<QColor>> parseWidgetStateColorText(
    const ColorSchemeLookup* theme, const std::optional<QString>& attributeText) {
    if (!attributeText) {
        return std::nullopt;
    }
    // The attribute holds JSON describing per-state colors, not a plain color string.
    const auto document = decodeJsonText(*attributeText);
    return widgetStateColorFromJson(theme, document->root);
}

QColor darken(const QColor& color) {
    // Each RGB channel is scaled to 60% and rounded, so 200 becomes 120; alpha is kept.
    const auto scaled = [](int channel) { return int(std::lround(channel * 0.6)); };
    return QColor(scaled(color.red()), scaled(color.green()), scaled(color.blue()), color.alpha());
}

std::optional<WidgetStateProperty<QColor>> parseWidgetStateColor(const ColorSchemeLookup* theme,
                                                                 const Control& control,
                                                                 const QString& attributeName) {
    return parseWidgetStateColorText(theme, control.attrString(attributeName));
}

std::optional<QColor> parseColor(const Control& control, const QString& attributeName,
                                 const ColorSchemeLookup* theme, std::optional<QColor> fallback) {
    return parseColor(theme, control.attrString(attributeName), fallback);
}
