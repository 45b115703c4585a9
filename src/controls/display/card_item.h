#pragma once

#include <memory>
#include <optional>

#include "items/layout_item.h"
#include "layout/padding_box.h"
#include "style/decoration.h"

class DecorationItem;
class ShapeClipItem;

// What a card draws around its content: the surface (color, shape, elevation shadows), an
// outline in front of the content or none, and whether the content is clipped to the shape.
struct CardLook {
    BoxDecoration surface;
    std::optional<BoxDecoration> foreground;
    bool clip = false;
    bool operator==(const CardLook&) const = default;
};

// The item of a card: the margin (the padding of its box) around a Material surface that
// takes its content's size.
class CardItem final : public LayoutItem<PaddingBox> {
public:
    CardItem();
    ~CardItem() override;

    void setLook(const CardLook& look);
    // Where the content's item goes: the clip over the card, or the card itself.
    QQuickItem* contentParent();
    // The surface, inside the margin, after the last layout.
    QRectF surfaceRect() const;

protected:
    void applyGeometry() override;

private:
    void placeLayers();

    CardLook look_;
    std::unique_ptr<DecorationItem> surface_;
    std::unique_ptr<DecorationItem> foreground_;
    std::unique_ptr<ShapeClipItem> clip_;
};
