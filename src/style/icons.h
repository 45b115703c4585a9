#pragma once

#include <QString>
#include <optional>

#include "base/json_value.h"
#include "style/icon_tables.h"
#include "style/widget_state.h"

class Control;

// One glyph of one of the shipped icon fonts.
struct IconGlyph {
    IconFont font = IconFont::materialFilled;
    char32_t codePoint = 0;
    bool operator==(const IconGlyph&) const = default;
};

// The glyph of an icon name in any letter case: the Material table first, then the iOS one.
std::optional<IconGlyph> parseIcon(const std::optional<QString>& name);

// Per-state icon; each value an icon name.
std::optional<WidgetStateProperty<IconGlyph>> widgetStateIconFromJson(
    std::optional<JsonValue> json);
std::optional<WidgetStateProperty<IconGlyph>> parseWidgetStateIcon(const Control& control,
                                                                   const QString& attributeName);

// The font file of a set, as a Qt resource path.
QString iconFontResource(IconFont font);

// Registers the shipped icon fonts once and gives the family under which Qt knows the font of
// a set (empty when the font could not be registered).
QString iconFontFamily(IconFont font);
