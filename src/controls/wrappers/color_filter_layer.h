#pragma once

#include <memory>

#include "controls/wrappers/color_filter_item.h"
#include "items/proxy_item.h"

// A layer that lays its child out unchanged and draws a color filter over all of it.
class ColorFilterLayer final : public ProxyItem {
public:
    ColorFilterLayer() : filter_(std::make_unique<ColorFilterItem>(this)) {
        // Over the child, whatever order the children are placed in.
        filter_->setZ(1);
    }
    void setFilter(const ColorFilter& filter) { filter_->setFilter(filter); }
    ColorFilterItem* filterItem() const { return filter_.get(); }

protected:
    void applyGeometry() override {
        ProxyItem::applyGeometry();
        filter_->setSize(QQuickItem::size());
    }

private:
    std::unique_ptr<ColorFilterItem> filter_;
};
