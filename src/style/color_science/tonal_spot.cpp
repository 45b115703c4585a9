/*
 * Defines the tonal-spot scheme: six palettes derived from the seed's hue, and a table giving
 * every color role its palette, light and dark tones, backdrop, contrast ratio and pairing. The
 * table is built once by small helpers that layer settings (plain, then a backdrop, then
 * background and pair), and the accent and fixed groups are stamped out by shared functions. The
 * tone solver reads the table through tonalSpotRole.
 */
#include "style/color_science/tonal_spot.h"

#include "style/color_science/hct.h"

namespace color_science {
namespace {

using R = ColorRole;
using P = PaletteKind;

// Chroma of each palette; the error palette is a fixed red.
constexpr double kPrimaryChroma = 36.0;
constexpr double kSecondaryChroma = 16.0;
constexpr double kTertiaryChroma = 24.0;
constexpr double kTertiaryHueTurn = 60.0;
constexpr double kNeutralChroma = 6.0;
constexpr double kNeutralVariantChroma = 8.0;
constexpr double kErrorHue = 25.0;
constexpr double kErrorChroma = 84.0;

// Standard-contrast WCAG ratios.
constexpr double kNoContrast = 1.0;
constexpr double kLargeText = 3.0;
constexpr double kText = 4.5;
constexpr double kStrongText = 7.0;

// Accents and their containers keep 10 tones apart.
constexpr double kContainerDelta = 10.0;

// Resolved when tones are solved, to surface dim in light schemes and surface bright in dark ones.
constexpr Backdrop onHighestSurface{Backdrop::Kind::highestSurface};
constexpr Backdrop on(ColorRole role) {
    return {Backdrop::Kind::role, role};
}

// Container first with nearer polarity: the container is the nearer role in both light and dark
// schemes, and the accent is kept at least 10 tones beyond it.
constexpr TonePair containerPair(ColorRole container, ColorRole accent) {
    return {container, accent, kContainerDelta, TonePair::Polarity::nearer, false};
}

// Lighter polarity makes the fixed role nearer in light schemes and the dim one nearer in dark;
// stayTogether moves both out of the mid tones together.
constexpr TonePair fixedPair(ColorRole fixed, ColorRole fixedDim) {
    return {fixed, fixedDim, kContainerDelta, TonePair::Polarity::lighter, true};
}

struct AccentRoles {
    P palette;
    R accent, onAccent, container, onContainer;
};

struct FixedRoles {
    P palette;
    R fixed, fixedDim, onFixed, onFixedVariant;
};

using RoleTable = std::array<RoleSpec, kColorRoleCount>;

// A role with its own tone and nothing to contrast with.
RoleSpec plain(P palette, double light, double dark) {
    RoleSpec spec;
    spec.palette = palette;
    spec.lightTone = light;
    spec.darkTone = dark;
    return spec;
}

// Surfaces are neutral backgrounds with no backdrop, so the solver keeps their tones as given.
RoleSpec surface(double light, double dark) {
    RoleSpec spec = plain(P::neutral, light, dark);
    spec.isBackground = true;
    return spec;
}

// A role drawn on a backdrop, with the contrast it keeps to it.
RoleSpec drawnOn(P palette, double light, double dark, Backdrop backdrop, double ratio) {
    RoleSpec spec = plain(palette, light, dark);
    spec.backdrop = backdrop;
    spec.contrastRatio = ratio;
    return spec;
}

// A background role on the extreme surface, kept apart from its partner.
RoleSpec paired(P palette, double light, double dark, double ratio, TonePair pair) {
    RoleSpec spec = drawnOn(palette, light, dark, onHighestSurface, ratio);
    spec.isBackground = true;
    spec.pair = pair;
    return spec;
}

// Primary, secondary, tertiary and error share one pattern.
void addAccent(RoleTable& table, const AccentRoles& a) {
    const TonePair pair = containerPair(a.container, a.accent);
    // Example, light scheme: accent 40 and container 90 already sit 50 apart, so the pair moves
    // them only if contrast to the surface does.
    table[size_t(a.accent)] = paired(a.palette, 40, 80, kText, pair);
    table[size_t(a.onAccent)] = drawnOn(a.palette, 100, 20, on(a.accent), kStrongText);
    table[size_t(a.container)] = paired(a.palette, 90, 30, kNoContrast, pair);
    table[size_t(a.onContainer)] = drawnOn(a.palette, 30, 90, on(a.container), kText);
}

// The fixed roles keep their tones in light and dark schemes; text on them reads on both.
void addFixed(RoleTable& table, const FixedRoles& f) {
    const TonePair pair = fixedPair(f.fixed, f.fixedDim);
    // Same tones in both brightnesses, so only the pair and mid-tone rules can move the fixed
    // roles.
    table[size_t(f.fixed)] = paired(f.palette, 90, 90, kNoContrast, pair);
    table[size_t(f.fixedDim)] = paired(f.palette, 80, 80, kNoContrast, pair);
    RoleSpec onFixed = drawnOn(f.palette, 10, 10, on(f.fixedDim), kStrongText);
    // Text must read on both fixed backgrounds; the solver tries the spec tone against both before
    // choosing a side.
    onFixed.secondBackdrop = f.fixed;
    table[size_t(f.onFixed)] = onFixed;
    RoleSpec onFixedVariant = drawnOn(f.palette, 30, 30, on(f.fixedDim), kText);
    onFixedVariant.secondBackdrop = f.fixed;
    table[size_t(f.onFixedVariant)] = onFixedVariant;
}

RoleTable buildRoleTable() {
    RoleTable t{};
    t[size_t(R::surface)] = surface(98, 6);
    t[size_t(R::surfaceDim)] = surface(87, 6);
    t[size_t(R::surfaceBright)] = surface(98, 24);
    t[size_t(R::surfaceContainerLowest)] = surface(100, 4);
    t[size_t(R::surfaceContainerLow)] = surface(96, 10);
    t[size_t(R::surfaceContainer)] = surface(94, 12);
    t[size_t(R::surfaceContainerHigh)] = surface(92, 17);
    t[size_t(R::surfaceContainerHighest)] = surface(90, 22);
    // Text on the extreme surface asks 7:1, secondary text 4.5:1, outlines 3:1, and outline
    // variant no contrast.
    t[size_t(R::onSurface)] = drawnOn(P::neutral, 10, 90, onHighestSurface, kStrongText);
    t[size_t(R::onSurfaceVariant)] = drawnOn(P::neutralVariant, 30, 80, onHighestSurface, kText);
    t[size_t(R::outline)] = drawnOn(P::neutralVariant, 50, 60, onHighestSurface, kLargeText);
    t[size_t(R::outlineVariant)] =
        drawnOn(P::neutralVariant, 80, 30, onHighestSurface, kNoContrast);
    t[size_t(R::shadow)] = plain(P::neutral, 0, 0);
    t[size_t(R::scrim)] = plain(P::neutral, 0, 0);
    t[size_t(R::inverseSurface)] = plain(P::neutral, 20, 90);
    t[size_t(R::onInverseSurface)] =
        drawnOn(P::neutral, 95, 20, on(R::inverseSurface), kStrongText);
    t[size_t(R::inversePrimary)] = drawnOn(P::primary, 80, 40, on(R::inverseSurface), kText);
    // Surface tint repeats the primary accent's spec tones but, being plain, is never moved by
    // contrast or pairing, so it can differ from the solved primary.
    t[size_t(R::surfaceTint)] = plain(P::primary, 40, 80);

    addAccent(t,
              {P::primary, R::primary, R::onPrimary, R::primaryContainer, R::onPrimaryContainer});
    addAccent(t, {P::secondary, R::secondary, R::onSecondary, R::secondaryContainer,
                  R::onSecondaryContainer});
    addAccent(
        t, {P::tertiary, R::tertiary, R::onTertiary, R::tertiaryContainer, R::onTertiaryContainer});
    addAccent(t, {P::error, R::error, R::onError, R::errorContainer, R::onErrorContainer});

    addFixed(t, {P::primary, R::primaryFixed, R::primaryFixedDim, R::onPrimaryFixed,
                 R::onPrimaryFixedVariant});
    addFixed(t, {P::secondary, R::secondaryFixed, R::secondaryFixedDim, R::onSecondaryFixed,
                 R::onSecondaryFixedVariant});
    addFixed(t, {P::tertiary, R::tertiaryFixed, R::tertiaryFixedDim, R::onTertiaryFixed,
                 R::onTertiaryFixedVariant});
    return t;
}

}  // namespace

// Only the seed's hue is used; its chroma is ignored. The tertiary hue is turned 60 degrees and
// wrapped by sanitizeDegrees. Entries follow the PaletteKind order that operator[] indexes by.
TonalSpotPalettes tonalSpotPalettes(Argb seed) {
    const double hue = Hct::fromArgb(seed).hue();
    TonalSpotPalettes result;
    result.palettes = {{
        {hue, kPrimaryChroma},
        {hue, kSecondaryChroma},
        {sanitizeDegrees(hue + kTertiaryHueTurn), kTertiaryChroma},
        {hue, kNeutralChroma},
        {hue, kNeutralVariantChroma},
        {kErrorHue, kErrorChroma},
    }};
    return result;
}

// Built on first use by a function-local static, whose initialization C++ runs only once even
// across threads.
const RoleSpec& tonalSpotRole(ColorRole role) {
    static const RoleTable table = buildRoleTable();
    return table[size_t(role)];
}

}  // namespace color_science
