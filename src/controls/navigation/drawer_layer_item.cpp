/*
 * Lays a drawer's panel over the whole frame and paints a scrim beneath it, both driven by one
 * open progress from 0 to 1. setProgress clamps and stores the progress, hides the layer at 0, and
 * marks layout and paint as needed. performLayout then sizes the panel and slides it in from the
 * left or the right. updatePaintNode fades the scrim by the same progress. A tap is judged by
 * where it went down, and one outside the panel's rect calls the scrim-tap callback.
 */
#include "controls/navigation/drawer_layer_item.h"

#include <algorithm>

#include "painting/rounded_rect_geometry.h"

DrawerLayerItem::DrawerLayerItem() {
    setFlag(ItemHasContents);
    setVisible(false);
    PointerCallbacks callbacks;
    // The tap-down point is kept because onTap carries no position, so the later tap is judged by
    // where it began.
    callbacks.onTapDown = [this](QPointF local, QPointF) { tapDown_ = local; };
    callbacks.onTap = [this] {
        if (!panelRect().contains(tapDown_) && onScrimTap_) {
            onScrimTap_();
        }
    };
    setPointerCallbacks(std::move(callbacks));
}

DrawerLayerItem::~DrawerLayerItem() = default;

void DrawerLayerItem::setPanel(LayoutBox* panel) {
    if (panel != panel_) {
        panel_ = panel;
        markNeedsLayout();
    }
}

void DrawerLayerItem::setEdge(Edge edge) {
    if (edge != edge_) {
        edge_ = edge;
        markNeedsLayout();
    }
}

void DrawerLayerItem::setRightToLeft(bool rtl) {
    if (rtl != rtl_) {
        rtl_ = rtl;
        markNeedsLayout();
    }
}

void DrawerLayerItem::setScrimColor(const QColor& color) {
    if (color != scrim_) {
        scrim_ = color;
        update();
    }
}

void DrawerLayerItem::setProgress(double progress) {
    // Clamping keeps layout from sliding the panel past fully open or fully closed. Visibility
    // follows the progress, so a closed layer takes no input.
    progress = std::clamp(progress, 0.0, 1.0);
    if (progress == progress_) {
        return;
    }
    progress_ = progress;
    setVisible(progress_ > 0);
    markNeedsLayout();
    update();
}

QRectF DrawerLayerItem::panelRect() const {
    return panel_ == nullptr ? QRectF() : QRectF(panel_->offset(), panel_->size());
}

QSizeF DrawerLayerItem::performLayout(const BoxConstraints& constraints) {
    const QSizeF frame = constraints.biggest();
    if (panel_ == nullptr) {
        return frame;
    }
    // Worked example: a 400 wide frame gives min(360, 400 - 56) = 344. A 40 wide frame gives a
    // negative width, which is floored to 0.
    const double width = std::max(0.0, std::min(kMaxWidth, frame.width() - kMinScrimStrip));
    const QSizeF panel = panel_->layout(BoxConstraints{0, width, frame.height(), frame.height()});
    const double shown = panel.width() * progress_;
    // fromLeft is the start edge xor right-to-left. From the left, the panel starts a full width
    // off-screen and moves right by the shown part: a width of 300 at progress 0.5 gives x = 150 -
    // 300 = -150. From the right, x is the frame width minus 150.
    const double x = fromLeft() ? shown - panel.width() : frame.width() - shown;
    panel_->setOffset({x, 0});
    return frame;
}

QSGNode* DrawerLayerItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QColor color = scrim_;
    // The scrim's own alpha is scaled by progress. When that rounds to 0, the node is dropped
    // rather than painting an invisible rect.
    color.setAlphaF(scrim_.alphaF() * progress_);
    if (color.alpha() == 0) {
        delete old;
        return nullptr;
    }
    return colorRectNode(old, boundingRect(), color);
}
