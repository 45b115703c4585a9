/*
 * Holds a bar's background color and optional edge line, and rebuilds them as two color rectangles
 * under one scene graph node. The setters return true only on change, so the owning item schedules
 * an update only when something differs.
 */
#include "controls/navigation/bar_paint.h"

#include <QSGNode>

#include "painting/rounded_rect_geometry.h"

bool BarPaint::setBackground(const QColor& color) {
    if (color == background_) {
        return false;
    }
    background_ = color;
    return true;
}

bool BarPaint::setLine(const std::optional<BorderSide>& side) {
    if (side == line_) {
        return false;
    }
    line_ = side;
    return true;
}

QSGNode* BarPaint::paint(QSGNode* old, const QRectF& box) const {
    QSGNode* root = old != nullptr ? old : new QSGNode();
    // Without a line the second rectangle has zero height and is transparent, so the root always
    // keeps exactly two children at fixed indices.
    const double width = line_ ? line_->width : 0;
    // The line lies inside the box: along the top it starts at the top, along the bottom it ends
    // at the bottom.
    const double top = edge_ == Edge::top ? box.top() : box.bottom() - width;
    QSGNode* fill = root->childAtIndex(0);
    QSGNode* line = root->childAtIndex(1);
    // Old children are detached and handed to colorRectNode for reuse, then re-appended so that
    // the fill always comes before the line.
    for (QSGNode* child : {fill, line}) {
        if (child != nullptr) {
            root->removeChildNode(child);
        }
    }
    root->appendChildNode(colorRectNode(fill, box, background_));
    root->appendChildNode(colorRectNode(line, QRectF(box.left(), top, box.width(), width),
                                        line_ ? line_->color : QColor(Qt::transparent)));
    return root;
}
