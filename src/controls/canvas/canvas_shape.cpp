/*
 * Turns a canvas's child shape controls into CanvasShape values and draws them. readCanvasShape
 * matches the control type case-insensitively and sends "text" to readText, which also needs the
 * span children; every other type goes through the kShapeReaders table. Each reader pulls and
 * checks its numeric attributes, returns none when a required one is missing or not finite, and
 * builds a PathShape, FillShape, ShadowShape or TextShape. paintCanvasShape later visits that
 * variant with ShapePainter, so painting reads no attributes. The theme and the text direction
 * arrive through ShapeContext.
 */
#include "controls/canvas/canvas_shape.h"

#include <cmath>

#include "base/enum_names.h"
#include "controls/canvas/path_elements.h"
#include "controls/core/text_spans.h"
#include "items/text/paragraph_painter.h"
#include "items/text/styled_paragraph.h"
#include "layout/box_constraints.h"
#include "painting/dash_path.h"
#include "style/colors.h"
#include "style/geometry.h"
#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"

namespace {

// A number attribute, else the fallback; none when neither is there or it is not finite.
std::optional<double> numberAttr(const Control& control, const char* name,
                                 std::optional<double> fallback = std::nullopt) {
    // attrDouble applies the fallback itself, so a missing attribute with a fallback yields it,
    // and NaN or infinity from either source becomes none.
    const std::optional<double> value = control.attrDouble(QLatin1String(name), fallback);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

// "x", "y", "width" and "height": the box of ovals, arcs and rectangles.
std::optional<QRectF> boxAttrs(const Control& control) {
    // x and y are required, while width and height default to 0, so a box given only a position is
    // a zero-size rectangle; negative sizes are kept as given.
    const auto x = numberAttr(control, "x");
    const auto y = numberAttr(control, "y");
    const auto width = numberAttr(control, "width", 0.0);
    const auto height = numberAttr(control, "height", 0.0);
    if (!x || !y || !width || !height) {
        return std::nullopt;
    }
    return QRectF(*x, *y, *width, *height);
}

Paint shapePaint(const Control& control, const ShapeContext& context) {
    // Every shape's paint comes from its "paint" attribute, resolved against the context's theme.
    return parsePaint(context.theme, control, QStringLiteral("paint"));
}

// A line or a path is dashed by its paint's pattern.
QPainterPath dashed(const QPainterPath& path, const Paint& paint) {
    // An empty pattern returns the path unchanged, so undashed shapes skip dashPath.
    return paint.dashPattern.empty() ? path : dashPath(path, paint.dashPattern);
}

std::optional<CanvasShape> readLine(const Control& control, const ShapeContext& context) {
    const auto x1 = numberAttr(control, "x1");
    const auto y1 = numberAttr(control, "y1");
    const auto x2 = numberAttr(control, "x2");
    const auto y2 = numberAttr(control, "y2");
    if (!x1 || !y1 || !x2 || !y2) {
        return std::nullopt;
    }
    QPainterPath path;
    path.moveTo(*x1, *y1);
    path.lineTo(*x2, *y2);
    const Paint paint = shapePaint(control, context);
    // A line has no area, so it is always stroked whatever style the paint has.
    return PathShape{dashed(path, paint), paint, PathDrawing::stroke};
}

std::optional<CanvasShape> readCircle(const Control& control, const ShapeContext& context) {
    const auto x = numberAttr(control, "x");
    const auto y = numberAttr(control, "y");
    const auto radius = numberAttr(control, "radius", 0.0);
    // The radius defaults to 0; a missing x or y, or any value that is not finite, gives no
    // circle.
    if (!x || !y || !radius) {
        return std::nullopt;
    }
    QPainterPath path;
    path.addEllipse(QPointF(*x, *y), *radius, *radius);
    return PathShape{path, shapePaint(control, context)};
}

std::optional<CanvasShape> readArc(const Control& control, const ShapeContext& context) {
    const auto box = boxAttrs(control);
    const auto start = numberAttr(control, "startAngle", 0.0);
    const auto sweep = numberAttr(control, "sweepAngle", 0.0);
    if (!box || !start || !sweep) {
        return std::nullopt;
    }
    const bool useCenter = control.attrBool(QStringLiteral("useCenter"), false).value_or(false);
    QPainterPath path;
    // With useCenter the path starts at the centre, the arc joins it by a line (startNewPath
    // false), and closing back gives a pie slice; without it the arc begins its own sub-path.
    if (useCenter) {
        path.moveTo(box->center());
    }
    // Angles pass straight through as radians; e.g. start 0 and sweep pi/2 on a 100×50 box at the
    // origin run from (100,25) to (50,50).
    appendEllipseArc(path, box->center(), box->width() / 2, box->height() / 2, 0, *start, *sweep,
                     !useCenter);
    if (useCenter) {
        path.closeSubpath();
    }
    return PathShape{path, shapePaint(control, context)};
}

std::optional<CanvasShape> readOval(const Control& control, const ShapeContext& context) {
    const auto box = boxAttrs(control);
    if (!box) {
        return std::nullopt;
    }
    QPainterPath path;
    path.addEllipse(*box);
    return PathShape{path, shapePaint(control, context)};
}

std::optional<CanvasShape> readRect(const Control& control, const ShapeContext& context) {
    const auto box = boxAttrs(control);
    if (!box) {
        return std::nullopt;
    }
    // The result is dereferenced against a fallback, so an absent attribute gives a default
    // BorderRadius.
    const BorderRadius radius =
        *parseBorderRadius(control, QStringLiteral("borderRadius"), BorderRadius{});
    return PathShape{roundedRectPath(*box, radius), shapePaint(control, context)};
}

std::optional<CanvasShape> readPath(const Control& control, const ShapeContext& context) {
    // No coordinates are required here: an absent "elements" gives an empty path.
    const QPainterPath path = parsePath(control.attrString(QStringLiteral("elements")));
    const Paint paint = shapePaint(control, context);
    // Only an outline has dashes; a filled path keeps its area.
    const bool stroked = paint.style == PaintingStyle::stroke;
    return PathShape{stroked ? dashed(path, paint) : path, paint};
}

enum class PointMode { points, lines, polygon };

constexpr EnumName<PointMode> kPointModes[] = {
    {"points", PointMode::points},
    {"lines", PointMode::lines},
    {"polygon", PointMode::polygon},
};

// "points": a dot per point, as wide as the stroke (a hairline's one pixel) and round with
// round caps; "lines": a segment per pair; "polygon": one line through them all.
std::optional<CanvasShape> readPoints(const Control& control, const ShapeContext& context) {
    const std::vector<Offset> points =
        parseOffsetList(control, QStringLiteral("points")).value_or(std::vector<Offset>{});
    // An absent pointMode falls back to points.
    const PointMode mode = *enumFromName<PointMode>(control.attrString(QStringLiteral("pointMode")),
                                                    kPointModes, PointMode::points);
    const Paint paint = shapePaint(control, context);
    // Any width not above zero falls back to a one-pixel dot, negatives included.
    const double dot = paint.strokeWidth > 0 ? paint.strokeWidth : 1.0;
    QPainterPath path;
    // index counts only the finite points that are kept, so a skipped point does not shift the
    // pairing; e.g. points A, B, NaN, C, D in lines mode give A–B and C–D.
    int index = 0;
    for (const Offset& offset : points) {
        if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
            continue;
        }
        const QPointF at(offset.x, offset.y);
        switch (mode) {
            case PointMode::lines:
                index++ % 2 == 0 ? path.moveTo(at) : path.lineTo(at);
                break;
            case PointMode::polygon:
                index++ == 0 ? path.moveTo(at) : path.lineTo(at);
                break;
            case PointMode::points:
                // Round caps give circular dots of diameter dot; any other cap gives a square of
                // side dot centred on the point.
                if (paint.strokeCap == StrokeCap::round) {
                    path.addEllipse(at, dot / 2, dot / 2);
                } else {
                    path.addRect(QRectF(at.x() - dot / 2, at.y() - dot / 2, dot, dot));
                }
                break;
        }
    }
    // Dots are areas while lines and polygons are outlines, so the drawing follows the mode rather
    // than the paint's style.
    return PathShape{path, paint,
                     mode == PointMode::points ? PathDrawing::fill : PathDrawing::stroke};
}

std::optional<CanvasShape> readShadow(const Control& control, const ShapeContext& context) {
    ShadowShape shadow;
    shadow.path = parsePath(control.attrString(QStringLiteral("path")));
    // An absent or unparsable color gives black.
    shadow.color =
        parseColor(context.theme, control.attrString(QStringLiteral("color"))).value_or(Qt::black);
    // Elevation defaults to 0; only a value that is not finite drops the shadow.
    const auto elevation = numberAttr(control, "elevation", 0.0);
    if (!elevation) {
        return std::nullopt;
    }
    shadow.elevation = *elevation;
    shadow.transparentOccluder =
        control.attrBool(QStringLiteral("transparentOccluder"), false).value_or(false);
    return shadow;
}

std::optional<CanvasShape> readColor(const Control& control, const ShapeContext& context) {
    Paint paint;
    paint.color =
        parseColor(context.theme, control.attrString(QStringLiteral("color"))).value_or(Qt::black);
    // The blend mode falls back to srcOver, ordinary alpha compositing over what is already drawn.
    paint.blendMode =
        *parseBlendMode(control.attrString(QStringLiteral("blendMode")), BlendMode::srcOver);
    return FillShape{paint};
}

// The style of a text shape: its "style" over the theme's medium body style, in the theme's
// text color when neither gives one.
TextStyle textShapeStyle(const Control& control, const ThemeScope& theme) {
    TextStyle style = theme.textStyle(TextThemeRole::bodyMedium).value_or(TextStyle{});
    if (const auto own = parseTextStyle(&theme, control, QStringLiteral("style"))) {
        style = mergeTextStyle(style, *own);
    }
    // A color from either the theme style or the control's own style prevents the onSurface
    // fallback.
    if (!style.color) {
        style.color = theme.roleColor(ColorRole::onSurface);
    }
    return style;
}

std::optional<CanvasShape> readText(const ControlTreeViewModel& tree, const ShapeContext& context) {
    const Control& control = tree.control;
    const auto x = numberAttr(control, "x");
    const auto y = numberAttr(control, "y");
    // rotate defaults to 0 but, like x and y, must be finite for the text to be read.
    const auto rotation = numberAttr(control, "rotate", 0.0);
    if (!x || !y || !rotation) {
        return std::nullopt;
    }
    // context.theme is dereferenced here, so reading text needs a theme in the context.
    const TextStyle style = textShapeStyle(control, *context.theme);
    const std::vector<InlineSpan> spans = parseTextSpans(context.theme, tree, false, {});
    std::vector<const InlineSpan*> owners;
    // spanRuns splits the "text" attribute and the parsed spans into runs styled over the shape's
    // style.
    std::vector<StyledRun> runs = spanRuns(
        control.attrString(QStringLiteral("text")).value_or(QString()), style, spans, owners);
    for (StyledRun& run : runs) {
        // A run whose style carries a foreground paint gets its brush from that paint, parsed
        // against the theme.
        if (run.style.foregroundPaintJson) {
            run.foreground = paintBrush(parsePaint(context.theme, run.style.foregroundPaintJson));
        }
    }
    ParagraphStyle paragraph;
    paragraph.align =
        *parseTextAlign(control.attrString(QStringLiteral("textAlign")), TextAlign::start);
    paragraph.direction =
        context.direction == TextDirection::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    // Only a positive maxLines limits the paragraph; 0 or a negative value leaves the style's
    // default.
    if (const auto lines = control.attrInt(QStringLiteral("maxLines")); lines && *lines > 0) {
        paragraph.maxLines = int(*lines);
    }
    // Only whether the ellipsis string is non-empty matters here.
    if (!control.attrString(QStringLiteral("ellipsis")).value_or(QString()).isEmpty()) {
        paragraph.overflow = TextOverflow::ellipsis;
    }
    double maxWidth = control.attrDouble(QStringLiteral("maxWidth")).value_or(kUnbounded);
    // A negative, NaN (which fails >= 0) or infinite width lays the text out unbounded.
    if (!(maxWidth >= 0) || std::isinf(maxWidth)) {
        maxWidth = kUnbounded;
    }
    auto laidOut = std::make_shared<StyledParagraph>();
    laidOut->setStyle(paragraph);
    laidOut->setRuns(std::move(runs));
    // The paragraph is laid out once here, between 0 and maxWidth, so painting only draws it.
    laidOut->layout(0, maxWidth);

    TextShape text;
    text.paragraph = std::move(laidOut);
    text.color = *style.color;
    text.anchor = QPointF(*x, *y);
    text.alignment = *parseAlignment(control, QStringLiteral("alignment"), Alignment::topLeft());
    text.rotation = *rotation;
    return text;
}

std::optional<CanvasShape> readFill(const Control& control, const ShapeContext& context) {
    return FillShape{shapePaint(control, context)};
}

// The shape types read from their own record alone ("text" also reads its spans).
struct ShapeReader {
    const char* type;
    std::optional<CanvasShape> (*read)(const Control&, const ShapeContext&);
};

// Matched in order and case-insensitively; "text" is checked before this table because its reader
// needs the whole tree.
constexpr ShapeReader kShapeReaders[] = {
    {"line", &readLine}, {"circle", &readCircle}, {"arc", &readArc},       {"oval", &readOval},
    {"rect", &readRect}, {"path", &readPath},     {"points", &readPoints}, {"shadow", &readShadow},
    {"fill", &readFill}, {"color", &readColor},
};

// Visitor over CanvasShape; size is the canvas size and matters only to FillShape.
struct ShapePainter {
    QPainter& painter;
    const QSizeF& size;

