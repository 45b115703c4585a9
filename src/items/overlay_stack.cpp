/*
 * Keeps a page's overlay surfaces in two lists: routes_, the shown ones with the last on top, and
 * leaving_, those still running their exit motion. push wraps a surface in an OverlayRouteItem,
 * gives it focus, and wires scrim taps and drags back to the close paths. pop, dismissTop, close
 * and closeWithWindow all go through beginClose, which moves an entry to leaving_, hands focus
 * back, starts the exit and then runs the route's completion. finishLeaving drops the entry once
 * its exit ends, while remove drops an entry from either list at once. Every change ends in
 * placeRoutes, which rebuilds the children and the visibility.
 */
#include "items/overlay_stack.h"

#include <QQuickWindow>
#include <QTimer>
#include <algorithm>

#include "items/nearest_layer.h"
#include "items/overlay_route_item.h"

// One surface on the stack; handle is unique for the stack's life because nextHandle_ only grows
// from 1.
struct OverlayStack::Entry {
    Handle handle = 0;
    std::unique_ptr<OverlayRouteItem> item;
    // What had the keyboard focus before the surface came.
    QPointer<QQuickItem> previousFocus;
};

// Hidden until placeRoutes finds a surface to show.
OverlayStack::OverlayStack() {
    setVisible(false);
}

OverlayStack::~OverlayStack() {
    // The routes let go of their owners' items before they go.
    routes_.clear();
    leaving_.clear();
}

OverlayStack* OverlayStack::around(const QQuickItem* item) {
    return nearestLayer<OverlayStack>(item);
}

void OverlayStack::runAfterBuild(QObject* context, std::function<void()> task) {
    // A zero timeout queues the task behind the events already posted, and Qt drops the call when
    // context is destroyed first.
    QTimer::singleShot(0, context, std::move(task));
}

OverlayStack::Handle OverlayStack::push(ItemNode surface, OverlayRoute route) {
    auto entry = std::make_unique<Entry>();
    entry->handle = nextHandle_++;
    entry->item = std::make_unique<OverlayRouteItem>(std::move(route));
    OverlayRouteItem* item = entry->item.get();
    item->setSurface(surface);
    if (window() != nullptr) {
        // Taken before the surface forces focus onto itself below, so restoreFocus can hand it
        // back.
        entry->previousFocus = window()->activeFocusItem();
    }
    // The callbacks capture the handle and look it up again, since the vector may have shifted or
    // the entry may be gone by the time they fire; a missing handle then does nothing.
    const Handle handle = entry->handle;
    item->setOnScrimTap([this, handle] {
        const auto it = std::find_if(routes_.begin(), routes_.end(),
                                     [handle](const auto& e) { return e->handle == handle; });
        // A scrim tap on a modal route does nothing.
        if (it != routes_.end() && (*it)->item->route().dismissible) {
            beginClose(it);
        }
    });
    // A drag goes through close, which does not check dismissible.
    item->setOnDraggedAway([this, handle] { close(handle); });
    routes_.push_back(std::move(entry));
    // The item becomes a child before it enters and takes focus.
    placeRoutes();
    item->enter();
    item->forceActiveFocus(Qt::PopupFocusReason);
    return handle;
}

bool OverlayStack::pop() {
    if (routes_.empty()) {
        return false;
    }
    beginClose(routes_.end() - 1);
    return true;
}

bool OverlayStack::dismissTop() {
    if (routes_.empty() || !routes_.back()->item->route().dismissible) {
        return false;
    }
    return pop();
}

void OverlayStack::close(Handle handle) {
    const auto it = std::find_if(routes_.begin(), routes_.end(),
                                 [handle](const auto& entry) { return entry->handle == handle; });
    if (it != routes_.end()) {
        beginClose(it);
    }
}

void OverlayStack::remove(Handle handle) {
    // Looks in the shown list first, then in the leaving one; placeRoutes and restoreFocus run on
    // whichever list held the handle.
    for (auto* list : {&routes_, &leaving_}) {
        const auto it = std::find_if(list->begin(), list->end(), [handle](const auto& entry) {
            return entry->handle == handle;
        });
        if (it != list->end()) {
            // Taken out of the list before focus moves, so restoreFocus sees only the remaining
            // routes and picks the new top.
            std::unique_ptr<Entry> entry = std::move(*it);
            list->erase(it);
            if (list == &routes_) {
                // A leaving entry already gave focus back in beginClose.
                restoreFocus(*entry);
            }
            entry.reset();
            placeRoutes();
            return;
        }
    }
}

