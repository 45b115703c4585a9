/*
 * Copies an outlined border onto a box decoration. A circle becomes the circle box shape with its
 * radii cleared, a stadium gets very large equal corner radii, and any other kind gets its own
 * radii.
 */
#include "style/shape_decoration.h"

void applyOutlinedShape(BoxDecoration& decoration, const OutlinedBorder& shape) {
    constexpr double kRound = 1e6;  // scaled down to half the shorter side
    switch (shape.kind) {
        case OutlinedShapeKind::circle:
            decoration.shape = BoxShape::circle;
            decoration.borderRadius.reset();
            return;
        case OutlinedShapeKind::stadium:
            decoration.borderRadius = BorderRadius{kRound, kRound, kRound, kRound};
            return;
        default:
            decoration.borderRadius = shape.radius;
    }
}
