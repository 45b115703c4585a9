/*
 * Lays out and paints a single divider line. setSettings decides whether a change needs a new
 * layout or only a repaint. performLayout sizes the item from its constraints, lineRect places the
 * line inside that size, and updatePaintNode draws it as one coloured rectangle node.
 */
#include "controls/display/divider_item.h"

#include <QQuickWindow>

#include "painting/rounded_rect_geometry.h"

DividerItem::DividerItem() {
    // Without this flag Qt Quick never calls updatePaintNode, and nothing is drawn.
    setFlag(ItemHasContents);
}

void DividerItem::setSettings(const DividerSettings& settings) {
    if (settings == settings_) {
        return;
    }
    // Only the axis, the extent and the indents change the item's size. Colour, thickness and text
    // direction change only what is painted.
    const bool geometry = settings.axis != settings_.axis || settings.extent != settings_.extent ||
                          settings.leadingIndent != settings_.leadingIndent ||
                          settings.trailingIndent != settings_.trailingIndent;
    settings_ = settings;
    if (geometry) {
        markNeedsLayout();
    }
    update();
}

QRectF DividerItem::lineRect() const {
    const double length = (horizontal() ? width() : height()) - indents();
    if (length <= 0) {
        return {};
    }
    const double across = horizontal() ? height() : width();
    // The line is centred across the extent: with extent 16 and thickness 1 it starts at 7.5.
    const double crossStart = (across - settings_.thickness) / 2;
    if (horizontal()) {
        const bool rtl = settings_.textDirection == TextDirection::RightToLeft;
        // In right-to-left text the leading indent sits on the right, so the line starts after the
        // trailing indent.
        const double start = rtl ? settings_.trailingIndent : settings_.leadingIndent;
        return {start, crossStart, length, settings_.thickness};
    }
    return {crossStart, settings_.leadingIndent, settings_.thickness, length};
}

QSizeF DividerItem::performLayout(const BoxConstraints& constraints) {
    // Across the line the extent is fixed; along it the divider fills what it is given, or
    // takes just its indents where nothing limits it.
    if (horizontal()) {
        // When nothing limits the length, the divider takes just its indents, and lineRect then
        // comes out empty.
        const double along = constraints.hasBoundedWidth() ? constraints.maxWidth : indents();
        return constraints.constrain({along, settings_.extent});
    }
    const double along = constraints.hasBoundedHeight() ? constraints.maxHeight : indents();
    return constraints.constrain({settings_.extent, along});
}

double DividerItem::computeMinIntrinsicWidth(double) const {
    return horizontal() ? indents() : settings_.extent;
}

double DividerItem::computeMaxIntrinsicWidth(double height) const {
    return computeMinIntrinsicWidth(height);
}

double DividerItem::computeMinIntrinsicHeight(double) const {
    return horizontal() ? settings_.extent : indents();
}

double DividerItem::computeMaxIntrinsicHeight(double width) const {
    return computeMinIntrinsicHeight(width);
}

QSGNode* DividerItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QRectF line = lineRect();
    // An empty line or a fully transparent colour drops the node. The old node is deleted here
    // because returning null hands it back to nobody.
    if (line.isEmpty() || settings_.color.alpha() == 0) {
        delete old;
        return nullptr;
    }
    return colorRectNode(old, line, settings_.color);
}

void DividerItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    LayoutItem<LayoutBox>::geometryChange(newGeometry, oldGeometry);
    // lineRect depends on the item's size, so only a size change needs a repaint; a move alone
    // does not.
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}
