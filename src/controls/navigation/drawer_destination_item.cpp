/*
 * Builds one drawer destination row: an icon and a label side by side on a stadium-shaped
 * indicator, kHeight tall. setLook pushes the glyph, color and text into the two children and
 * marks layout as needed. performLayout places them from the row's leading edge, mirrored in
 * right-to-left, and updatePaintNode paints the pill from pillRect.
 */
#include "controls/navigation/drawer_destination_item.h"

#include <QQuickWindow>
#include <QSGGeometryNode>

#include "items/icon_item.h"
#include "items/text/text_layout_item.h"
#include "painting/box_pieces.h"

DrawerDestinationItem::DrawerDestinationItem()
    : icon_(std::make_unique<IconItem>()), label_(std::make_unique<TextLayoutItem>()) {
    setFlag(ItemHasContents);
    // The two children are fixed for the item's life; the destructor empties the list again.
    setItemChildren(ItemNode::of(this), {ItemNode::of(icon_.get()), ItemNode::of(label_.get())});
}

DrawerDestinationItem::~DrawerDestinationItem() {
    setItemChildren(ItemNode::of(this), {});
}

void DrawerDestinationItem::setLook(const Look& look) {
    if (look == look_) {
        return;
    }
    look_ = look;
    icon_->setGlyph(look.icon);
    icon_->setColor(look.foreground);
    TextStyle style = look.labelStyle;
    style.color = look.foreground;
    label_->setText(look.label, style);
    markNeedsLayout();
    update();
}

QRectF DrawerDestinationItem::pillRect() const {
    const QSizeF box = LayoutBox::size();
    return QRectF(look_.tilePadding.left, 0,
                  std::max(0.0, box.width() - look_.tilePadding.left - look_.tilePadding.right),
                  kHeight);
}

QSizeF DrawerDestinationItem::performLayout(const BoxConstraints& constraints) {
    // The row takes all the width it is offered and kHeight, clamped by the constraints.
    const QSizeF box = constraints.constrain({constraints.maxWidth, kHeight});
    const double pillStart = look_.rightToLeft ? look_.tilePadding.right : look_.tilePadding.left;
    const double pillWidth =
        std::max(0.0, box.width() - look_.tilePadding.left - look_.tilePadding.right);
    // Start-based x into the item's coordinates.
    auto place = [&](double start, double width) {
        // For example, in right-to-left with a box 360 wide, start 28 and width 24, x = 360 − 28 −
        // 24 = 308.
        return look_.rightToLeft ? box.width() - start - width : start;
    };
    const QSizeF icon = icon_->layout(BoxConstraints::loose(box));
    const double iconStart = pillStart + kIconInset;
    icon_->setOffset({place(iconStart, icon.width()), (kHeight - icon.height()) / 2});
    const double labelStart = iconStart + icon.width() + kLabelGap;
    // The label room runs from the label's start to the pill's end less kIconInset, and is never
    // below zero.
    const double labelRoom = std::max(0.0, pillStart + pillWidth - kIconInset - labelStart);
    const QSizeF label = label_->layout(BoxConstraints{0, labelRoom, 0, kHeight});
    label_->setOffset({place(labelStart, label.width()), (kHeight - label.height()) / 2});
    return box;
}

QSGNode* DrawerDestinationItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // A transparent indicator removes the node, so the row paints no pill.
    if (look_.indicator.alpha() == 0) {
        delete old;
        return nullptr;
    }
    QSGNode* node = old != nullptr ? old : new QSGNode;
    SolidBoxMesh mesh;
    const QRectF pill = pillRect();
    // The radius is half the pill's kHeight, so its ends are semicircles.
    const double radius = pill.height() / 2;  // a stadium
    mesh.outline = BoxOutline{pill, BorderRadius{radius, radius, radius, radius}};
    mesh.fill = look_.indicator;
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    mesh.pixelsPerUnit = dpr;
    mesh.feather = 1.0 / dpr;
    // In pieces around the label, which lies on the pill.
    setBoxPieceNodes(*node, mesh);
    return node;
}
