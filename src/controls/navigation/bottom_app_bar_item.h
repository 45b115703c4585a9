#pragma once

#include <QColor>
#include <optional>

#include "controls/navigation/bottom_app_bar_shape.h"
#include "controls/navigation/view_frame_layout.h"
#include "items/layout_item.h"
#include "items/painted_picture.h"
#include "style/geometry.h"

// How a bottom app bar looks.
struct BottomAppBarLook {
    QColor color;
    QColor shadowColor = Qt::transparent;
    double elevation = 0;
    double height = 80;
    EdgeInsets padding{16, 12, 16, 12};
    BarNotch notch;
    bool operator==(const BottomAppBarLook&) const = default;
};

// The bar across the bottom of a view: as wide as it may be and `height` high, its content
// filling it inside the padding, its surface painted with the notch around the view's
// floating action button, and the surface's shadow when raised.
class BottomAppBarItem : public LayoutItem<LayoutBox>, public FloatingButtonNotch {
public:
    BottomAppBarItem();

    void setLook(const BottomAppBarLook& look);
    const BottomAppBarLook& look() const { return look_; }
    void setFloatingButtonArea(const std::optional<QRectF>& area) override;
    const std::optional<QRectF>& floatingButtonArea() const { return button_; }
    // The outline the surface is painted in, in the item's coordinates.
    QPainterPath outline() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicHeight(double) const override { return look_.height; }
    double computeMaxIntrinsicHeight(double) const override { return look_.height; }
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void repaint();

    BottomAppBarLook look_;
    std::optional<QRectF> button_;
    PaintedPicture picture_;
    bool dirty_ = true;
};
