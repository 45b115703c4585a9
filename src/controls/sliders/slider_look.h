#pragma once

#include <QColor>
#include <optional>

#include "style/widget_state.h"

struct ThemeData;

// The sliders that draw themselves: the Material one (also the range slider) and the iOS-style.
enum class SliderKind { material, cupertino };

// The theme values the sliders' defaults are made of, taken once per build.
struct SliderPalette {
    bool dark = false;
    QColor primary;
    QColor onPrimary;
    QColor surface;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor surfaceContainerHighest;
    QColor shadow;
    bool operator==(const SliderPalette&) const = default;

    static SliderPalette from(const ThemeData& theme);
};

// What a slider draws in one state: the track on either side of the thumb (and up to the
// secondary value), the thumb, the overlay around it, the tick marks on the active and the
// inactive side, and the value label's bubble.
struct SliderLook {
    QColor activeTrack;
    QColor inactiveTrack;
    QColor secondaryTrack;
    QColor thumb;
    // The ring that parts two thumbs lying on each other (range slider).
    QColor thumbOutline;
    QColor stateLayer;
    QColor activeTick;
    QColor inactiveTick;
    QColor labelContainer;
    QColor labelText;
    // The thumb's shadow color; transparent: no shadow.
    QColor shadow;
    bool operator==(const SliderLook&) const = default;
};

// The app's colors over the defaults. The active color also colors the thumb, the overlay and
// the label unless those are given their own.
struct SliderOverrides {
    std::optional<QColor> activeColor;
    std::optional<QColor> inactiveColor;
    std::optional<QColor> thumbColor;
    std::optional<QColor> secondaryActiveColor;
    std::optional<WidgetStateProperty<QColor>> overlayColor;
    bool operator==(const SliderOverrides&) const = default;
};

// The look of `kind` in `states` (hovered, focused, pressed for dragged, disabled).
SliderLook resolveSliderLook(SliderKind kind, const SliderPalette& palette, WidgetStates states,
                             const SliderOverrides& overrides = {});

// The sizes of a slider's parts.
struct SliderMetrics {
    double trackHeight = 0;
    double thumbDiameter = 0;
    // The overlay circle around the thumb; zero: none (iOS).
    double stateLayerDiameter = 0;
    double tickSize = 0;
    double labelHeight = 0;
    // The height the slider takes without padding; the thumb's centre travels this far in from
    // either end of the track's box.
    double height = 0;
    double inset = 0;
    // The width it takes where the width is unbounded.
    double preferredWidth = 0;
};
SliderMetrics sliderMetrics(SliderKind kind);

// The opacity a disabled iOS-style slider is drawn at.
inline constexpr double kCupertinoSliderDisabledOpacity = 0.5;
