/*
 * Computes the tone of each color role for a tonal-spot scheme in one brightness.
 * tonalSpotRoleTones walks every role through a ToneSolver, which memoizes tones and resolves a
 * role's backdrop or partner by asking for that role's tone first, so roles can be requested in
 * any order. A role without a backdrop keeps its spec tone, and one with a backdrop moves only
 * when it lacks the spec's contrast ratio. Background roles are then pushed out of the mid tones,
 * text on two backdrops is checked against both, and paired roles are solved together to keep
 * their distance.
 */
#include "style/color_science/role_tones.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "style/color_science/contrast.h"
#include "style/color_science/tonal_spot.h"

namespace color_science {
namespace {

// Tones at or below this take light text; from here to 59 neither light nor dark text reads
// well, so backgrounds avoid them.
constexpr double kDarkestMidTone = 50.0;
constexpr double kLightestMidTone = 60.0;
constexpr double kBelowMidTones = 49.0;

// Rounds first, so 59.4 still prefers light text while 59.5 counts as 60 and prefers dark.
bool tonePrefersLightForeground(double tone) {
    return std::round(tone) < kLightestMidTone;
}

// Half-open range: 50 is a mid tone, 60 is not.
bool isMidTone(double tone) {
    return kDarkestMidTone <= tone && tone < kLightestMidTone;
}

// The tone reaching `ratio` against the background, on the side that suits it, or the better
// of the two when neither side reaches it.
double foregroundTone(double backgroundTone, double ratio) {
    // Both candidates are computed and judged by the ratio each actually reaches, since either
    // side may fall short near the ends of the tone range.
    const double lighter = lighterToneUnsafe(backgroundTone, ratio);
    const double darker = darkerToneUnsafe(backgroundTone, ratio);
    const double lighterRatio = contrastRatioOfTones(lighter, backgroundTone);
    const double darkerRatio = contrastRatioOfTones(darker, backgroundTone);
    if (tonePrefersLightForeground(backgroundTone)) {
        // On a dark background, lighter text also wins when both sides fall short of the ratio by
        // nearly the same amount (within 0.1).
        const bool negligibleDifference = std::abs(lighterRatio - darkerRatio) < 0.1 &&
                                          lighterRatio < ratio && darkerRatio < ratio;
        return lighterRatio >= ratio || lighterRatio >= darkerRatio || negligibleDifference
                   ? lighter
                   : darker;
    }
    // On a light background the darker tone wins ties and any case where it reaches the ratio.
    return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darker : lighter;
}

// The tone as it is, or the nearest one that reaches the ratio against the background.
double withContrast(double tone, double backgroundTone, double ratio) {
    return contrastRatioOfTones(backgroundTone, tone) >= ratio
               ? tone
               : foregroundTone(backgroundTone, ratio);
}

class ToneSolver {
public:
    explicit ToneSolver(Brightness brightness) : dark_(brightness == Brightness::dark) {}

    // Memoized per role, so a role used as a backdrop by several others is solved once; solve may
    // recurse back into here for backdrops and partners.
    double tone(ColorRole role) {
        auto& memo = tones_[size_t(role)];
        if (!memo)
            memo = solve(role);
        return *memo;
    }

private:
    double initialTone(ColorRole role) const {
        const RoleSpec& spec = tonalSpotRole(role);
        return dark_ ? spec.darkTone : spec.lightTone;
    }

    // The extreme surface is surface dim in a light scheme and surface bright in a dark one,
    // solved like any other role.
    double backdropTone(const Backdrop& backdrop) {
        if (backdrop.kind == Backdrop::Kind::highestSurface)
            return tone(dark_ ? ColorRole::surfaceBright : ColorRole::surfaceDim);
        return tone(backdrop.role);
    }

    double solve(ColorRole role) {
        const RoleSpec& spec = tonalSpotRole(role);
        if (spec.pair)
            return solvePair(role, *spec.pair);
        if (spec.backdrop.kind == Backdrop::Kind::none)
            return initialTone(role);
        const double backgroundTone = backdropTone(spec.backdrop);
        double answer = withContrast(initialTone(role), backgroundTone, spec.contrastRatio);
        // A background landing in 50 to 59 goes down to 49 if that still contrasts enough with its
        // backdrop, otherwise up to 60.
        if (spec.isBackground && isMidTone(answer))
            answer = contrastRatioOfTones(kBelowMidTones, backgroundTone) >= spec.contrastRatio
                         ? kBelowMidTones
                         : kLightestMidTone;
        if (spec.secondBackdrop)
            return onTwoBackdrops(answer, backgroundTone, tone(*spec.secondBackdrop),
                                  spec.contrastRatio);
        return answer;
    }

