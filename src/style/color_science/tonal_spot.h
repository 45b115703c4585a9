#pragma once

#include <array>
#include <optional>

#include "style/color_role.h"
#include "style/color_science/argb.h"
#include "style/color_science/tonal_palette.h"

// The tonal-spot scheme: calm palettes around the seed's hue, with a tertiary palette turned
// 60 degrees away. Each role takes a tone from one palette; the tone is then moved where
// needed so that the role keeps its contrast to the color it sits on.
namespace color_science {

enum class PaletteKind { primary, secondary, tertiary, neutral, neutralVariant, error };

constexpr int kPaletteKindCount = int(PaletteKind::error) + 1;

struct TonalSpotPalettes {
    std::array<TonalPalette, kPaletteKindCount> palettes{};
    const TonalPalette& operator[](PaletteKind kind) const { return palettes[int(kind)]; }
};

TonalSpotPalettes tonalSpotPalettes(Argb seed);

// What a role is drawn on: nothing, the scheme's extreme surface (surface dim when light,
// surface bright when dark), or another role.
struct Backdrop {
    enum class Kind { none, highestSurface, role };
    Kind kind = Kind::none;
    ColorRole role = ColorRole::surface;
};

// Two roles whose tones stay at least `delta` apart. The first role is the one nearer to the
// backdrop's tone when the polarity is "nearer", and for "lighter" pairs in a light scheme;
// otherwise the second is.
struct TonePair {
    ColorRole first = ColorRole::primary;
    ColorRole second = ColorRole::primary;
    double delta = 0;
    enum class Polarity { nearer, lighter } polarity = Polarity::nearer;
    // Keeps both roles on the same side of the mid tones.
    bool stayTogether = false;
};

struct RoleSpec {
    PaletteKind palette = PaletteKind::neutral;
    double lightTone = 0;
    double darkTone = 0;
    // A role that others sit on; it avoids the mid tones 50 to 59.
    bool isBackground = false;
    Backdrop backdrop;
    // A second role the color must also contrast with (the fixed roles sit on either).
    std::optional<ColorRole> secondBackdrop;
    // The WCAG contrast wanted against the backdrop at standard contrast.
    double contrastRatio = 1;
    std::optional<TonePair> pair;
};

const RoleSpec& tonalSpotRole(ColorRole role);

}  // namespace color_science
