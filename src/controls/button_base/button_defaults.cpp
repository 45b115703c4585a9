/*
 * Derives the default ButtonLook of each button kind for a set of widget states from a
 * ButtonPalette, and the plainer ButtonStyleDefaults of a kind. buttonDefaults sends each kind to
 * one function per family, which picks colors, border, elevation, padding and size from the
 * states, then sets the focus ring color. State layers are the content color at a fixed opacity,
 * pressed before hovered before focused; disabled content and containers are onSurface at their
 * own fixed opacities.
 */
#include "controls/button_base/button_defaults.h"

#include "style/color_opacity.h"
#include "style/state_layer.h"

namespace {

constexpr double kHoverOpacity = StateLayerOpacity::hover;
constexpr double kFocusOpacity = StateLayerOpacity::focus;
constexpr double kPressOpacity = StateLayerOpacity::pressed;
constexpr double kDisabledContentOpacity = StateLayerOpacity::disabledContent;
constexpr double kDisabledContainerOpacity = StateLayerOpacity::disabledContainer;
// The "style" defaults' overlay.
constexpr double kStyleOverlayOpacity = 0.08;

constexpr double kLabelledIconSize = 18;
constexpr double kIconButtonIconSize = 24;
constexpr double kIosPressedOpacity = 0.4;
constexpr double kIosMinSize = 44;
constexpr double kIosPadding = 16;
constexpr double kIosRadius = 8;

// The state layer color over the state's base color.
QColor overlayFor(const QColor& base, WidgetStates states) {
    // Pressed beats hovered beats focused: a hovered, focused button gets the hover opacity; none
    // of these states gives transparent.
    if (states.contains(WidgetState::pressed)) {
        return scaledOpacity(base, kPressOpacity);
    }
    if (states.contains(WidgetState::hovered)) {
        return scaledOpacity(base, kHoverOpacity);
    }
    if (states.contains(WidgetState::focused)) {
        return scaledOpacity(base, kFocusOpacity);
    }
    return Qt::transparent;
}

// All four corners take the same radius.
OutlinedBorder rounded(double radius) {
    OutlinedBorder shape;
    shape.kind = OutlinedShapeKind::roundedRectangle;
    shape.radius = BorderRadius{radius, radius, radius, radius};
    return shape;
}

// Only the kind is set; the radius is left as default.
OutlinedBorder stadium() {
    OutlinedBorder shape;
    shape.kind = OutlinedShapeKind::stadium;
    return shape;
}

EdgeInsets horizontal(double start, double end) {
    return {start, 0, end, 0};
}

// Elevations by state: disabled, pressed, hovered, focused, otherwise.
double elevationFor(WidgetStates states, double disabled, double pressed, double hovered,
                    double focused, double rest) {
    // Disabled wins over everything; an elevated button hovered while pressed takes the pressed
    // elevation, 1.
    if (states.contains(WidgetState::disabled))
        return disabled;
    if (states.contains(WidgetState::pressed))
        return pressed;
    if (states.contains(WidgetState::hovered))
        return hovered;
    if (states.contains(WidgetState::focused))
        return focused;
    return rest;
}

// The labelled buttons: elevated, filled, tonal, outlined and text.
ButtonLook labelled(ButtonKind kind, const ButtonPalette& p, WidgetStates states, bool withIcon) {
    // Elevated, filled and tonal buttons have a background; outlined ones get a 1-wide border;
    // text buttons have neither. The content color is primary unless the kind sets its own.
    const bool disabled = states.contains(WidgetState::disabled);
    ButtonLook look;
    look.shape = themeButtonShape(p);
    look.textStyle = p.labelLarge;
    look.iconSize = kLabelledIconSize;
    look.shadow = p.shadow;
    QColor content = p.primary;
    switch (kind) {
        case ButtonKind::elevated:
            look.background = p.surfaceContainerLow;
            look.surfaceTint = p.surfaceTint;
            // Elevated rises from 1 at rest to 3 when hovered, and drops to 0 when disabled.
            look.elevation = elevationFor(states, 0, 1, 3, 1, 1);
            break;
        case ButtonKind::filled:
            content = p.onPrimary;
            look.background = p.primary;
            look.elevation = elevationFor(states, 0, 0, 1, 0, 0);
            break;
        case ButtonKind::filledTonal:
            content = p.onSecondaryContainer;
            look.background = p.secondaryContainer;
            look.elevation = elevationFor(states, 0, 0, 1, 0, 0);
            break;
        case ButtonKind::outlined:
            // The border is faded onSurface when disabled, else primary when focused, else the
            // outline color.
            look.side = BorderSide{disabled ? scaledOpacity(p.onSurface, kDisabledContainerOpacity)
                                   : states.contains(WidgetState::focused) ? p.primary
                                                                           : p.outline,
                                   1.0};
            break;
        default:
            break;
    }
    const bool textKind = kind == ButtonKind::text;
    // Padding at either side: a text button 12 and 12, or 12 and 16 with an icon; the others 24
    // and 24, or 16 and 24 with an icon.
    look.padding = withIcon ? horizontal(textKind ? 12 : 16, textKind ? 16 : 24)
                            : horizontal(textKind ? 12 : 24, textKind ? 12 : 24);
    // The overlay uses the content color even when disabled, before the foreground is faded.
    look.overlay = overlayFor(content, states);
    look.foreground = disabled ? scaledOpacity(p.onSurface, kDisabledContentOpacity) : content;
    // Only a visible background is replaced when disabled, so outlined and text buttons stay
    // clear.
    if (disabled && look.background.alpha() > 0) {
        look.background = scaledOpacity(p.onSurface, kDisabledContainerOpacity);
    }
    look.iconColor = look.foreground;
    return look;
}

ButtonLook iconButton(const ButtonPalette& p, WidgetStates states) {
    ButtonLook look;
    // A selected icon button turns primary. Padding 8 around a 24 icon makes the 40 by 40 minimum.
    const QColor content = states.contains(WidgetState::selected) ? p.primary : p.onSurfaceVariant;
    look.foreground = states.contains(WidgetState::disabled)
                          ? scaledOpacity(p.onSurface, kDisabledContentOpacity)
                          : content;
    look.iconColor = look.foreground;
    look.overlay = overlayFor(content, states);
    look.padding = {8, 8, 8, 8};
    look.minimumSize = {40, 40};
    look.iconSize = kIconButtonIconSize;
    look.shape = stadium();
    return look;
}

ButtonLook floatingActionButton(ButtonKind kind, const ButtonPalette& p, WidgetStates states) {
    ButtonLook look;
    look.foreground = p.onPrimaryContainer;
    look.iconColor = look.foreground;
    look.background = p.primaryContainer;
    look.shadow = p.shadow;
    look.surfaceTint = p.surfaceTint;
    look.overlay = overlayFor(p.onPrimaryContainer, states);
    // Floating buttons rest at 6, rise to 8 when hovered, and never go lower.
    look.elevation = elevationFor(states, 6, 6, 8, 6, 6);
    look.iconSize = kIconButtonIconSize;
    look.textStyle = p.labelLarge;
    // Small: 40 square, radius 12; extended: 80 by 56, radius 16, padding 16 and 20; any other: 56
    // square, radius 16.
    switch (kind) {
        case ButtonKind::fabSmall:
            look.minimumSize = {40, 40};
            look.shape = rounded(12);
            break;
        case ButtonKind::fabExtended:
            look.minimumSize = {80, 56};
            look.shape = rounded(16);
            look.padding = horizontal(16, 20);
            break;
        default:
            look.minimumSize = {56, 56};
            look.shape = rounded(16);
            break;
    }
    return look;
}

ButtonLook cupertinoButton(const ButtonPalette& p, WidgetStates states) {
    // No overlay or background is set; pressing shows through pressedOpacity, 0.4, instead.
    ButtonLook look;
    look.foreground = states.contains(WidgetState::disabled)
                          ? scaledOpacity(p.onSurface, kDisabledContentOpacity)
                          : p.cupertinoPrimary;
    look.iconColor = look.foreground;
    look.textStyle = p.cupertinoText;
    look.padding = {kIosPadding, kIosPadding, kIosPadding, kIosPadding};
    // At least 44 square, with 16 padding all round and a radius of 8.
    look.minimumSize = {kIosMinSize, kIosMinSize};
    look.shape = rounded(kIosRadius);
    look.pressedOpacity = kIosPressedOpacity;
    look.iconSize = kIconButtonIconSize;
    return look;
}

ButtonLook chip(const ButtonPalette& p, WidgetStates states) {
    const bool disabled = states.contains(WidgetState::disabled);
    const bool selected = states.contains(WidgetState::selected);
    ButtonLook look;
    const QColor content = selected ? p.onSecondaryContainer : p.onSurfaceVariant;
    look.foreground = disabled ? scaledOpacity(p.onSurface, kDisabledContentOpacity) : content;
    look.iconColor = look.foreground;
    look.overlay = overlayFor(content, states);
    // A selected chip is filled with secondaryContainer; an unselected one is outlined instead,
    // its border turning onSurfaceVariant when focused.
    if (selected) {
        look.background =
            disabled ? scaledOpacity(p.onSurface, kDisabledContainerOpacity) : p.secondaryContainer;
    } else {
        look.side = BorderSide{disabled ? scaledOpacity(p.onSurface, kDisabledContainerOpacity)
                               : states.contains(WidgetState::focused) ? p.onSurfaceVariant
                                                                       : p.outline,
                               1.0};
    }
    look.shadow = p.shadow;
    look.shape = rounded(8);
    look.textStyle = p.labelLarge;
    // Chips are at least 32 high, with 8 in at either side.
    look.padding = horizontal(8, 8);
    look.minimumSize = {0, 32};
    return look;
}

ButtonLook segment(const ButtonPalette& p, WidgetStates states) {
    const bool disabled = states.contains(WidgetState::disabled);
    const bool selected = states.contains(WidgetState::selected);
    ButtonLook look;
    const QColor content = selected ? p.onSecondaryContainer : p.onSurface;
    look.foreground = disabled ? scaledOpacity(p.onSurface, kDisabledContentOpacity) : content;
    look.iconColor = look.foreground;
    look.overlay = overlayFor(content, states);
    // Segments always have a border; only the selected one is filled.
    if (selected) {
        look.background = p.secondaryContainer;
    }
    look.side = BorderSide{
        disabled ? scaledOpacity(p.onSurface, kDisabledContainerOpacity) : p.outline, 1.0};
    look.shape = themeButtonShape(p);
    look.textStyle = p.labelLarge;
    // At least 48 by 40, with 12 in at either side.
    look.padding = horizontal(12, 12);
    look.minimumSize = {48, 40};
    return look;
}

// A menu entry: an on-surface label and on-surface-variant icons on a row at least 48 high,
// 12 in from either side, square, with the state layers of on-surface.
ButtonLook menuItem(const ButtonPalette& p, WidgetStates states) {
    const bool disabled = states.contains(WidgetState::disabled);
    ButtonLook look;
    look.foreground = disabled ? scaledOpacity(p.onSurface, kDisabledContentOpacity) : p.onSurface;
    // Icons stay onSurfaceVariant unless disabled, when they fade like the label.
    look.iconColor = disabled ? look.foreground : p.onSurfaceVariant;
    look.overlay = overlayFor(p.onSurface, states);
    look.textStyle = p.labelLarge;
    look.padding = horizontal(12, 12);
    look.minimumSize = {0, 48};
    look.shape = rounded(0);
    look.iconSize = kIconButtonIconSize;
    look.alignment = Alignment{-1, 0, true};
    return look;
}

}  // namespace

