#pragma once

#include <QQuickItem>

#include "painting/decoration_shape.h"

// Clips its children to a rounded rectangle or a circle (a stencil clip), not just to a
// rectangle. It lies over its parent at (0, 0) with the parent's size, so children keep the
// parent's coordinates; only `outline` shows. Without radii it clips to the outline's
// rectangle, which costs no stencil.
class ShapeClipItem final : public QQuickItem {
public:
    explicit ShapeClipItem(QQuickItem* parent = nullptr);

    void setOutline(const BoxOutline& outline);
    const BoxOutline& outline() const { return outline_; }

    QRectF clipRect() const override { return outline_.rect; }

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    BoxOutline outline_;
};
