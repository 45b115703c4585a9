#include "items/viewport_culler.h"

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

#include <QQuickWindow>

namespace {

bool isTransformed(QQuickItemPrivate& state) {
    return state.scale() != 1 || state.rotation() != 0 || !state.transforms.isEmpty();
}

}  // namespace

ViewportCuller::ViewportCuller(QQuickItem& root) : root_(root) {
    follow(root.window());
    // The root may change windows; the culler follows.
    connect(&root, &QQuickItem::windowChanged, this, &ViewportCuller::follow);
}

void ViewportCuller::follow(QQuickWindow* window) {
    disconnect(beforeFrame_);
    window_ = window;
    windowSize_ = {};
    if (window != nullptr) {
        // Emitted at the start of every synchronization of the scene (frames and grabs alike),
        // on the render thread while the GUI thread waits, before the items' changes are
        // taken over: what the culler changes is part of the same frame.
        beforeFrame_ = connect(window, &QQuickWindow::beforeSynchronizing, this,
                               &ViewportCuller::cullMoved, Qt::DirectConnection);
    }
}

void ViewportCuller::cullNow() {
    if (window_ == nullptr) {
        return;
    }
    windowSize_ = window_->size();
    const QPointF origin = root_.mapToScene(QPointF(0, 0)) - root_.position();
    visit(root_, origin, QRectF(QPointF(0, 0), windowSize_), false);
}

void ViewportCuller::cullMoved() {
    if (window_ == nullptr) {
        return;
    }
    if (window_->size() != windowSize_) {
        cullNow();
        return;
    }
    // An item that grows can reach into the window without moving.
    constexpr quint32 moves = QQuickItemPrivate::TransformUpdateMask | QQuickItemPrivate::Size |
                              QQuickItemPrivate::ChildrenChanged |
                              QQuickItemPrivate::ParentChanged | QQuickItemPrivate::Visible;
    for (QQuickItem* item = QQuickWindowPrivate::get(window_)->dirtyItemList; item != nullptr;
         item = QQuickItemPrivate::get(item)->nextDirtyItem) {
        if (QQuickItemPrivate::get(item)->dirtyAttributes & moves) {
            revisit(*item);
        }
    }
}

void ViewportCuller::revisit(QQuickItem& item) {
    // Where the item's parent is, what of the window its ancestors let show, and whether one of
    // them is culled (then the item cannot show, whatever its place) or transformed.
    QRectF visible(QPointF(0, 0), windowSize_);
    bool transformed = false;
    bool underRoot = &item == &root_;
    for (QQuickItem* above = item.parentItem(); above != nullptr; above = above->parentItem()) {
        QQuickItemPrivate* state = QQuickItemPrivate::get(above);
        if (state->culled) {
            return;
        }
        transformed = transformed || isTransformed(*state);
        if (above->clip()) {
            visible &= above->mapRectToScene(above->boundingRect());
        }
        underRoot = underRoot || above == &root_;
    }
    if (!underRoot) {
        return;
    }
    QQuickItem* parent = item.parentItem();
    const QPointF parentOrigin = parent != nullptr ? parent->mapToScene(QPointF(0, 0)) : QPointF();
    visit(item, parentOrigin, visible, transformed);
}

void ViewportCuller::visit(QQuickItem& item, QPointF parentOrigin, QRectF visible,
                           bool transformed) {
    QQuickItemPrivate* state = QQuickItemPrivate::get(&item);
    // Most items only move their children; adding up positions is then enough, and far cheaper
    // than mapping through every ancestor. Below a scaled or rotated item, only mapping is right.
    transformed = transformed || isTransformed(*state);
    const QRectF area = transformed
                            ? item.mapRectToScene(item.boundingRect())
                            : item.boundingRect().translated(parentOrigin + item.position());
    const QRectF reach = area.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    if (!reach.intersects(visible) && &item != &root_) {
        state->setCulled(true);
        return;
    }
    state->setCulled(false);
    if (item.clip()) {
        visible &= area;
    }
    const QPointF origin =
        transformed ? item.mapToScene(QPointF(0, 0)) : parentOrigin + item.position();
    for (QQuickItem* child : state->childItems) {
        visit(*child, origin, visible, transformed);
    }
}

int ViewportCuller::culledCount() const {
    int count = 0;
    const auto countIn = [&count](const auto& self, QQuickItem& item) -> void {
        QQuickItemPrivate* state = QQuickItemPrivate::get(&item);
        if (state->culled) {
            ++count;
            return;
        }
        for (QQuickItem* child : state->childItems) {
            self(self, *child);
        }
    };
    countIn(countIn, root_);
    return count;
}
