/*
 * Turns a tile's form, the theme's values, its interaction states and its own colors into what it
 * draws, and gives each form its layout sizes. `resolveTileLook` sends the Material form to
 * `materialLook` and both iOS-style forms to `cupertinoLook`. Both start from a palette that
 * `TilePalette::from` reads from the theme once, and any set `TileColors` field replaces the
 * default it covers. `tileMetrics` fixes each form's paddings and line heights, then shortens the
 * heights by the density. `setContentPadding` may later overwrite the padding, with the text
 * direction applied.
 */
#include "controls/tiles/tile_look.h"

#include "style/color_opacity.h"
#include "style/color_palettes.h"
#include "style/color_role.h"
#include "style/state_layer.h"
#include "style/theme/theme_data.h"

namespace {

// The opacities of the Material list item's interaction states and disabled parts.
constexpr double kHoverOpacity = StateLayerOpacity::hover;
constexpr double kFocusOpacity = StateLayerOpacity::focus;
constexpr double kPressedOpacity = StateLayerOpacity::pressed;
constexpr double kDisabledLabelOpacity = 0.3;
constexpr double kDisabledIconOpacity = 0.38;
// An iOS-style tile that cannot be used is drawn faded.
constexpr double kCupertinoDisabledOpacity = 0.5;

// The style is taken by value, so only the returned copy gets the color and the palette's style is
// left as it was.
TextStyle withColor(TextStyle style, const QColor& color) {
    style.color = color;
    return style;
}

TileLook materialLook(const TilePalette& p, WidgetStates states, const TileColors& colors) {
    const bool disabled = states.contains(WidgetState::disabled);
    const bool selected = states.contains(WidgetState::selected);
    TileLook look;
    // `selectedTile` counts only while selected; otherwise, or when it is unset, `tile` applies,
    // else transparent. For example, a selected tile with only `tile` set shows `tile`.
    look.container = (selected ? colors.selectedTile : std::nullopt)
                         .value_or(colors.tile.value_or(QColor(Qt::transparent)));
    QColor label = colors.text.value_or(p.onSurface);
    QColor supporting = colors.text.value_or(p.onSurfaceVariant);
    QColor icon = colors.icon.value_or(p.onSurfaceVariant);
    QColor trailingText = colors.text.value_or(p.onSurfaceVariant);
    // Selection recolors the label, both icons and the trailing text, but not the supporting text,
    // which keeps `text` or `onSurfaceVariant`.
    if (selected) {
        const QColor chosen = colors.selected.value_or(p.primary);
        label = icon = trailingText = chosen;
    }
    // This runs after the selection step, so a disabled selected tile takes the disabled colors,
    // and set `text` and `icon` colors are replaced too.
    if (disabled) {
        label = supporting = trailingText = scaledOpacity(p.onSurface, kDisabledLabelOpacity);
        icon = scaledOpacity(p.onSurface, kDisabledIconOpacity);
    }
    look.leadingIcon = look.trailingIcon = icon;
    look.label = withColor(p.bodyLarge, label);
    look.supporting = withColor(p.bodyMedium, supporting);
    look.trailingSupporting = withColor(p.labelSmall, trailingText);
    look.stateLayer = Qt::transparent;
    // A disabled tile keeps a transparent state layer whatever hover, focus or press it has.
    if (disabled) {
        return look;
    }
    // Only one overlay applies: pressed wins over focused, and focused over hovered. A set splash,
    // focus or hover color replaces the scaled `onSurface` entirely.
    if (states.contains(WidgetState::pressed)) {
        look.stateLayer = colors.splash.value_or(scaledOpacity(p.onSurface, kPressedOpacity));
    } else if (states.contains(WidgetState::focused)) {
        look.stateLayer = colors.focus.value_or(scaledOpacity(p.onSurface, kFocusOpacity));
    } else if (states.contains(WidgetState::hovered)) {
        look.stateLayer = colors.hover.value_or(scaledOpacity(p.onSurface, kHoverOpacity));
    }
    return look;
}

TextStyle cupertinoText(double size, const QColor& color) {
    TextStyle style;
    style.size = size;
    style.weight = 400;
    style.color = color;
    return style;
}

// The iOS-style tile has no state layer: a press darkens the whole row.
TileLook cupertinoLook(TileForm form, const TilePalette& p, WidgetStates states,
                       const TileColors& colors) {
    const bool dark = p.dark;
    TileLook look;
    // Only the notched form has a resting fill; the plain iOS form is transparent unless
    // `colors.tile` is set.
    const QColor rest = form == TileForm::cupertinoNotched
                            ? cupertinoTileColor("secondarysystemgroupedbackground", dark)
                            : QColor(Qt::transparent);
    // A press replaces the container instead of overlaying it, and `colors.tile` is ignored while
    // pressed.
    look.container = states.contains(WidgetState::pressed)
                         ? colors.splash.value_or(cupertinoTileColor("systemgrey4", dark))
                         : colors.tile.value_or(rest);
    const QColor label = colors.text.value_or(cupertinoTileColor("label", dark));
    // `colors.text` is not applied here, so of the texts only the title follows the text override.
    const QColor secondary = cupertinoTileColor("secondarylabel", dark);
    // One icon override sets both icons; without it the leading icon is `primary` and the trailing
    // one the tertiary label color.
    look.leadingIcon = colors.icon.value_or(p.primary);
    look.trailingIcon = colors.icon.value_or(cupertinoTileColor("tertiarylabel", dark));
    look.label = cupertinoText(17, label);
    look.label.letterSpacing = -0.41;
    look.supporting = cupertinoText(12, secondary);
    look.trailingSupporting = cupertinoText(17, secondary);
    look.stateLayer = Qt::transparent;
    if (states.contains(WidgetState::disabled)) {
        // Disabling fades the colors already chosen, overrides included, to half their opacity
        // instead of replacing them.
        for (QColor* color : {&look.leadingIcon, &look.trailingIcon}) {
            *color = scaledOpacity(*color, kCupertinoDisabledOpacity);
        }
        for (TextStyle* style : {&look.label, &look.supporting, &look.trailingSupporting}) {
            // Each of these styles came from `cupertinoText`, which sets the color, so
            // dereferencing it here always finds a value.
            style->color = scaledOpacity(*style->color, kCupertinoDisabledOpacity);
        }
    }
    return look;
}

// Gives the density as a count of steps, zero or negative. No density counts as standard, and the
// adaptive platform density counts as compact.
double densitySteps(std::optional<VisualDensity> density) {
    switch (density.value_or(VisualDensity::standard)) {
        case VisualDensity::compact:
        case VisualDensity::adaptivePlatformDensity:
            return -2;
        case VisualDensity::comfortable:
            return -1;
        case VisualDensity::standard:
            return 0;
    }
    return 0;
}

}  // namespace