OutlinedBorder themeButtonShape(const ButtonPalette& palette) {
    // Material 3 gives a stadium; otherwise corners of 4.
    return palette.useMaterial3 ? stadium() : rounded(4);
}

namespace {

ButtonLook kindDefaults(ButtonKind kind, const ButtonPalette& palette, WidgetStates states,
                        bool withIcon) {
    // Every kind not listed is a labelled button.
    switch (kind) {
        case ButtonKind::icon:
            return iconButton(palette, states);
        case ButtonKind::fab:
        case ButtonKind::fabSmall:
        case ButtonKind::fabExtended:
            return floatingActionButton(kind, palette, states);
        case ButtonKind::cupertino:
            return cupertinoButton(palette, states);
        case ButtonKind::chip:
            return chip(palette, states);
        case ButtonKind::segment:
            return segment(palette, states);
        case ButtonKind::menuItem:
            return menuItem(palette, states);
        default:
            return labelled(kind, palette, states, withIcon);
    }
}

}  // namespace

ButtonLook buttonDefaults(ButtonKind kind, const ButtonPalette& palette, WidgetStates states,
                          bool withIcon) {
    ButtonLook look = kindDefaults(kind, palette, states, withIcon);
    // The ring is cupertinoPrimary for the iOS-style button, primary otherwise.
    look.focusRing = kind == ButtonKind::cupertino ? palette.cupertinoPrimary : palette.primary;
    // A menu shows the focused entry with its state layer alone.
    if (kind == ButtonKind::menuItem) {
        look.focusRing = Qt::transparent;
    }
    return look;
}

