/*
 * Interpolates an optional box decoration, part by part, at a position t. When one side lacks a
 * part, that side is given a faded copy of the other's (transparent colours, zero widths, offsets
 * and blur), so the part fades in or out instead of appearing at once. Parts that cannot be
 * blended, such as images, shapes, blend modes and mismatched gradients, switch from a to b at t =
 * 0.5. lerpBoxDecoration returns either end unchanged for t outside (0, 1). Otherwise it builds
 * each field through the matching helper here, with lerpBoxShadow also used for each pair of
 * shadows.
 */
#include "animation/decoration_lerp.h"

#include <algorithm>

#include "animation/value_lerp.h"

namespace {

template <typename T>
const T& midpoint(const T& a, const T& b, double t) {
    // The switch happens at the halfway mark: t 0.49 gives a and 0.5 gives b. The result refers to
    // an argument, so it must not outlive them.
    return t < 0.5 ? a : b;
}

QColor transparentOf(const QColor& color) {
    // Only alpha changes, so the missing side differs from the present one in alpha alone.
    QColor result = color;
    result.setAlpha(0);
    return result;
}

std::optional<QColor> lerpColor(const std::optional<QColor>& a, const std::optional<QColor>& b,
                                double t) {
    if (!a && !b) {
        return std::nullopt;
    }
    // A missing colour becomes the other one made transparent, so "none → red" fades red in.
    return lerpValue(a.value_or(transparentOf(*b)), b.value_or(transparentOf(*a)), t);
}

BorderSide absentLike(const BorderSide& side) {
    // The faded side keeps the stroke alignment, so only colour and width move.
    return {transparentOf(side.color), 0.0, side.strokeAlign};
}

std::optional<BorderSide> lerpSide(const std::optional<BorderSide>& a,
                                   const std::optional<BorderSide>& b, double t) {
    if (!a && !b) {
        return std::nullopt;
    }
    const BorderSide from = a.value_or(absentLike(*b));
    const BorderSide to = b.value_or(absentLike(*a));
    // The width is clamped so it never comes out negative, for example if t falls outside 0..1.
    return BorderSide{lerpValue(from.color, to.color, t),
                      std::max(0.0, lerpValue(from.width, to.width, t)),
                      lerpValue(from.strokeAlign, to.strokeAlign, t)};
}

std::optional<Border> lerpBorder(const std::optional<Border>& a, const std::optional<Border>& b,
                                 double t) {
    if (!a && !b) {
        return std::nullopt;
    }
    // A missing border counts as an empty Border, and lerpSide then handles each of its four sides
    // on its own.
    const Border from = a.value_or(Border{});
    const Border to = b.value_or(Border{});
    return Border{lerpSide(from.top, to.top, t), lerpSide(from.right, to.right, t),
                  lerpSide(from.bottom, to.bottom, t), lerpSide(from.left, to.left, t)};
}

std::optional<BorderRadius> lerpRadius(const std::optional<BorderRadius>& a,
                                       const std::optional<BorderRadius>& b, double t) {
    if (!a && !b) {
        return std::nullopt;
    }
    // A missing radius counts as BorderRadius{}, so corners move from or to that default.
    return lerpValue(a.value_or(BorderRadius{}), b.value_or(BorderRadius{}), t);
}

BoxShadow absentLike(const BoxShadow& shadow) {
    BoxShadow none = shadow;
    none.color = transparentOf(shadow.color);
    none.offset = {};
    none.blurRadius = 0;
    none.spreadRadius = 0;
    return none;
}

std::vector<BoxShadow> lerpShadows(const std::vector<BoxShadow>& a, const std::vector<BoxShadow>& b,
                                   double t) {
    std::vector<BoxShadow> result;
    // Shadows are paired by index, and the longer list's extras fade against a faded copy of
    // themselves. For example, with two shadows in a and one in b, index 1 goes from a[1] to
    // absentLike(a[1]).
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const BoxShadow from = i < a.size() ? a[i] : absentLike(b[i]);
        const BoxShadow to = i < b.size() ? b[i] : absentLike(a[i]);
        result.push_back(lerpBoxShadow(from, to, t));
    }
    return result;
}

// Field-by-field blending needs the same kind, equal colour and stop counts, the same tile mode
// and a focal point on both sides or on neither.
bool blends(const Gradient& a, const Gradient& b) {
    return a.kind == b.kind && a.colors.size() == b.colors.size() &&
           a.stops.size() == b.stops.size() && a.tileMode == b.tileMode &&
           a.focal.has_value() == b.focal.has_value();
}