    void operator()(const PathShape& shape) const {
        drawPath(painter, shape.path, shape.paint, shape.drawing);
    }
    void operator()(const FillShape& shape) const {
        QPainterPath whole;
        // A fill covers the origin-to-size rectangle, so it follows the canvas size on each
        // repaint.
        whole.addRect(QRectF(QPointF(), size));
        drawPath(painter, whole, shape.paint, PathDrawing::fill);
    }
    void operator()(const ShadowShape& shape) const {
        drawPathShadow(painter, shape.path, shape.color, shape.elevation,
                       shape.transparentOccluder);
    }
    void operator()(const TextShape& shape) const {
        // Moving to the anchor, rotating, then moving to the box corner relative to the anchor
        // makes the rotation turn the aligned box about the anchor; rotation is stored in radians,
        // QPainter wants degrees.
        painter.save();
        painter.translate(shape.anchor);
        painter.rotate(qRadiansToDegrees(shape.rotation));
        painter.translate(shape.origin() - shape.anchor);
        ParagraphPaint paint;
        paint.color = shape.color;
        paintParagraph(painter, *shape.paragraph, paint,
                       QRectF(QPointF(), shape.paragraph->size()));
        // Restoring undoes the transforms so later shapes are drawn untransformed.
        painter.restore();
    }
};

}  // namespace

