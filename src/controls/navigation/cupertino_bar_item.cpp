/*
 * Paints a Cupertino bar's background and optional bottom hairline as two color rectangles under
 * one scene graph node. Each setter schedules an update only when its value changes.
 */
#include "controls/navigation/cupertino_bar_item.h"

#include "painting/rounded_rect_geometry.h"

CupertinoBarItem::CupertinoBarItem() {
    setFlag(ItemHasContents);
}

void CupertinoBarItem::setBackground(const QColor& color) {
    if (color != background_) {
        background_ = color;
        update();
    }
}

void CupertinoBarItem::setBottomBorder(const std::optional<BorderSide>& side) {
    if (side != bottom_) {
        bottom_ = side;
        update();
    }
}

QSGNode* CupertinoBarItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Two rectangles under one parent: the background, then the hairline over its bottom edge.
    QSGNode* root = old != nullptr ? old : new QSGNode();
    const QRectF box = boundingRect();
    // Without a border the hairline has zero height and is transparent, so the root always holds
    // exactly two children.
    const double width = bottom_ ? bottom_->width : 0;
    // The hairline lies inside the box, ending at its bottom edge.
    const QRectF hairline(box.left(), box.bottom() - width, box.width(), width);
    QSGNode* fill = root->childAtIndex(0);
    QSGNode* line = root->childAtIndex(1);
    // The old children are detached and reused by colorRectNode, then re-appended in a fixed
    // order, fill first and the line above it.
    for (QSGNode* child : {fill, line}) {
        if (child != nullptr) {
            root->removeChildNode(child);
        }
    }
    root->appendChildNode(colorRectNode(fill, box, background_));
    root->appendChildNode(
        colorRectNode(line, hairline, bottom_ ? bottom_->color : QColor(Qt::transparent)));
    return root;
}
