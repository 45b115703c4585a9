#pragma once

#include "items/proxy_item.h"

// The frame of one navigator page: it follows the layout, shifted by the slide of its
// transition.
class NavigatorPageItem final : public ProxyItem {
public:
    void setSlide(double slide) {
        slide_ = slide;
        applyGeometry();
    }

protected:
    void applyGeometry() override {
        QQuickItem::setPosition(PaddingBox::offset() + QPointF(slide_, 0));
        QQuickItem::setSize(PaddingBox::size());
    }

private:
    double slide_ = 0;
};
