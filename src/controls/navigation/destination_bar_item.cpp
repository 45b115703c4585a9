#include "controls/navigation/destination_bar_item.h"

#include "painting/rounded_rect_geometry.h"

namespace {

// A share of an unbounded bar.
constexpr double kUnboundedShare = 80;

}  // namespace

DestinationBarItem::DestinationBarItem() {
    setFlag(ItemHasContents);
}

void DestinationBarItem::setBackground(const QColor& color) {
    if (color != background_) {
        background_ = color;
        update();
    }
}

void DestinationBarItem::setTopBorder(const std::optional<BorderSide>& side) {
    if (side != top_) {
        top_ = side;
        update();
    }
}

void DestinationBarItem::setBarHeight(double height) {
    if (height != height_) {
        height_ = height;
        markNeedsLayout();
    }
}

void DestinationBarItem::setRightToLeft(bool rightToLeft) {
    if (rightToLeft != rightToLeft_) {
        rightToLeft_ = rightToLeft;
        markNeedsLayout();
    }
}

QSizeF DestinationBarItem::performLayout(const BoxConstraints& constraints) {
    const std::vector<LayoutBox*>& destinations = LayoutBox::children();
    const double count = double(destinations.size());
    const double width =
        constraints.hasBoundedWidth() ? constraints.maxWidth : kUnboundedShare * count;
    const QSizeF box = constraints.constrain({width, height_});
    const double share = count > 0 ? box.width() / count : 0;
    for (size_t index = 0; index < destinations.size(); ++index) {
        destinations[index]->layout(BoxConstraints::tight({share, box.height()}));
        const size_t place = rightToLeft_ ? destinations.size() - 1 - index : index;
        destinations[index]->setOffset({share * double(place), 0});
    }
    return box;
}

QSGNode* DestinationBarItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The background, then the line over its top edge.
    QSGNode* root = old != nullptr ? old : new QSGNode();
    const QRectF box = boundingRect();
    const double width = top_ ? top_->width : 0;
    QSGNode* fill = root->childAtIndex(0);
    QSGNode* line = root->childAtIndex(1);
    for (QSGNode* child : {fill, line}) {
        if (child != nullptr) {
            root->removeChildNode(child);
        }
    }
    root->appendChildNode(colorRectNode(fill, box, background_));
    root->appendChildNode(colorRectNode(line, QRectF(box.left(), box.top(), box.width(), width),
                                        top_ ? top_->color : QColor(Qt::transparent)));
    return root;
}
