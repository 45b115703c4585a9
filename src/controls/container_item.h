#pragma once

#include <QPointer>

#include "controls/common/pressable_item.h"
#include "layout/container_box.h"

// The item of a container: its box layout and its pointer events. The decorations behind and
// in front of the content cover the decorated area (inside the margin) after every layout.
class ContainerItem final : public PressableItem<ContainerBox> {
public:
    explicit ContainerItem(QQuickItem* parent = nullptr) : PressableItem<ContainerBox>(parent) {}

    // Items that follow the decorated area; none clears.
    void setAreaItems(std::vector<QQuickItem*> items) {
        areaItems_ = std::move(items);
        placeAreaItems();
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
    }

    std::vector<QQuickItem*> areaItems_;
};
