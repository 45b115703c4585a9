/*
 * A Qt Quick item that lays out one StyledParagraph, either from a layout tree (performLayout with
 * constraints, plus intrinsic size queries) or on its own through polish at its own width. Content
 * changes mark the layout as needed and repaint; paint-only changes mark the cached image dirty
 * and request an update. updatePaintNode picks a glyph node or an image node from the paragraph's
 * needsPainter, and replaces the node whenever the kind changes.
 */
#include "items/text/text_layout_item.h"

#include <private/qquicktextnode_p.h>

#include <QQuickWindow>
#include <QSGImageNode>

TextLayoutItem::TextLayoutItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

TextLayoutItem::~TextLayoutItem() = default;

void TextLayoutItem::setText(const QString& text, const TextStyle& style) {
    setRuns({StyledRun{text, style, std::nullopt}});
}

void TextLayoutItem::setRuns(std::vector<StyledRun> runs) {
    // Equal runs or style return early, so no relayout or repaint happens.
    if (runs == paragraph_.runs()) {
        return;
    }
    paragraph_.setRuns(std::move(runs));
    contentChanged();
}

void TextLayoutItem::setParagraphStyle(const ParagraphStyle& style) {
    if (style == paragraph_.style()) {
        return;
    }
    paragraph_.setStyle(style);
    contentChanged();
}

void TextLayoutItem::setColor(const QColor& color) {
    if (paint_.color != color) {
        paint_.color = color;
        paintChanged();
    }
}

void TextLayoutItem::setSelection(int start, int end) {
    if (paint_.selectionStart != start || paint_.selectionEnd != end) {
        paint_.selectionStart = start;
        paint_.selectionEnd = end;
        paintChanged();
    }
}

void TextLayoutItem::setSelectionColors(const QColor& selection, const QColor& selectedText) {
    if (paint_.selectionColor != selection || paint_.selectedTextColor != selectedText) {
        paint_.selectionColor = selection;
        paint_.selectedTextColor = selectedText;
        paintChanged();
    }
}

void TextLayoutItem::contentChanged() {
    markNeedsLayout();
    // Outside a layout tree nothing else would lay it out, so the polish pass runs updatePolish.
    if (!hasLayout()) {
        polish();
    }
    paintChanged();
}

void TextLayoutItem::paintChanged() {
    // Only the image node reads this flag; the glyph node is rebuilt on every update.
    imageDirty_ = true;
    update();
}

void TextLayoutItem::updateClip(QSizeF box) {
    // Only lines drawn past the box need a clip node (which costs the renderer its batching):
    // an ellipsis or cut lines leave nothing outside.
    QRectF content(QPointF(), paragraph_.size());
    const QTextLayout& layout = paragraph_.textLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        content |= layout.lineAt(i).naturalTextRect();
    }
    const bool overflows = !QRectF(QPointF(), box).contains(content);
    setClip(overflows && paragraph_.style().overflow != TextOverflow::visible);
}

QSizeF TextLayoutItem::performLayout(const BoxConstraints& constraints) {
    paragraph_.layout(constraints.minWidth, constraints.maxWidth);
    // The constraints may give a box other than the paragraph's size, and the clip is judged
    // against that box.
    const QSizeF box = constraints.constrain(paragraph_.size());
    updateClip(box);
    paintChanged();
    return box;
}

void TextLayoutItem::updatePolish() {
    // Outside a layout tree (a plain Qt Quick parent) the item wraps at its own width.
    if (hasLayout()) {
        return;
    }
    // A width of zero or less lays out unbounded; the minimum width is 0.
    paragraph_.layout(0, 0 < width() ? width() : kUnbounded);
    setImplicitSize(paragraph_.size().width(), paragraph_.size().height());
    updateClip(QQuickItem::size());
    paintChanged();
}

void TextLayoutItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only a width change alters wrapping; a size change of any kind repaints.
    if (!hasLayout() && newGeometry.width() != oldGeometry.width()) {
        polish();
    }
    if (newGeometry.size() != oldGeometry.size()) {
        paintChanged();
    }
}

// The height is ignored: the paragraph's widths do not depend on it.
double TextLayoutItem::computeMinIntrinsicWidth(double) const {
    return paragraph_.minIntrinsicWidth();
}

double TextLayoutItem::computeMaxIntrinsicWidth(double) const {
    return paragraph_.maxIntrinsicWidth();
}

double TextLayoutItem::computeMinIntrinsicHeight(double width) const {
    // Minimum and maximum heights are the same: the height of the lines at that width.
    return paragraph_.heightForWidth(width);
}

double TextLayoutItem::computeMaxIntrinsicHeight(double width) const {
    return paragraph_.heightForWidth(width);
}

std::optional<double> TextLayoutItem::computeBaseline() const {
    return paragraph_.firstBaseline();
}

QSGNode* TextLayoutItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    const NodeKind wanted = paragraph_.needsPainter() ? NodeKind::image : NodeKind::glyphs;
    // The two kinds are different node types, so an old node of the other kind is deleted rather
    // than reused.
    if (oldNode && nodeKind_ != wanted) {
        delete oldNode;
        oldNode = nullptr;
    }
    nodeKind_ = wanted;
    QSGNode* node = wanted == NodeKind::image ? updateImageNode(oldNode) : updateGlyphNode(oldNode);
    if (!node) {
        // With no node, the kind is reset so the next frame starts clean.
        nodeKind_ = NodeKind::none;
    }
    return node;
}

QSGNode* TextLayoutItem::updateGlyphNode(QSGNode* oldNode) {
    // nodeKind_ ensures an old node reaching here is a QQuickTextNode.
    auto* node = static_cast<QQuickTextNode*>(oldNode);
    if (!node) {
        node = new QQuickTextNode(this);
    }
    node->deleteContent();
    // The glyph node takes the selection's last character, not its end.
    int first = std::min(paint_.selectionStart, paint_.selectionEnd);
    int last = std::max(paint_.selectionStart, paint_.selectionEnd) - 1;
    if (first < 0 || last < first) {
        first = last = -1;
    }
    node->addTextLayout(QPointF(), &paragraph_.textLayout(), paint_.color, QQuickText::Normal,
                        QColor(), QColor(), paint_.selectionColor, paint_.selectedTextColor, first,
                        last);
    return node;
}

QSGNode* TextLayoutItem::updateImageNode(QSGNode* oldNode) {
    auto* node = static_cast<QSGImageNode*>(oldNode);
    // The cached texture is kept until paintChanged marks it dirty.
    if (node && !imageDirty_) {
        return node;
    }
    imageDirty_ = false;
    const QRectF box(QPointF(), QQuickItem::size());
    const QRectF bounds = paragraphPaintBounds(paragraph_, box);
    const QImage image =
        paragraphImage(paragraph_, paint_, box, bounds, window()->effectiveDevicePixelRatio());
    // With no image there is nothing to draw, so the node is removed.
    if (image.isNull()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node takes ownership of the texture, so it is released with the node.
        node->setOwnsTexture(true);
    }
    node->setTexture(window()->createTextureFromImage(image));
    // bounds can extend past the item's box to take in shadows and overflowing lines.
    node->setRect(bounds);
    node->setSourceRect(QRectF(QPointF(), image.size()));
    node->setFiltering(QSGTexture::Linear);
    return node;
}
