/*
 * Paints a box decoration in layers. The outline is computed once from the decoration and the
 * rectangle, and it is shared by the shadows, the background path and the border. The image is
 * clipped to that same path.
 */
#include "painting/paint_box_decoration.h"

#include "painting/blend_modes.h"
#include "painting/border_painter.h"
#include "painting/decoration_shape.h"
#include "painting/gradient_brush.h"
#include "painting/image_placement.h"
#include "painting/shadow_cache.h"

namespace {

// The gradient comes first. When gradientBrush gives no brush, the colour is used instead, and a
// missing or fully transparent colour gives no brush at all.
std::optional<QBrush> backgroundBrush(const BoxDecoration& decoration, const QRectF& rect) {
    if (decoration.gradient) {
        if (auto brush = gradientBrush(*decoration.gradient, rect)) {
            return brush;
        }
    }
    if (decoration.color && decoration.color->alpha() > 0) {
        return QBrush(*decoration.color);
    }
    return std::nullopt;
}

}  // namespace

void paintBoxDecoration(QPainter& painter, const QRectF& rect, const BoxDecoration& decoration,
                        const QImage& image) {
    const BoxOutline outline = decorationOutline(decoration, rect);
    // Shadows are painted first, so the background covers the part under the box.
    for (const BoxShadow& shadow : decoration.shadows) {
        paintBoxShadow(painter, outline, shadow);
    }
    const QPainterPath shape = outlinePath(outline);
    if (const std::optional<QBrush> brush = backgroundBrush(decoration, rect)) {
        // The save keeps anti-aliasing and the blend mode to the background only. The image and
        // border are painted with the painter's own mode.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(compositionModeOrSourceOver(decoration.blendMode));
        painter.fillPath(shape, *brush);
        painter.restore();
    }
    if (decoration.image) {
        // The image is clipped to the background shape, so rounded corners crop it too.
        paintDecorationImage(painter, rect, shape, image, *decoration.image);
    }
    if (decoration.border) {
        paintBorder(painter, outline, *decoration.border);
    }
}
