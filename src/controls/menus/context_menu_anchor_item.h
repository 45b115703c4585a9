#pragma once

#include <QBasicTimer>
#include <functional>

#include "items/layout_item.h"

// Where an iOS-style context menu's content sits on the page: it opens the menu on a long
// press (also of a control inside the content, which then lets go of the press) or a right
// click. While the menu shows, the content is lent to the menu's preview and this item keeps
// the content's size, so the page does not move.
class ContextMenuAnchorItem final : public LayoutItem<LayoutBox> {
public:
    ContextMenuAnchorItem();
    ~ContextMenuAnchorItem() override;

    void setContent(ItemNode content);
    void setOnOpen(std::function<void()> onOpen) { onOpen_ = std::move(onOpen); }
    // Lends the content out (the menu's preview places it) or takes it back.
    ItemNode lendContent();
    void takeContentBack();
    bool isLent() const { return lent_; }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Follows a press (its own or a child's); true when it opened the menu.
    bool track(QEvent::Type type, Qt::MouseButton button, QPointF scene);
    void open();

    ItemNode content_;
    bool lent_ = false;
    QSizeF lentSize_;
    QBasicTimer longPress_;
    QPointF pressScene_;
    bool pressed_ = false;
    std::function<void()> onOpen_;
};