bool OverlayStack::isTop(Handle handle) const {
    return !routes_.empty() && routes_.back()->handle == handle;
}

bool OverlayStack::contains(Handle handle) const {
    return std::any_of(routes_.begin(), routes_.end(),
                       [handle](const auto& entry) { return entry->handle == handle; });
}

void OverlayStack::beginClose(std::vector<std::unique_ptr<Entry>>::iterator it) {
    // Moved to leaving_ before focus is restored, so the routes that remain decide where focus
    // goes.
    std::unique_ptr<Entry> entry = std::move(*it);
    routes_.erase(it);
    // The raw pointer stays valid while the unique_ptr sits in leaving_; finishLeaving matches on
    // it, since iterators shift as other entries are erased.
    Entry* leaving = entry.get();
    leaving_.push_back(std::move(entry));
    restoreFocus(*leaving);
    // The completion may open another surface or close this stack's page: it runs last.
    const std::function<void()> completed = leaving->item->route().onCompleted;
    leaving->item->exit([this, leaving] { finishLeaving(leaving); });
    if (completed) {
        completed();
    }
}

void OverlayStack::finishLeaving(Entry* entry) {
    const auto it = std::find_if(leaving_.begin(), leaving_.end(),
                                 [entry](const auto& e) { return e.get() == entry; });
    if (it != leaving_.end()) {
        leaving_.erase(it);
        placeRoutes();
    }
}

void OverlayStack::restoreFocus(const Entry& entry) {
    // Focus goes back only from the surface that has it: a surface closing beneath another
    // leaves the top one focused.
    QQuickWindow* win = window();
    if (win == nullptr) {
        return;
    }
    QQuickItem* focused = win->activeFocusItem();
    // The surface counts as focused when it, or any item inside it, holds the active focus.
    const bool hadFocus =
        focused == entry.item.get() || (focused != nullptr && entry.item->isAncestorOf(focused));
    if (!hadFocus) {
        return;
    }
    if (!routes_.empty()) {
        routes_.back()->item->forceActiveFocus(Qt::PopupFocusReason);
    } else if (entry.previousFocus && entry.previousFocus->window() == win) {
        entry.previousFocus->forceActiveFocus(Qt::PopupFocusReason);
    } else {
        entry.item->setFocus(false);
    }
}

void OverlayStack::itemChange(ItemChange change, const ItemChangeData& data) {
    LayoutItem<LayoutBox>::itemChange(change, data);
    if (change != ItemSceneChange) {
        return;
    }
    // Each scene change drops the old window's connection before watching the new window.
    QObject::disconnect(windowActive_);
    if (data.window != nullptr) {
        windowActive_ = QObject::connect(data.window, &QWindow::activeChanged, this, [this] {
            if (window() != nullptr && !window()->isActive()) {
                closeWithWindow();
            }
        });
    }
}

void OverlayStack::closeWithWindow() {
    // From the top down: a submenu goes before the menu it came from.
    for (size_t i = routes_.size(); i-- > 0;) {
        // beginClose runs completions that may close or remove other routes, so i is checked
        // against the current size before it is used.
        if (i < routes_.size() && routes_[i]->item->route().closesWithWindow) {
            beginClose(routes_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void OverlayStack::placeRoutes() {
    // Leaving surfaces stay above the ones shown until they are gone.
    std::vector<ItemNode> items;
    for (const auto* list : {&routes_, &leaving_}) {
        for (const auto& entry : *list) {
            items.push_back(ItemNode::of(entry->item.get()));
        }
    }
    setItemChildren(ItemNode::of(this), items);
    setVisible(!items.empty());
}

QSizeF OverlayStack::performLayout(const BoxConstraints& constraints) {
    // Every child is laid out tightly at the full page size and placed at the origin; for example,
    // a biggest size of 800 by 600 gives each child 800 by 600 at (0, 0).
    const QSizeF page = constraints.biggest();
    for (LayoutBox* child : LayoutBox::children()) {
        child->layout(BoxConstraints::tight(page));
        child->setOffset({0, 0});
    }
    return page;
}