QPointF TextShape::origin() const {
    // A TextShape without a paragraph counts as zero-size, so its origin is its anchor.
    const QSizeF box = paragraph ? paragraph->size() : QSizeF();
    // An alignment component of -1 puts the anchor on the box's start edge, 0 at its middle and 1
    // on its end edge; e.g. a 100×20 box anchored at (50,50) gives (0,40) centred and (-50,30) at
    // bottom right.
    return {anchor.x() - box.width() / 2 * (alignment.x + 1),
            anchor.y() - box.height() / 2 * (alignment.y + 1)};
}

std::optional<CanvasShape> readCanvasShape(const ControlTreeViewModel& shape,
                                           const ShapeContext& context) {
    const QString& type = shape.control.type();
    if (type.compare(QLatin1String("text"), Qt::CaseInsensitive) == 0) {
        return readText(shape, context);
    }
    for (const ShapeReader& reader : kShapeReaders) {
        if (type.compare(QLatin1String(reader.type), Qt::CaseInsensitive) == 0) {
            return reader.read(shape.control, context);
        }
    }
    // An unknown type reads as none, as does any shape whose reader rejects its attributes.
    return std::nullopt;
}

void paintCanvasShape(QPainter& painter, const CanvasShape& shape, const QSizeF& size) {
    std::visit(ShapePainter{painter, size}, shape);
}
