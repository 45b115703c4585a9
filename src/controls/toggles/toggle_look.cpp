/*
 * Turns a toggle kind, a palette taken from the theme, and a set of widget states into a
 * `ToggleLook`, and gives each kind's fixed metrics. `resolveToggleLook` first reduces the states
 * to an `Interaction`, then builds the kind's default look from the palette. It then lays each
 * override list over its own part, the first property that resolves for the states winning.
 * Material kinds derive state layers from hover, focus and press; iOS-style kinds leave the state
 * layer unset and ignore the disabled state. `TogglePalette::from` reads the theme's colors once
 * so that resolving needs no theme, and `ToggleOverrides`' helpers build one-state color
 * properties.
 */
#include "controls/toggles/toggle_look.h"

#include "style/color_opacity.h"
#include "style/state_layer.h"
#include "style/theme/theme_data.h"

namespace {

// Disabled content and disabled containers use the shared state-layer opacities.
constexpr double kDisabledOpacity = StateLayerOpacity::disabledContent;
constexpr double kDisabledTrackOpacity = StateLayerOpacity::disabledContainer;

// Material 3 sizes: the box, ring and track, and the thumb in each state.
constexpr double kCheckboxOutlineWidth = 2;
constexpr double kTrackOutlineWidth = 2;
// The switch thumb grows with interaction: 16 unselected, 24 selected, 28 while pressed and
// enabled.
constexpr double kThumbUnselected = 16;
constexpr double kThumbSelected = 24;
constexpr double kThumbPressed = 28;
constexpr double kStateLayer = 40;
// A desktop's compact density takes 8 off the 48 of a touch target.
constexpr double kCompactTarget = 40;
constexpr double kSwitchWidth = 60;

// The iOS look: its system colors, light and dark, and its controls' sizes.
const QColor kCupertinoWhite(0xFF, 0xFF, 0xFF);
const QColor kCupertinoCheckboxBorder(0xD1, 0xD1, 0xD6);
const QColor kCupertinoCheckboxBorderDark(0x80, 0x80, 0x80, 50);
const QColor kCupertinoInactiveFillDark(0x76, 0x76, 0x80, 51);
const QColor kCupertinoSystemGreen(0x34, 0xC7, 0x59);
const QColor kCupertinoSystemGreenDark(0x30, 0xD1, 0x58);
const QColor kCupertinoTrackOff(0x78, 0x78, 0x80, 40);
const QColor kCupertinoTrackOffDark(0x78, 0x78, 0x80, 81);
// iOS-style checkboxes and radios take a 44 square; the switch takes 59×39 with a 28 thumb.
constexpr double kCupertinoTarget = 44;
constexpr double kCupertinoSwitchWidth = 59;
constexpr double kCupertinoSwitchHeight = 39;
constexpr double kCupertinoThumb = 28;

// The states are decoded once into flags that every look function reads.
struct Interaction {
    bool hovered;
    bool focused;
    bool pressed;
    bool disabled;
    bool selected;
    bool error;

