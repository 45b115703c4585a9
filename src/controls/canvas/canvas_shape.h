#pragma once

#include <QPainter>
#include <QPainterPath>
#include <memory>
#include <optional>
#include <variant>

#include "base/control.h"
#include "layout/alignment.h"
#include "painting/path_paint.h"
#include "state/view_models.h"
#include "style/paint.h"

class StyledParagraph;
class ThemeScope;

// What one shape control of a canvas draws, read once from its attributes: painting it again
// reads nothing.

// A line, circle, arc, oval, rectangle, path or points.
struct PathShape {
    QPainterPath path;
    Paint paint;
    PathDrawing drawing = PathDrawing::asPaint;
};

// The whole canvas filled with a paint ("fill"; "color" with its blend mode).
struct FillShape {
    Paint paint;
};

// The Material shadow of a path.
struct ShadowShape {
    QPainterPath path;
    QColor color = Qt::black;
    double elevation = 0;
    bool transparentOccluder = false;
};

// Laid-out text whose box is placed by `alignment` at `anchor` and turned about it.
struct TextShape {
    std::shared_ptr<const StyledParagraph> paragraph;
    QColor color = Qt::black;  // for runs without a color
    QPointF anchor;
    Alignment alignment = Alignment::topLeft();
    double rotation = 0;  // radians

    // The paragraph box's top left corner before the rotation.
    QPointF origin() const;
};

using CanvasShape = std::variant<PathShape, FillShape, ShadowShape, TextShape>;

// What a shape is read with besides its own record.
struct ShapeContext {
    const ThemeScope* theme = nullptr;
    TextDirection direction = TextDirection::LeftToRight;
};

// The shape of a child control of the canvas (with its "textspan" children for text). None
// for an unknown type and for a shape that cannot be drawn: a required coordinate missing or
// not finite. Malformed JSON in an attribute fails with ControlBuildError.
std::optional<CanvasShape> readCanvasShape(const ControlTreeViewModel& shape,
                                           const ShapeContext& context);

// Draws a shape on a canvas of `size`.
void paintCanvasShape(QPainter& painter, const CanvasShape& shape, const QSizeF& size);
