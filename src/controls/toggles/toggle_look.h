#pragma once

#include <QColor>
#include <optional>
#include <vector>

#include "style/icons.h"
#include "style/widget_state.h"

struct ThemeData;

// The kinds of toggle that draw themselves: the Material ones and their iOS-style forms.
enum class ToggleKind {
    checkbox,
    radio,
    switch_,
    cupertinoCheckbox,
    cupertinoRadio,
    cupertinoSwitch,
};

bool isCupertino(ToggleKind kind);

// The theme values the toggles' defaults are made of, taken once per build so that resolving a
// state needs no theme.
struct TogglePalette {
    bool dark = false;
    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor surface;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor surfaceContainerHighest;
    QColor outline;
    QColor error;
    QColor onError;
    bool operator==(const TogglePalette&) const = default;

    static TogglePalette from(const ThemeData& theme);
};

// What a toggle draws in one state. Each kind reads the parts it has:
// - checkbox: `container` the box's fill, `outline` its border, `foreground` the check mark;
// - radio: `container` the ring and the dot (iOS: the filled circle), `outline` the iOS ring,
//   `foreground` the iOS dot or check mark;
// - switch: `container` the track, `outline` the track's outline, `foreground` the thumb,
//   `icon` the color of the thumb's icon `thumbIcon`, `thumbDiameter` the thumb.
// `stateLayer` is the overlay of the hovered, focused or pressed state the look is for.
struct ToggleLook {
    QColor container;
    QColor outline;
    double outlineWidth = 0;
    QColor foreground;
    QColor icon;
    QColor stateLayer;
    double thumbDiameter = 0;
    std::optional<IconGlyph> thumbIcon;
    bool operator==(const ToggleLook&) const = default;
};

// A control's own colors over the defaults: per part, the first property that gives a color
// for the state wins ("fillColor" before "activeColor", ...).
struct ToggleOverrides {
    std::vector<WidgetStateProperty<QColor>> container;
    std::vector<WidgetStateProperty<QColor>> outline;
    std::vector<WidgetStateProperty<double>> outlineWidth;
    std::vector<WidgetStateProperty<QColor>> foreground;
    std::vector<WidgetStateProperty<QColor>> icon;
    std::vector<WidgetStateProperty<QColor>> stateLayer;
    std::vector<WidgetStateProperty<IconGlyph>> thumbIcon;
    bool operator==(const ToggleOverrides&) const = default;

    // A color for the selected state only, or for every state but the selected one.
    static WidgetStateProperty<QColor> whenSelected(QColor color);
    static WidgetStateProperty<QColor> unlessSelected(QColor color);
    // A color for one state only (a "hoverColor").
    static WidgetStateProperty<QColor> when(WidgetState state, QColor color);
};

// The default look of a kind in `states` ("selected" is on, a three-state checkbox's third
// state included; "error" draws a checkbox in the error color), with `overrides` laid over it.
ToggleLook resolveToggleLook(ToggleKind kind, const TogglePalette& palette, WidgetStates states,
                             const ToggleOverrides& overrides = {});

// The size the toggle's own part takes in its row, and how its state layer sits in it.
struct ToggleMetrics {
    double width = 0;
    double height = 0;
    // The circle of the hover, focus and press overlay, centred; zero: none (iOS).
    double stateLayerDiameter = 0;
};
ToggleMetrics toggleMetrics(ToggleKind kind);

// The opacity a disabled iOS-style toggle is drawn at.
inline constexpr double kCupertinoDisabledOpacity = 0.5;
