#pragma once

#include <memory>

#include "controls/wrappers/backdrop_blur_item.h"
#include "items/proxy_item.h"

// A layer that lays its child out unchanged and blurs what lies behind it, over the whole
// child and clipped to the given corner radii.
class BackdropBlurLayer final : public ProxyItem {
public:
    BackdropBlurLayer() : blur_(std::make_unique<BackdropBlurItem>(this)) {
        // Under the child, whatever order the children are placed in.
        blur_->setZ(-1);
    }
    void setBlur(const BlurFilter& blur, const BorderRadius& radius) {
        blur_->setBlur(blur);
        blur_->setRadius(radius);
    }

protected:
    void applyGeometry() override {
        ProxyItem::applyGeometry();
        blur_->setSize(QQuickItem::size());
    }

private:
    std::unique_ptr<BackdropBlurItem> blur_;
};
