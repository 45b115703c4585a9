#include "controls/navigation/cupertino_bar_item.h"

#include <QSGSimpleRectNode>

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
    while (root->childCount() < 2) {
        root->appendChildNode(new QSGSimpleRectNode());
    }
    auto* fill = static_cast<QSGSimpleRectNode*>(root->childAtIndex(0));
    auto* line = static_cast<QSGSimpleRectNode*>(root->childAtIndex(1));
    const QRectF box = boundingRect();
    fill->setRect(box);
    fill->setColor(background_);
    const double width = bottom_ ? bottom_->width : 0;
    line->setRect(QRectF(box.left(), box.bottom() - width, box.width(), width));
    line->setColor(bottom_ ? bottom_->color : QColor(Qt::transparent));
    return root;
}