    explicit Interaction(WidgetStates states)
        : hovered(states.contains(WidgetState::hovered)),
          focused(states.contains(WidgetState::focused)),
          pressed(states.contains(WidgetState::pressed)),
          disabled(states.contains(WidgetState::disabled)),
          selected(states.contains(WidgetState::selected)),
          error(states.contains(WidgetState::error)) {}
    // Disabled is not considered here; callers test it separately where it matters.
    bool active() const { return hovered || focused || pressed; }
};

// The overlay of the strongest interaction: pressed, then focused, then hovered.
QColor stateLayer(const Interaction& is, const QColor& pressed, const QColor& hover,
                  const QColor& focus) {
    // Only the four states the overlay weighs are copied. The parameters take hover before focus,
    // while `stateLayerOverlay` receives focus before hover.
    WidgetStates states;
    states.set(WidgetState::disabled, is.disabled);
    states.set(WidgetState::pressed, is.pressed);
    states.set(WidgetState::focused, is.focused);
    states.set(WidgetState::hovered, is.hovered);
    return stateLayerOverlay(states, pressed, focus, hover);
}

// The Material toggles press with the color of the state they move to.
QColor materialStateLayer(const TogglePalette& p, const Interaction& is) {
    // An error outranks selection: every interaction shows the error color.
    if (is.error) {
        return stateLayer(is, p.error, p.error, p.error);
    }
    // A selected toggle presses in `onSurface` and hovers or focuses in `primary`; an unselected
    // one is the reverse.
    return is.selected ? stateLayer(is, p.onSurface, p.primary, p.primary)
                       : stateLayer(is, p.primary, p.onSurface, p.onSurface);
}

ToggleLook checkboxLook(const TogglePalette& p, const Interaction& is) {
    ToggleLook look;
    look.stateLayer = materialStateLayer(p, is);
    // A selected box is filled and has no border. Its `outlineWidth` stays 0; disabled, the fill
    // is faded `onSurface` and the mark is `surface`.
    if (is.selected) {
        look.container = is.disabled ? scaledOpacity(p.onSurface, kDisabledOpacity)
                                     : (is.error ? p.error : p.primary);
        look.foreground = is.disabled ? p.surface : (is.error ? p.onError : p.onPrimary);
        look.outline = Qt::transparent;
        return look;
    }
    look.container = Qt::transparent;
    look.foreground = Qt::transparent;
    look.outlineWidth = kCheckboxOutlineWidth;
    // An unselected border is chosen in order: disabled, then error, then active, then idle.
    if (is.disabled) {
        look.outline = scaledOpacity(p.onSurface, kDisabledOpacity);
    } else if (is.error) {
        look.outline = p.error;
    } else {
        look.outline = is.active() ? p.onSurface : p.onSurfaceVariant;
    }
    return look;
}

ToggleLook radioLook(const TogglePalette& p, const Interaction& is) {
    ToggleLook look;
    look.stateLayer = materialStateLayer(p, is);
    // A radio only sets `container`, and disabled takes precedence over selected; the outline and
    // foreground stay default colors.
    if (is.disabled) {
        look.container = scaledOpacity(p.onSurface, kDisabledOpacity);
    } else if (is.selected) {
        look.container = p.primary;
    } else {
        look.container = is.active() ? p.onSurface : p.onSurfaceVariant;
    }
    return look;
}

ToggleLook switchLook(const TogglePalette& p, const Interaction& is) {
    ToggleLook look;
    // The switch's state layer follows only selection; there is no error branch.
    look.stateLayer = is.selected ? stateLayer(is, p.primary, p.primary, p.primary)
                                  : stateLayer(is, p.onSurface, p.onSurface, p.onSurface);
    look.outlineWidth = kTrackOutlineWidth;
    look.thumbDiameter = is.pressed && !is.disabled
                             ? kThumbPressed
                             : (is.selected ? kThumbSelected : kThumbUnselected);
    // A selected track has no outline, but its `outlineWidth` stays 2, while an unselected track
    // draws its 2-wide outline.
    if (is.selected) {
        look.outline = Qt::transparent;
        if (is.disabled) {
            look.container = scaledOpacity(p.onSurface, kDisabledTrackOpacity);
            look.foreground = p.surface;
            look.icon = scaledOpacity(p.onSurface, kDisabledOpacity);
        } else {
            look.container = p.primary;
            look.foreground = is.active() ? p.primaryContainer : p.onPrimary;
            look.icon = p.onPrimaryContainer;
        }
        return look;
    }
    if (is.disabled) {
        look.container = scaledOpacity(p.surfaceContainerHighest, kDisabledTrackOpacity);
        look.outline = scaledOpacity(p.onSurface, kDisabledTrackOpacity);
        look.foreground = scaledOpacity(p.onSurface, kDisabledOpacity);
        look.icon = scaledOpacity(p.surfaceContainerHighest, kDisabledOpacity);
    } else {
        look.container = p.surfaceContainerHighest;
        look.outline = p.outline;
        look.foreground = is.active() ? p.onSurfaceVariant : p.outline;
        look.icon = p.surfaceContainerHighest;
    }
    return look;
}

// iOS-style toggles draw a disabled state as the whole control at half opacity, and have no
// state layer; the app's own colors stay as they are.
ToggleLook cupertinoCheckboxLook(const TogglePalette& p, const Interaction& is) {
    // The box's border here is 1 wide; the disabled flag is not read.
    ToggleLook look;
    look.outlineWidth = 1;
    if (is.selected) {
        look.container = p.primary;
        look.foreground = kCupertinoWhite;
        look.outline = Qt::transparent;
    } else {
        look.container = p.dark ? kCupertinoInactiveFillDark : kCupertinoWhite;
        look.outline = p.dark ? kCupertinoCheckboxBorderDark : kCupertinoCheckboxBorder;
        look.foreground = Qt::transparent;
    }
    return look;
}

ToggleLook cupertinoRadioLook(const TogglePalette& p, const Interaction& is) {
    ToggleLook look = cupertinoCheckboxLook(p, is);
    // A selected iOS radio drops its border entirely.
    look.outlineWidth = is.selected ? 0 : 1;
    return look;
}

ToggleLook cupertinoSwitchLook(const TogglePalette& p, const Interaction& is) {
    // The track color depends only on selection and the dark flag; the thumb is always white at a
    // fixed 28.
    ToggleLook look;
    look.container = is.selected ? (p.dark ? kCupertinoSystemGreenDark : kCupertinoSystemGreen)
                                 : (p.dark ? kCupertinoTrackOffDark : kCupertinoTrackOff);
    look.outline = Qt::transparent;
    look.foreground = kCupertinoWhite;
    look.icon = p.onSurfaceVariant;
    look.thumbDiameter = kCupertinoThumb;
    return look;
}

template <typename T>
std::optional<T> firstResolved(const std::vector<WidgetStateProperty<T>>& properties,
                               WidgetStates states) {
    // Properties are tried in list order; an empty list, or none resolving, yields nothing.
    for (const WidgetStateProperty<T>& property : properties) {
        if (std::optional<T> value = property.resolve(states)) {
            return value;
        }
    }
    return std::nullopt;
}

template <typename T>
void override(T& part, const std::vector<WidgetStateProperty<T>>& properties, WidgetStates states) {
    // When nothing resolves, the default part is kept as it is.
    if (std::optional<T> value = firstResolved(properties, states)) {
        part = *value;
    }
}

}  // namespace

