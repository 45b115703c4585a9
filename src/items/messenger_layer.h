#pragma once

#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include "animation/implicit_animator.h"
#include "items/layout_item.h"
#include "style/enumerations.h"
#include "style/geometry.h"

// Where a snack bar sits at the bottom of the page.
struct SnackBarPlacement {
    // Fixed: along the whole bottom edge. Floating: inside `margin`, or `width` wide and
    // centred when a width is given.
    bool floating = false;
    std::optional<double> width;
    EdgeInsets margin;
    bool operator==(const SnackBarPlacement&) const = default;
};

// The page's messages beside its views: at most one snack bar at the bottom and one banner at
// the top. Showing one replaces the one shown at once; a snack bar leaves by itself after its
// duration. Only the messages take input: the page goes on working around them.
//
// The owners of the messages (controls) keep owning their items; the layer hosts them while
// they show. An owner that goes away while its message shows calls `remove`.
class MessengerLayer final : public LayoutItem<LayoutBox> {
public:
    using Handle = quint64;

    MessengerLayer();
    ~MessengerLayer() override;

    static MessengerLayer* around(const QQuickItem* item);
    // What the page keeps clear at the top and the bottom (the top view's bars): the banner
    // goes under the top edge of it, the snack bar over the bottom one. Asked at each layout.
    void setInsets(std::function<EdgeInsets()> insets) { insets_ = std::move(insets); }

    Handle showSnackBar(ItemNode bar, const SnackBarPlacement& placement,
                        std::chrono::milliseconds duration, DismissDirection swipe,
                        std::function<void()> onVisible);
    Handle showBanner(ItemNode banner, std::function<void()> onVisible);
    // Lets the message go out with its motion.
    void hide(Handle handle);
    // Drops the message at once.
    void remove(Handle handle);
    bool isShown(Handle handle) const;
    // The messages shown, coming or going (tests).
    int messageCount() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    struct Message;

    Handle show(std::unique_ptr<Message>& slot, std::unique_ptr<Message> message);
    Message* find(Handle handle) const;
    void release(std::unique_ptr<Message>& slot);
    void place();
    void endSwipe();
    // Where the snack bar and the banner lie, in this layer.
    QRectF rectOf(const std::unique_ptr<Message>& message) const;

    std::unique_ptr<Message> snackBar_;
    std::unique_ptr<Message> banner_;
    Handle nextHandle_ = 1;
    std::function<EdgeInsets()> insets_;
    // A swipe of the snack bar: where it started and how far it went.
    bool swipePressed_ = false;
    bool swiping_ = false;
    QPointF swipeFrom_;
    QPointF swipe_;
};
