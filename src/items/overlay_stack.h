#pragma once

#include <QColor>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "items/layout_item.h"
#include "layout/alignment.h"
#include "layout/anchored_placement.h"
#include "style/geometry.h"

class OverlayRouteItem;

// How a surface shows on the overlay stack.
struct OverlayRoute {
    // How it comes in and goes out: a dialog fades in while it grows to its size, a sheet
    // slides up from the bottom edge, a menu fades.
    enum class Motion { fadeScale, slideUp, fade };

    // A popup's place against the item it belongs to.
    struct Anchor {
        QPointer<QQuickItem> item;
        AnchorSide side = AnchorSide::below;
        QPointF offset;
        TextDirection direction = TextDirection::LeftToRight;
        // Kept clear of the page's edges.
        double margin = 0;
    };

    Motion motion = Motion::fadeScale;
    std::chrono::milliseconds enterDuration{150};
    std::chrono::milliseconds exitDuration{100};
    // Where the surface sits, laid out loosely within the page less `insets`; a popup with an
    // anchor sits against it instead.
    Alignment alignment = Alignment::center();
    EdgeInsets insets;
    std::optional<Anchor> anchor;
    // The scrim over the page below; transparent for none. Input below is blocked either way.
    QColor barrierColor = Qt::transparent;
    // A tap on the scrim and Escape close the surface; a modal one stays.
    bool dismissible = true;
    // Pointer input outside the surface goes on to what lies below instead of being blocked: a
    // submenu leaves its parent menu working.
    bool blocksOutside = true;
    // Items below that keep their pointer input while the surface shows (a menu bar whose menu
    // is open: its other entries still take hover and clicks).
    std::vector<QPointer<QQuickItem>> passThrough;
    // The surface closes, as a tap outside closes it, when the window loses the focus (menus).
    bool closesWithWindow = false;
    // A vertical drag on the surface moves it, and closes it when let go far or fast enough
    // downwards (sheets).
    bool dragToClose = false;
    // Run once when the surface is closed by anyone but its owner's `remove`: a tap outside,
    // Escape, a drag, `pop`. It runs when the closing starts, before the exit motion.
    std::function<void()> onCompleted;
};

// The modal surfaces above a page's views (dialogs, sheets, pickers, menus), the last one on
// top. It is a layer that fills the page and shows only while it holds a surface.
//
// The owner of a surface (a control) keeps owning its items: the stack only hosts them for as
// long as the surface shows, and lets go of them after the exit motion. An owner that goes away
// while its surface shows calls `remove`, which drops the surface at once and reports nothing.
//
// Keyboard focus moves into a surface when it shows (Tab stays inside it) and goes back to
// where it was when the surface closes.
class OverlayStack final : public LayoutItem<LayoutBox> {
public:
    using Handle = quint64;

    OverlayStack();
    ~OverlayStack() override;

    // The stack of the page that `item` lies in: the nearest one among the children of the
    // item's ancestors. None when the item is not in a page.
    static OverlayStack* around(const QQuickItem* item);
    // Runs `task` once the build going on has been placed: on the next turn of the event loop,
    // unless `context` goes first.
    static void runAfterBuild(QObject* context, std::function<void()> task);

    Handle push(ItemNode surface, OverlayRoute route);
    // Closes the top surface, as a tap outside does (a modal one too); false when there is none.
    bool pop();
    // Closes the top surface when it is dismissible (Escape); false when nothing closed.
    bool dismissTop();
    // Closes `handle` as `pop` does, wherever it lies in the stack.
    void close(Handle handle);
    // Drops `handle` at once, without motion and without its completion.
    void remove(Handle handle);

    bool isTop(Handle handle) const;
    bool contains(Handle handle) const;
    bool isEmpty() const { return routes_.empty(); }
    // Surfaces shown, leaving ones included (tests).
    int surfaceCount() const { return static_cast<int>(routes_.size() + leaving_.size()); }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    struct Entry;

    void closeWithWindow();
    void beginClose(std::vector<std::unique_ptr<Entry>>::iterator it);
    void finishLeaving(Entry* entry);
    void placeRoutes();
    void restoreFocus(const Entry& entry);

    std::vector<std::unique_ptr<Entry>> routes_;
    std::vector<std::unique_ptr<Entry>> leaving_;
    Handle nextHandle_ = 1;
    QMetaObject::Connection windowActive_;
};
