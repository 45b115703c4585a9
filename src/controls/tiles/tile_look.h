#pragma once

#include <QColor>
#include <optional>

#include "style/button_style.h"
#include "style/geometry.h"
#include "style/text_style.h"
#include "style/widget_state.h"

struct ThemeData;

// The two looks of a list tile: the Material one and the iOS-style one (plain or notched).
enum class TileForm { material, cupertino, cupertinoNotched };

// The theme values a tile's defaults are made of, taken once per build so that resolving a
// state needs no theme.
struct TilePalette {
    bool dark = false;
    QColor primary;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor outlineVariant;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle labelSmall;
    bool operator==(const TilePalette&) const = default;

    static TilePalette from(const ThemeData& theme);
};

// A tile's own colors over the defaults ("bgcolor", "selectedColor", "hoverColor" ...); unset
// ones leave the default in place.
struct TileColors {
    std::optional<QColor> tile;
    std::optional<QColor> selectedTile;
    std::optional<QColor> selected;
    std::optional<QColor> icon;
    std::optional<QColor> text;
    std::optional<QColor> hover;
    std::optional<QColor> focus;
    std::optional<QColor> splash;
    bool operator==(const TileColors&) const = default;
};

// What a tile draws in one state. `label` is the title's text, `supporting` the subtitle's,
// `trailingSupporting` the leading and trailing text (and the iOS additional info); their
// colors are the foregrounds. `stateLayer` is the overlay of the hovered, focused or pressed
// state the look is for (transparent in none of them).
struct TileLook {
    QColor container;
    QColor leadingIcon;
    QColor trailingIcon;
    QColor stateLayer;
    TextStyle label;
    TextStyle supporting;
    TextStyle trailingSupporting;
    bool operator==(const TileLook&) const = default;
};

TileLook resolveTileLook(TileForm form, const TilePalette& palette, WidgetStates states,
                         const TileColors& colors = {});

// The sizes a tile is laid out with before its attributes change them.
struct TileMetrics {
    // Start and end are the left and right in a left-to-right page.
    EdgeInsetsDirectional padding;
    double oneLineHeight = 0;
    double twoLineHeight = 0;
    double threeLineHeight = 0;
    double minVerticalPadding = 0;
    // Between the leading part and the title, and between the title and the trailing part.
    double leadingGap = 0;
    double trailingGap = 0;
    double minLeadingWidth = 0;
    // The iOS-style tile's leading box is a square of this side.
    double leadingSize = 0;
    double iconSize = 0;
    // The corners of the iOS-style notched form.
    double cornerRadius = 0;
    bool operator==(const TileMetrics&) const = default;
};

// `dense` (Material) and a visual density shrink the heights: 4 for each step a density takes
// off ("compact" two, "comfortable" one; a desktop's platform density is the compact one).
TileMetrics tileMetrics(TileForm form, bool dense = false,
                        std::optional<VisualDensity> density = std::nullopt);

// Puts a tile's "contentPadding" (or its theme's) into the metrics: its left and right become
// the start and the end in the text direction.
void setContentPadding(TileMetrics& metrics, const EdgeInsets& padding, bool rightToLeft);

// An iOS system color by its name ("secondarylabel"), in the light or dark variant.
QColor cupertinoTileColor(const char* name, bool dark);
