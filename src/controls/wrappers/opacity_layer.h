#pragma once

#include <QMetaObject>
#include <memory>

#include "items/proxy_item.h"

class QQuickShaderEffectSource;

// The layer of "opacity" and "animateOpacity": lays its child out unchanged and draws it, as
// one picture, at an opacity. Qt Quick multiplies an item's opacity into every node of its
// subtree, so overlapping parts would show through each other (a blue box behind red content
// tints it purple). Between 0 and 1 the subtree is therefore rendered into a texture (an
// offscreen pass in each frame where something in it changed) that is drawn at the opacity;
// at 1 and at 0 there is no texture and the subtree is drawn, or skipped, as it is.
//
// The texture covers what the subtree paints, shadows and overflow included, within the
// window. It is measured again after each layout of the layer and, because anything inside may
// grow or move on its own (a shadow, an animation), before each frame while there is one.
class OpacityLayer final : public ProxyItem {
public:
    OpacityLayer();
    ~OpacityLayer() override;

    void setGroupOpacity(double opacity);
    double groupOpacity() const { return opacity_; }
    // Where the children's items go; the layer's own item holds the texture beside it.
    ItemNode childParent() { return {content_.get(), this}; }
    // Whether the subtree is drawn through a texture now.
    bool isLayered() const { return texture_ != nullptr; }
    // The texture's rectangle in the layer's coordinates; empty without one.
    QRectF textureRect() const;

protected:
    void applyGeometry() override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void updateTextureRect();
    void followFrames(QQuickWindow* window);

    std::unique_ptr<QQuickItem> content_;
    // Renders `content_` (hidden from the scene meanwhile) and draws it at the opacity.
    std::unique_ptr<QQuickShaderEffectSource> texture_;
    QMetaObject::Connection frames_;
    double opacity_ = 1;
};
