#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <variant>

#include "style/brightness.h"
#include "style/color_scheme_lookup.h"
#include "style/geometry.h"
#include "base/json_value.h"

class Control;

// Status bar and system navigation bar appearance.
struct SystemOverlayStyle {
    std::optional<QColor> statusBarColor;
    std::optional<QColor> systemNavigationBarColor;
    std::optional<QColor> systemNavigationBarDividerColor;
    std::optional<bool> enforceSystemStatusBarContrast;
    std::optional<bool> enforceSystemNavigationBarContrast;
    std::optional<Brightness> statusBarBrightness;
    std::optional<Brightness> statusBarIconBrightness;
    std::optional<Brightness> systemNavigationBarIconBrightness;
    bool operator==(const SystemOverlayStyle&) const = default;
};

enum class FloatingActionButtonLocationName {
    centerDocked,
    centerFloat,
    centerTop,
    endContained,
    endDocked,
    endFloat,
    endTop,
    miniCenterDocked,
    miniCenterFloat,
    miniCenterTop,
    miniEndFloat,
    miniEndTop,
    miniStartDocked,
    miniStartFloat,
    miniStartTop,
    startDocked,
    startFloat,
    startTop,
};

// The button's top-left corner at (page width - x, page height - y).
struct CustomFloatingActionButtonLocation {
    Offset fromBottomRight;
    bool operator==(const CustomFloatingActionButtonLocation&) const = default;
};

using FloatingActionButtonLocation =
    std::variant<FloatingActionButtonLocationName, CustomFloatingActionButtonLocation>;

// "dark" or "light" in any letter case; anything else the fallback.
std::optional<Brightness> parseBrightness(const std::optional<QString>& text,
                                          std::optional<Brightness> fallback = std::nullopt);

// Icon brightnesses default to the opposite of `brightness` (none without one).
std::optional<SystemOverlayStyle> overlayStyleFromJson(const ColorSchemeLookup* theme,
                                                       std::optional<JsonValue> json,
                                                       std::optional<Brightness> brightness);

// Reads "floatingActionButtonLocation": an offset, or a location name (a text that is not JSON
// is taken as a name); anything else the fallback.
std::optional<FloatingActionButtonLocation> parseFloatingActionButtonLocation(
    const std::optional<QString>& text,
    std::optional<FloatingActionButtonLocation> fallback = std::nullopt);
std::optional<FloatingActionButtonLocation> parseFloatingActionButtonLocation(
    const Control& control, std::optional<FloatingActionButtonLocation> fallback = std::nullopt);
