/*
 * Puts two decoration children on the box, one behind its child and one in front of it. After each
 * layout pass both are resized to cover the box.
 */
#include "items/decorated_box_item.h"

#include "items/decoration_item.h"

DecoratedBoxItem::DecoratedBoxItem()
    : behind_(std::make_unique<DecorationItem>()), inFront_(std::make_unique<DecorationItem>()) {
    // Below and above the child whatever order the items were added in.
    behind_->setZ(-1);
    inFront_->setZ(1);
    behind_->setParentItem(this);
    inFront_->setParentItem(this);
}

DecoratedBoxItem::~DecoratedBoxItem() = default;

void DecoratedBoxItem::setDecorations(const std::optional<BoxDecoration>& behind,
                                      const std::optional<BoxDecoration>& inFront) {
    // Passing none for either decoration clears it.
    behind_->setDecoration(behind);
    inFront_->setDecoration(inFront);
}

void DecoratedBoxItem::applyGeometry() {
    LayoutItem<PaddingBox>::applyGeometry();
    // This runs after the base layout so the size is final. Both decorations cover the whole box
    // from its origin.
    for (DecorationItem* decoration : {behind_.get(), inFront_.get()}) {
        decoration->setPosition({0, 0});
        decoration->setSize(PaddingBox::size());
    }
}
