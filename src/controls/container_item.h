#pragma once

#include "controls/common/pressable_item.h"
#include "layout/container_box.h"

// The item of a container: its box layout and its pointer events.
class ContainerItem final : public PressableItem<ContainerBox> {
public:
    explicit ContainerItem(QQuickItem* parent = nullptr) : PressableItem<ContainerBox>(parent) {}
};
