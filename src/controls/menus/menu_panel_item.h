#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/menus/menu_cascade.h"
#include "controls/menus/menu_surface.h"
#include "items/layout_item.h"

class DecorationItem;

// How wide a menu gets.
struct MenuPanelWidth {
    double min = 112;
    double max = kUnbounded;
    // The width is rounded up to a multiple of this (popup menus); 0: not rounded.
    double step = 0;
    bool operator==(const MenuPanelWidth&) const = default;
};

// The surface of an open menu: its entries one under the other, as wide as the widest wants
// (within `MenuPanelWidth`), scrolled with the wheel when the page is too short for them.
//
// Up and Down move the keyboard focus between the entries that take it, round from the last
// to the first, Home and End to the ends; Left and Right go to the owner, which opens or closes
// submenus. A panel that opened with nothing focused takes the keys itself.
class MenuPanelItem final : public LayoutItem<LayoutBox> {
public:
    MenuPanelItem();
    ~MenuPanelItem() override;

    void setLook(const MenuSurfaceLook& look);
    void setWidth(const MenuPanelWidth& width);
    // Above the first entry: a submenu opens this much higher, to line its first entry up.
    double topPadding() const { return look_.padding.top; }
    void setEntries(const std::vector<ItemNode>& entries);

    // The cascade this panel belongs to and how deep it lies in it (1: a menu of a bar).
    void setCascade(MenuCascade* cascade, int depth);
    // Left and Right swap in a right-to-left menu.
    void setDirection(TextDirection direction) { direction_ = direction; }
    MenuCascade* cascade() const { return cascade_; }
    int depth() const { return depth_; }

    // Left (-1) or Right (+1) pressed in the panel; true when the owner acted on it.
    void setOnSideKey(std::function<bool(int step)> onSideKey) {
        onSideKey_ = std::move(onSideKey);
    }

    // Focuses the first (or last) entry that takes focus; false when none does.
    bool focusEnd(bool first);
    // Moves the focus `step` entries on, round the ends; from nothing, to the first or last.
    bool moveFocus(int step);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    void applyGeometry() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double contentWidth() const;
    void setScroll(double scroll);
    void revealFocused(QQuickItem* focused);

    std::unique_ptr<DecorationItem> background_;
    // Clips the entries to the surface's inside while they scroll.
    std::unique_ptr<QQuickItem> viewport_;
    std::vector<ItemNode> entries_;
    MenuSurfaceLook look_;
    MenuPanelWidth width_;
    QPointer<MenuCascade> cascade_;
    int depth_ = 1;
    TextDirection direction_ = TextDirection::LeftToRight;
    std::function<bool(int)> onSideKey_;
    double scroll_ = 0;
    double contentHeight_ = 0;
};
