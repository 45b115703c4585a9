/*
 * Blends two container looks for the implicit animator. Margins and padding move side by side, and
 * optional extents blend only when both ends have one. Both decorations go through the shared
 * box-decoration blend, and every other setting takes its target value.
 */
#include "controls/layout/container_look.h"

#include "animation/decoration_lerp.h"
#include "animation/value_lerp.h"

namespace {

QMarginsF lerpMargins(const QMarginsF& a, const QMarginsF& b, double t) {
    return {lerpValue(a.left(), b.left(), t), lerpValue(a.top(), b.top(), t),
            lerpValue(a.right(), b.right(), t), lerpValue(a.bottom(), b.bottom(), t)};
}

template <typename T>
std::optional<T> lerpOptional(const std::optional<T>& a, const std::optional<T>& b, double t) {
    if (a && b) {
        return lerpValue(*a, *b, t);
    }
    // With an extent on one side only, the start value holds until t reaches 1. For example, width
    // 100 to none stays 100 at t 0.99 and becomes none at 1.
    return t < 1 ? a : b;
}

}  // namespace

ContainerLook lerpValue(const ContainerLook& a, const ContainerLook& b, double t) {
    ContainerLook look = b;
    look.settings.margin = lerpMargins(a.settings.margin, b.settings.margin, t);
    look.settings.padding = lerpMargins(a.settings.padding, b.settings.padding, t);
    look.settings.width = lerpOptional(a.settings.width, b.settings.width, t);
    look.settings.height = lerpOptional(a.settings.height, b.settings.height, t);
    look.settings.alignment = lerpOptional(a.settings.alignment, b.settings.alignment, t);
    look.background = lerpBoxDecoration(a.background, b.background, t);
    look.foreground = lerpBoxDecoration(a.foreground, b.foreground, t);
    return look;
}
