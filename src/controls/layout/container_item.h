#pragma once

#include <QPointer>

#include "painting/decoration_shape.h"
#include "items/pressable_item.h"
#include "items/shape_clip_item.h"
#include "layout/container_box.h"

// The item of a container: its box layout and its pointer events. The decorations behind and
// in front of the content cover the decorated area (inside the margin) after every layout.
// The pointer reacts over the whole box, margin included, or, for the ink form, only over the
// decorated area, where the ink surface lies.
class ContainerItem final : public PressableItem<ContainerBox> {
public:
    explicit ContainerItem(QQuickItem* parent = nullptr) : PressableItem<ContainerBox>(parent) {}

    // Items that follow the decorated area; none clears.
    void setAreaItems(std::vector<QQuickItem*> items) {
        areaItems_ = std::move(items);
        placeAreaItems();
    }
    // The clip over the content, shaped as `shape` over the decorated area; none clears.
    void setContentClip(ShapeClipItem* clip, const std::optional<BoxDecoration>& shape) {
        contentClip_ = clip;
        clipShape_ = shape;
        placeAreaItems();
    }

    void setReactsInMargin(bool reacts) { reactsInMargin_ = reacts; }
    // Where pointer positions are measured from: the box's corner, or the decorated area's
    // when the margin does not react.
    QPointF pointerOrigin() const {
        return reactsInMargin_ ? QPointF() : decorationRect().topLeft();
    }
    bool contains(const QPointF& point) const override {
        return reactsInMargin_ ? PressableItem<ContainerBox>::contains(point)
                               : decorationRect().contains(point);
    }

protected:
    void applyGeometry() override {
        PressableItem<ContainerBox>::applyGeometry();
        placeAreaItems();
    }

private:
    void placeAreaItems() {
        const QRectF area = decorationRect();
        for (QQuickItem* item : areaItems_) {
            item->setPosition(area.topLeft());
            item->setSize(area.size());
        }
        if (contentClip_ != nullptr) {
            contentClip_->setSize(QQuickItem::size());
            contentClip_->setOutline(clipShape_ ? decorationOutline(*clipShape_, area)
                                                : BoxOutline{area, {}});
        }
    }

    std::vector<QQuickItem*> areaItems_;
    ShapeClipItem* contentClip_ = nullptr;
    std::optional<BoxDecoration> clipShape_;
    bool reactsInMargin_ = true;
};