Gradient lerpGradientValue(const Gradient& a, const Gradient& b, double t) {
    // The result starts from b, so any field not set below keeps b's value. The loops index a by
    // b's sizes, which blends has already made equal.
    Gradient g = b;
    for (std::size_t i = 0; i < g.colors.size(); ++i) {
        g.colors[i] = lerpValue(a.colors[i], b.colors[i], t);
    }
    for (std::size_t i = 0; i < g.stops.size(); ++i) {
        g.stops[i] = lerpValue(a.stops[i], b.stops[i], t);
    }
    if (a.rotation || b.rotation) {
        // A missing rotation counts as 0 when the other side has one.
        g.rotation = lerpValue(a.rotation.value_or(0), b.rotation.value_or(0), t);
    }
    g.begin = lerpValue(a.begin, b.begin, t);
    g.end = lerpValue(a.end, b.end, t);
    g.center = lerpValue(a.center, b.center, t);
    g.radius = lerpValue(a.radius, b.radius, t);
    // blends has ensured both sides have a focal point or neither does.
    if (a.focal && b.focal) {
        g.focal = lerpValue(*a.focal, *b.focal, t);
    }
    g.focalRadius = lerpValue(a.focalRadius, b.focalRadius, t);
    g.startAngle = lerpValue(a.startAngle, b.startAngle, t);
    g.endAngle = lerpValue(a.endAngle, b.endAngle, t);
    return g;
}

std::optional<Gradient> lerpGradientPart(const std::optional<Gradient>& a,
                                         const std::optional<Gradient>& b, double t) {
    if (a && b && blends(*a, *b)) {
        return lerpGradientValue(*a, *b, t);
    }
    // This branch is reached when the gradients are not blendable, or when one decoration has a
    // gradient and the other does not. The result switches at 0.5.
    return midpoint(a, b, t);
}

// What a decoration fades from or to when the other side has none.
BoxDecoration absentLike(const BoxDecoration& d) {
    BoxDecoration none;
    none.shape = d.shape;
    none.blendMode = d.blendMode;
    if (d.color) {
        none.color = transparentOf(*d.color);
    }
    if (d.gradient) {
        none.gradient = d.gradient;
        for (QColor& color : none.gradient->colors) {
            color = transparentOf(color);
        }
    }
    if (d.border) {
        // Calling lerpBorder with a missing start at t = 0 builds each side from absentLike's
        // faded copy of every present side.
        none.border = lerpBorder(std::nullopt, d.border, 0);
    }
    for (const BoxShadow& shadow : d.shadows) {
        none.shadows.push_back(absentLike(shadow));
    }
    return none;
}

}  // namespace

BoxShadow lerpBoxShadow(const BoxShadow& a, const BoxShadow& b, double t) {
    // The blur radius is clamped at zero, but the spread radius is not. The blur style cannot
    // blend, so it switches at 0.5.
    return {lerpValue(a.color, b.color, t), lerpValue(a.offset, b.offset, t),
            std::max(0.0, lerpValue(a.blurRadius, b.blurRadius, t)),
            lerpValue(a.spreadRadius, b.spreadRadius, t), midpoint(a.blurStyle, b.blurStyle, t)};
}

std::optional<BoxDecoration> lerpBoxDecoration(const std::optional<BoxDecoration>& a,
                                               const std::optional<BoxDecoration>& b, double t) {
    // Both ends are returned as given, nullopt included. A t outside (0, 1) therefore never goes
    // past either end.
    if (t <= 0) {
        return a;
    }
    if (t >= 1) {
        return b;
    }
    if (!a && !b) {
        return std::nullopt;
    }
    // An absent decoration takes a faded copy of the other, so a fade from nothing keeps the
    // other's shape, blend mode and gradient layout.
    const BoxDecoration from = a ? *a : absentLike(*b);
    const BoxDecoration to = b ? *b : absentLike(*a);
    BoxDecoration result;
    result.color = lerpColor(from.color, to.color, t);
    result.gradient = lerpGradientPart(from.gradient, to.gradient, t);
    // Images cannot be blended, so the image switches at 0.5.
    result.image = midpoint(from.image, to.image, t);
    result.border = lerpBorder(from.border, to.border, t);
    result.borderRadius = lerpRadius(from.borderRadius, to.borderRadius, t);
    result.shadows = lerpShadows(from.shadows, to.shadows, t);
    result.blendMode = midpoint(from.blendMode, to.blendMode, t);
    result.shape = midpoint(from.shape, to.shape, t);
    return result;
}