// The theme is read once here; a missing text style becomes a default `TextStyle`, so later code
// never has to test for one.
TilePalette TilePalette::from(const ThemeData& theme) {
    TilePalette p;
    p.dark = theme.isDark();
    p.primary = theme.roleColor(ColorRole::primary);
    p.onSurface = theme.roleColor(ColorRole::onSurface);
    p.onSurfaceVariant = theme.roleColor(ColorRole::onSurfaceVariant);
    p.outlineVariant = theme.roleColor(ColorRole::outlineVariant);
    p.bodyLarge = theme.textStyle(TextThemeRole::bodyLarge).value_or(TextStyle{});
    p.bodyMedium = theme.textStyle(TextThemeRole::bodyMedium).value_or(TextStyle{});
    p.labelSmall = theme.textStyle(TextThemeRole::labelSmall).value_or(TextStyle{});
    return p;
}

TileLook resolveTileLook(TileForm form, const TilePalette& palette, WidgetStates states,
                         const TileColors& colors) {
    // Every form other than Material, plain or notched, takes the iOS look.
    return form == TileForm::material ? materialLook(palette, states, colors)
                                      : cupertinoLook(form, palette, states, colors);
}

TileMetrics tileMetrics(TileForm form, bool dense, std::optional<VisualDensity> density) {
    TileMetrics m;
    switch (form) {
        case TileForm::material:
            // Start, top, end, bottom: there is no vertical padding, since the height comes from
            // the line heights.
            m.padding = {16, 0, 16, 0};
            m.oneLineHeight = dense ? 48 : 56;
            m.twoLineHeight = dense ? 64 : 72;
            m.threeLineHeight = dense ? 76 : 88;
            m.minVerticalPadding = 8;
            m.leadingGap = 16;
            m.trailingGap = 16;
            m.minLeadingWidth = 24;
            m.iconSize = 24;
            break;
        case TileForm::cupertino:
        case TileForm::cupertinoNotched: {
            const bool notched = form == TileForm::cupertinoNotched;
            // The notched form insets the start by 14 and the plain one by 20; both use 14 at the
            // end.
            m.padding = {notched ? 14.0 : 20.0, 0, 14, 0};
            m.oneLineHeight = 44;
            // iOS-style two- and three-line tiles share one height.
            m.twoLineHeight = m.threeLineHeight = 58;
            m.minVerticalPadding = 6;
            m.leadingGap = notched ? 12 : 16;
            m.trailingGap = 6;
            m.leadingSize = notched ? 30 : 28;
            m.iconSize = 22;
            m.cornerRadius = notched ? 10 : 0;
            break;
        }
    }
    // Each step is 4. For example, compact gives -2 steps and a shift of -8, so a dense Material
    // one-line tile goes from 48 to 40. The `max` keeps a height from going below zero.
    const double shift = 4 * densitySteps(density);
    m.oneLineHeight = std::max(m.oneLineHeight + shift, 0.0);
    m.twoLineHeight = std::max(m.twoLineHeight + shift, 0.0);
    m.threeLineHeight = std::max(m.threeLineHeight + shift, 0.0);
    return m;
}

QColor cupertinoTileColor(const char* name, bool dark) {
    // A name the lookup does not know gives black rather than an invalid color.
    return cupertinoSystemColor(QString::fromLatin1(name), dark).value_or(QColor(Qt::black));
}

// In right-to-left the right edge becomes the start. For example, left 10 and right 20 give start
// 20 and end 10.
void setContentPadding(TileMetrics& metrics, const EdgeInsets& padding, bool rightToLeft) {
    metrics.padding = {rightToLeft ? padding.right : padding.left, padding.top,
                       rightToLeft ? padding.left : padding.right, padding.bottom};
}
