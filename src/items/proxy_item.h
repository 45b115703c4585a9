#pragma once

#include "items/layout_item.h"
#include "layout/padding_box.h"

// A layer that takes its child's size and passes the constraints through (a padding of zero):
// the common wrappers that change how a control is drawn, not how it is laid out.
class ProxyItem : public LayoutItem<PaddingBox> {
public:
    explicit ProxyItem(QQuickItem* parent = nullptr) : LayoutItem<PaddingBox>(parent) {}
};
