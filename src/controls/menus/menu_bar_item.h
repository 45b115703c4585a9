#pragma once

#include <memory>
#include <vector>

#include "controls/menus/menu_cascade.h"
#include "controls/menus/menu_surface.h"
#include "items/layout_item.h"

class DecorationItem;

// A menu bar: its entries side by side on a menu surface, and the cascade of the menus they
// open. Left and Right move the focus along the bar (and, with a menu open, open the next
// entry's menu instead); Down opens the focused entry's menu at its first item.
class MenuBarItem final : public LayoutItem<LayoutBox> {
public:
    MenuBarItem();
    ~MenuBarItem() override;

    void setLook(const MenuSurfaceLook& look);
    void setEntries(const std::vector<ItemNode>& entries);
    void setDirection(TextDirection direction);
    MenuCascade& cascade() { return cascade_; }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    void applyGeometry() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The entry holding `item`; -1 for none.
    int entryOf(const QQuickItem* item) const;
    // Moves from the entry at `from` to its neighbour `step` away (round the ends), opening its
    // menu when `open`.
    bool step(int from, int step, bool open);

    MenuCascade cascade_;
    std::unique_ptr<DecorationItem> background_;
    std::vector<ItemNode> entries_;
    MenuSurfaceLook look_;
    TextDirection direction_ = TextDirection::LeftToRight;
};
