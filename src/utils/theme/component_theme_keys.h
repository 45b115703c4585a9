#pragma once

#include <span>
#include <string_view>

#include "utils/theme/component_theme.h"

// How the value of a component theme key is read.
enum class ThemeValueKind {
    color,
    stateColor,
    textStyle,
    stateTextStyle,
    shape,
    stateShape,
    insets,
    stateInsets,
    constraints,
    borderSide,
    stateBorderSide,
    alignment,
    offset,
    size,
    stateSize,
    duration,
    number,
    stateNumber,
    boolean,
    stateBool,
    cursor,
    stateCursor,
    icon,
    stateIcon,
    density,
    shadows,
    decoration,
    buttonStyle,
    menuStyle,
    borderRadius,
    clip,
    strokeCap,
    textAlign,
    dismissDirection,
    mainAxisAlignment,
    sliderInteraction,
    popupMenuPosition,
    snackBarBehavior,
    labelBehavior,
    textCapitalization,
    brightness,
    notchShape,     // "circular" or "auto", exact spelling
    railLabelType,  // "none", "selected" or "all", exact spelling
    triggerMode,    // "manual", "longPress" or "tap", any case
    locale,         // kept as its text
    colorScheme,    // a color scheme object merged into the theme's scheme
    derived,        // not read from JSON; set by the component's own rule
};

struct ThemeKeySpec {
    std::string_view key;
    ThemeValueKind kind;
};

// The keys that a kind of component theme reads, with their kinds.
std::span<const ThemeKeySpec> componentThemeKeys(ComponentThemeKind kind);