    // A text role that must read on either of two backgrounds.
    static double onTwoBackdrops(double answer, double tone1, double tone2, double ratio) {
        const double upper = std::max(tone1, tone2);
        const double lower = std::min(tone1, tone2);
        if (contrastRatioOfTones(upper, answer) >= ratio &&
            contrastRatioOfTones(lower, answer) >= ratio)
            return answer;
        // Light text must clear the lighter backdrop and dark text the darker one; the code treats
        // -1 from these as no tone reaching the ratio.
        const double lightOption = lighterTone(upper, ratio);
        const double darkOption = darkerTone(lower, ratio);
        // If either backdrop prefers light text, light wins, falling back to 100 when no light
        // tone reaches the ratio; otherwise the one side that exists is taken, or else dark,
        // falling back to 0.
        if (tonePrefersLightForeground(tone1) || tonePrefersLightForeground(tone2))
            return lightOption < 0 ? 100 : lightOption;
        if ((lightOption != -1) != (darkOption != -1))
            return lightOption != -1 ? lightOption : darkOption;
        return darkOption < 0 ? 0 : darkOption;
    }

    // Both roles of a pair reach their contrast first; then the farther one moves away (or,
    // at the end of the tone range, the nearer one moves back) until they are `delta` apart.
    double solvePair(ColorRole role, const TonePair& pair) {
        const double backgroundTone = backdropTone(tonalSpotRole(role).backdrop);
        // For lighter pairs in a dark scheme the second role is the nearer one.
        const bool firstIsNearer = pair.polarity == TonePair::Polarity::nearer || !dark_;
        const ColorRole nearer = firstIsNearer ? pair.first : pair.second;
        const ColorRole farther = firstIsNearer ? pair.second : pair.first;
        const double direction = dark_ ? 1 : -1;
        const double delta = pair.delta;

        double nTone =
            withContrast(initialTone(nearer), backgroundTone, tonalSpotRole(nearer).contrastRatio);
        double fTone = withContrast(initialTone(farther), backgroundTone,
                                    tonalSpotRole(farther).contrastRatio);
        // Example in a dark scheme (direction 1, delta 10): nearer 95 and farther 98 are only 3
        // apart, so farther becomes min(105, 100) = 100; still only 5 apart, so nearer moves back
        // to 90.
        if ((fTone - nTone) * direction < delta) {
            fTone = std::clamp(nTone + delta * direction, 0.0, 100.0);
            if ((fTone - nTone) * direction < delta)
                nTone = std::clamp(fTone - delta * direction, 0.0, 100.0);
        }

        // Dark schemes lift the nearer role to 60 and keep the farther at least 70; light ones
        // drop it to 49 and keep the farther at most 39.
        const auto leaveMidTones = [&] {
            if (direction > 0) {
                nTone = kLightestMidTone;
                fTone = std::max(fTone, nTone + delta * direction);
            } else {
                nTone = kBelowMidTones;
                fTone = std::min(fTone, nTone + delta * direction);
            }
        };
        if (isMidTone(nTone))
            leaveMidTones();
        else if (isMidTone(fTone)) {
            // Only the farther role is in the mid tones here: pairs that stay together both leave,
            // otherwise only the farther one snaps to 60 or 49.
            if (pair.stayTogether)
                leaveMidTones();
            else
                fTone = direction > 0 ? kLightestMidTone : kBelowMidTones;
        }
        return role == nearer ? nTone : fTone;
    }

    bool dark_;
    std::array<std::optional<double>, kColorRoleCount> tones_{};
};

}  // namespace

// Solves the roles in enum order; the memo makes the result independent of that order.
std::array<double, kColorRoleCount> tonalSpotRoleTones(Brightness brightness) {
    ToneSolver solver(brightness);
    std::array<double, kColorRoleCount> tones{};
    for (size_t i = 0; i < kColorRoleCount; ++i)
        tones[i] = solver.tone(ColorRole(i));
    return tones;
}

}  // namespace color_science