ButtonStyleDefaults buttonStyleDefaults(ButtonKind kind, const ButtonPalette& palette) {
    ButtonStyleDefaults defaults;
    defaults.foregroundColor = palette.primary;
    defaults.shape = themeButtonShape(palette);
    // Elevated, filled, tonal and segment buttons share a surface background, an 8% primary
    // overlay, elevation 1 and padding 8 at either side; the rest are transparent with elevation 0
    // and padding 8 all round, and outlined ones add a 1-wide outline border.
    switch (kind) {
        case ButtonKind::elevated:
        case ButtonKind::filled:
        case ButtonKind::filledTonal:
        case ButtonKind::segment:
            defaults.backgroundColor = palette.surface;
            defaults.overlayColor = scaledOpacity(palette.primary, kStyleOverlayOpacity);
            // Invalid palette colors fall back to black for the shadow and to primary for the
            // tint.
            defaults.shadowColor = palette.shadow.isValid() ? palette.shadow : QColor(Qt::black);
            defaults.surfaceTintColor =
                palette.surfaceTint.isValid() ? palette.surfaceTint : palette.primary;
            defaults.elevation = 1.0;
            defaults.padding = horizontal(8, 8);
            return defaults;
        default:
            defaults.backgroundColor = QColor(Qt::transparent);
            defaults.overlayColor = QColor(Qt::transparent);
            defaults.shadowColor = QColor(Qt::transparent);
            defaults.surfaceTintColor = QColor(Qt::transparent);
            defaults.elevation = 0.0;
            defaults.padding = EdgeInsets{8, 8, 8, 8};
            if (kind == ButtonKind::outlined) {
                defaults.side = BorderSide{palette.outline, 1.0};
            }
            return defaults;
    }
}
