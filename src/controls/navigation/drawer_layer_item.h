#pragma once

#include <QColor>

#include "items/pressable_item.h"

// The layer of one drawer of a view, over the whole frame: a scrim that darkens the frame as
// the drawer comes in, and the drawer's panel sliding in from its edge. Hidden (and taking no
// input) while fully closed. A tap on the scrim, outside the panel, asks to close.
class DrawerLayerItem final : public PressableItem<LayoutBox> {
public:
    enum class Edge { start, end };
    // The widest a drawer is; narrower frames leave a strip of scrim beside it.
    static constexpr double kMaxWidth = 360;
    static constexpr double kMinScrimStrip = 56;

    DrawerLayerItem();
    ~DrawerLayerItem() override;

    // The panel must be this layer's only child.
    void setPanel(LayoutBox* panel);
    void setEdge(Edge edge);
    void setRightToLeft(bool rtl);
    void setScrimColor(const QColor& color);
    // 0 closed, 1 open.
    void setProgress(double progress);
    double progress() const { return progress_; }
    void setOnScrimTap(std::function<void()> onTap) { onScrimTap_ = std::move(onTap); }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    bool fromLeft() const { return (edge_ == Edge::start) != rtl_; }
    QRectF panelRect() const;

    LayoutBox* panel_ = nullptr;
    Edge edge_ = Edge::start;
    bool rtl_ = false;
    QColor scrim_ = QColor(0, 0, 0, 138);
    double progress_ = 0;
    QPointF tapDown_;
    std::function<void()> onScrimTap_;
};