bool isCupertino(ToggleKind kind) {
    return kind == ToggleKind::cupertinoCheckbox || kind == ToggleKind::cupertinoRadio ||
           kind == ToggleKind::cupertinoSwitch;
}

TogglePalette TogglePalette::from(const ThemeData& theme) {
    TogglePalette p;
    p.dark = theme.isDark();
    p.primary = theme.roleColor(ColorRole::primary);
    p.onPrimary = theme.roleColor(ColorRole::onPrimary);
    p.primaryContainer = theme.roleColor(ColorRole::primaryContainer);
    p.onPrimaryContainer = theme.roleColor(ColorRole::onPrimaryContainer);
    p.surface = theme.roleColor(ColorRole::surface);
    p.onSurface = theme.roleColor(ColorRole::onSurface);
    p.onSurfaceVariant = theme.roleColor(ColorRole::onSurfaceVariant);
    p.surfaceContainerHighest = theme.roleColor(ColorRole::surfaceContainerHighest);
    p.outline = theme.roleColor(ColorRole::outline);
    p.error = theme.roleColor(ColorRole::error);
    p.onError = theme.roleColor(ColorRole::onError);
    return p;
}

WidgetStateProperty<QColor> ToggleOverrides::whenSelected(QColor color) {
    WidgetStateProperty<QColor> property;
    // A single "selected" entry; states without it resolve nothing, so the default color stays.
    property.entries.push_back({QStringLiteral("selected"), color});
    return property;
}

WidgetStateProperty<QColor> ToggleOverrides::unlessSelected(QColor color) {
    WidgetStateProperty<QColor> property;
    // The "selected" entry carries no color, and the "default" entry carries it.
    property.entries.push_back({QStringLiteral("selected"), std::nullopt});
    property.entries.push_back({QStringLiteral("default"), color});
    return property;
}

WidgetStateProperty<QColor> ToggleOverrides::when(WidgetState state, QColor color) {
    static const char* const kKeys[] = {"hovered",  "focused",       "pressed",  "dragged",
                                        "selected", "scrolledunder", "disabled", "error"};
    WidgetStateProperty<QColor> property;
    // `size_t(state)` indexes `kKeys`, so the table's order has to follow `WidgetState`'s
    // declaration order.
    property.entries.push_back({QLatin1String(kKeys[size_t(state)]), color});
    return property;
}

ToggleLook resolveToggleLook(ToggleKind kind, const TogglePalette& palette, WidgetStates states,
                             const ToggleOverrides& overrides) {
    const Interaction is(states);
    ToggleLook look;
    switch (kind) {
        case ToggleKind::checkbox:
            look = checkboxLook(palette, is);
            break;
        case ToggleKind::radio:
            look = radioLook(palette, is);
            break;
        case ToggleKind::switch_:
            look = switchLook(palette, is);
            break;
        case ToggleKind::cupertinoCheckbox:
            look = cupertinoCheckboxLook(palette, is);
            break;
        case ToggleKind::cupertinoRadio:
            look = cupertinoRadioLook(palette, is);
            break;
        case ToggleKind::cupertinoSwitch:
            look = cupertinoSwitchLook(palette, is);
            break;
    }
    // Each part is overridden on its own; a container override, for example, leaves the default
    // outline.
    override(look.container, overrides.container, states);
    override(look.outline, overrides.outline, states);
    override(look.outlineWidth, overrides.outlineWidth, states);
    override(look.foreground, overrides.foreground, states);
    override(look.icon, overrides.icon, states);
    // `thumbIcon` is optional in the look, so it is set only when an override resolves, and
    // otherwise stays as the default left it.
    if (auto icon = firstResolved(overrides.thumbIcon, states)) {
        look.thumbIcon = icon;
    }
    // State-layer overrides apply only to an enabled toggle that is hovered, focused or pressed;
    // otherwise the default layer stays.
    if (!is.disabled && is.active()) {
        override(look.stateLayer, overrides.stateLayer, states);
    }
    return look;
}

// Material checkboxes and radios take 40×40 with a 40 state layer, and the switch takes 60×40.
// iOS-style kinds get a zero diameter, which hides the ink.
ToggleMetrics toggleMetrics(ToggleKind kind) {
    switch (kind) {
        case ToggleKind::checkbox:
        case ToggleKind::radio:
            return {kCompactTarget, kCompactTarget, kStateLayer};
        case ToggleKind::switch_:
            return {kSwitchWidth, kCompactTarget, kStateLayer};
        case ToggleKind::cupertinoCheckbox:
        case ToggleKind::cupertinoRadio:
            return {kCupertinoTarget, kCupertinoTarget, 0};
        case ToggleKind::cupertinoSwitch:
            return {kCupertinoSwitchWidth, kCupertinoSwitchHeight, 0};
    }
    // A value outside the enumerators gets all-zero metrics.
    return {};
}
