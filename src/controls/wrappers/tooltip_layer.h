#pragma once

#include <memory>

#include "items/proxy_item.h"
#include "controls/wrappers/tooltip_bubble.h"

// When a tooltip shows and hides, and where.
struct TooltipTiming {
    Duration wait{};
    Duration exit{};
    double verticalOffset = 0;
    bool preferBelow = true;
    EdgeInsets margin;
    bool tapToDismiss = true;
    bool operator==(const TooltipTiming&) const = default;
};

// The tooltip around a control: while the pointer rests over the control for the wait time,
// a bubble with the message shows in the window's overlay; it goes when the pointer leaves
// (after the exit time), on a press when tapping dismisses, or with the layer.
//
// The layer watches the window's pointer moves instead of taking hover events, so the
// control inside it keeps its own hover and clicks.
class TooltipLayer final : public ProxyItem {
public:
    TooltipLayer();
    ~TooltipLayer() override;

    void setTooltip(const TooltipLook& look, const TooltipTiming& timing);
    // The shown bubble, or none.
    TooltipBubble* bubble() const { return bubble_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void watch(QQuickWindow* window);
    void setHovered(bool hovered);
    void arm(int& id, Duration after);
    void stopTimers();
    void show();
    void hide();

    TooltipLook look_;
    TooltipTiming timing_;
    QQuickWindow* watched_ = nullptr;
    bool hovered_ = false;
    int waitTimer_ = 0;
    int exitTimer_ = 0;
    std::unique_ptr<TooltipBubble> bubble_;
};
