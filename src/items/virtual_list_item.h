#pragma once

#include <QColor>
#include <functional>
#include <optional>
#include <vector>

#include "items/layout_item.h"
#include "items/scroll_position.h"
#include "items/scrollbar_item.h"
#include "layout/layout_types.h"
#include "layout/list_extents.h"
#include "style/geometry.h"

// Where a virtual list gets its items: it asks for the items it shows, and tells which range it
// keeps, so the source can let the others go.
class VirtualListSource {
public:
    virtual ~VirtualListSource() = default;
    // The item at `index`, built now if it is not yet.
    virtual ItemNode itemAt(int index) = 0;
    // Items outside [first, last] are not shown any more (an empty range when first > last).
    virtual void keepOnly(int first, int last) = 0;
};

struct VirtualListSettings {
    Axis axis = Axis::Vertical;
    // Item 0 at the end of the viewport (the bottom, or the right), the rest before it.
    bool reverse = false;
    double spacing = 0;
    // A line of this thickness in the middle of each gap; 0 for none.
    double dividerThickness = 0;
    QColor dividerColor;
    EdgeInsets padding;
    // Every item has this extent along the axis.
    std::optional<double> itemExtent;
    // Every item has the first item's extent.
    bool firstItemPrototype = false;
    // How far beyond each end of the viewport items are built ahead of showing.
    double cacheExtent = 250;

    bool operator==(const VirtualListSettings&) const = default;
};

// A scrolling viewport over a long list that holds items only for what shows and a margin
// around it: the items are built as they scroll in and let go as they scroll out, so the cost of
// a frame does not grow with the length of the list. Items that were not measured yet count
// with the average extent of those that were; when measuring moves the items above the first
// one shown, the scroll offset follows, so what shows does not jump.
class VirtualListItem final : public LayoutItem<LayoutBox> {
public:
    explicit VirtualListItem(QQuickItem* parent = nullptr);
    ~VirtualListItem() override;

    void setSource(VirtualListSource* source) { source_ = source; }
    void setSettings(const VirtualListSettings& settings);
    // The list now has `count` items. `previous[i]` is the index item i had before, or -1 for
    // a new item: measured extents move with their items. Empty `previous`: all new.
    void setItems(int count, const std::vector<int>& previous = {});

    // The list's own scroll position, which the scroll wrappers move and listen to: requests,
    // the bar and "onScroll" act on the list itself.
    ScrollPosition& position() { return position_; }
    double scrollOffset() const { return position_.pixels(); }
    double maxScrollOffset() const;
    // Clamped to the scroll extent; lays the list out again before the next frame.
    void scrollTo(double offset);
    // None: no bar.
    void setScrollbar(const std::optional<ScrollbarLook>& look);
    // The first index built in the last layout.
    int firstBuilt() const { return firstBuilt_; }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    bool vertical() const { return settings_.axis == Axis::Vertical; }
    double paddingBefore() const;
    double paddingAfter() const;
    BoxConstraints itemConstraints(std::optional<double> crossExtent) const;
    // Lays out the item and records its extent.
    LayoutBox* layoutItem(int index, const BoxConstraints& constraints);
    void placeItems(const QSizeF& viewport);
    void applyGeometry() override;

    VirtualListSource* source_ = nullptr;
    VirtualListSettings settings_;
    ListExtents extents_;
    ScrollPosition position_;
    std::unique_ptr<ScrollbarItem> scrollbar_;
    // The offset a layout works with; the position takes it at the end.
    double offset_ = 0;
    double viewport_ = 0;
    int firstBuilt_ = 0;
    int lastBuilt_ = -1;
    std::vector<ItemNode> built_;  // firstBuilt_ .. lastBuilt_
    // The first item's extent, which every other item takes with "firstItemPrototype".
    std::optional<double> prototype_;
    bool dividersDirty_ = true;
};
