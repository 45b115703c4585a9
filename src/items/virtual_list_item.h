#pragma once

#include <QColor>
#include <functional>
#include <optional>
#include <vector>

#include "items/layout_item.h"
#include "items/scroll_position.h"
#include "items/scroll_revealer.h"
#include "items/scrollbar_item.h"
#include "items/wheel_fling.h"
#include "layout/layout_types.h"
#include "layout/list_extents.h"
#include "style/geometry.h"

class ReorderDragTarget;

// An item being dragged to a new place (lists, not grids). It is drawn with its leading edge at
// `leading` (along the axis, in the list's coordinates) above the others, which open a gap where
// it would land. It may land only among the items `first` .. `last`.
struct ListLift {
    int index = -1;
    double leading = 0;
    int first = 0;
    int last = -1;
};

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

// Cells of equal size in runs across the axis, instead of one item per line.
struct GridRuns {
    // Cells across the axis; ignored with `maxExtent`.
    int runsCount = 1;
    // As many cells across as fit with at most this extent each.
    std::optional<double> maxExtent;
    // The gap between the cells of a line.
    double runSpacing = 10;
    // Width / height of a cell.
    double childAspectRatio = 1;

    bool operator==(const GridRuns&) const = default;
};

struct VirtualListSettings {
    Axis axis = Axis::Vertical;
    // A grid: lines of cells. The list's `spacing` is then the gap between the lines.
    std::optional<GridRuns> grid;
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
    // Where the start of the content lies in the viewport at offset 0, as a share of it (0..1).
    double anchor = 0;

    bool operator==(const VirtualListSettings&) const = default;
};

// A scrolling viewport over a long list that holds items only for what shows and a margin
// around it: the items are built as they scroll in and let go as they scroll out, so the cost of
// a frame does not grow with the length of the list. Items that were not measured yet count
// with the average extent of those that were; when measuring moves the items above the first
// one shown, the scroll offset follows, so what shows does not jump. As a grid, each line holds
// a run of cells of one size, so nothing needs measuring. Given an unbounded extent along its
// axis, the list builds everything and takes its content's size (it does not scroll then).
class VirtualListItem final : public LayoutItem<LayoutBox>, public ScrollRevealer {
public:
    explicit VirtualListItem(QQuickItem* parent = nullptr);
    ~VirtualListItem() override;

    void setSource(VirtualListSource* source) { source_ = source; }
    void setSettings(const VirtualListSettings& settings);
    // The list now has `count` items. `previous[i]` is the index item i had before, or -1 for
    // a new item: measured extents move with their items. Empty `previous`: all new.
    void setItems(int count, const std::vector<int>& previous = {});

    // The items built are no longer valid (the source let them go): the next layout asks again.
    void forgetBuilt();

    // The list's own scroll position, which the scroll wrappers move and listen to: requests,
    // the bar and "onScroll" act on the list itself.
    ScrollPosition& position() { return position_; }
    double scrollOffset() const { return position_.pixels(); }
    ScrollPosition& scrollPosition() override { return position_; }
    double offsetToReveal(const QRectF& rect) const override;
    QPointF contentShift(double delta) const override;
    double maxScrollOffset() const;
    // Clamped to the scroll extent; lays the list out again before the next frame.
    void scrollTo(double offset);
    // None: no bar.
    void setScrollbar(const std::optional<ScrollbarLook>& look);
    // The first item built in the last layout.
    int firstBuilt() const { return firstBuilt_; }
    // Grid cells per line in the last layout (1 for a list).
    int runs() const { return runs_; }

    // The reorderable list this is, for handles inside its items.
    void setDragTarget(ReorderDragTarget* target) { dragTarget_ = target; }
    ReorderDragTarget* dragTarget() const { return dragTarget_; }
    // The index of the item shown as `child` (a child of this list), or -1.
    int indexOfChild(const QQuickItem* child) const;

    // Lifts an item out of its place (none: puts it down). The lifted item stays built wherever
    // the list scrolls.
    void setLift(std::optional<ListLift> lift);
    int liftedIndex() const { return lift_ ? lift_->index : -1; }
    // Where the lifted item would land: its index once it is taken out and put back there.
    int liftGap() const { return liftGap_; }
    // Where the item starts along the axis, in the list's coordinates.
    double itemLeading(int index) const { return placedStart(index, viewport_); }
    // The item's extent along the axis as last laid out (or estimated).
    double itemExtent(int index) const { return extents_.extent(index / runs_); }
    // The extent of the viewport along the axis.
    double viewportExtent() const { return viewport_; }
    bool isVertical() const { return vertical(); }
    bool isReversed() const { return settings_.reverse; }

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
    // Lays out the items of one line: one item, or a run of grid cells.
    void layoutLine(int line, const BoxConstraints& constraints);
    // The runs and cell size for the extent across the axis; the lines follow from them.
    void fitGrid(std::optional<double> crossExtent);
    int lineCount() const { return (itemCount_ + runs_ - 1) / runs_; }
    void placeItems(const QSizeF& viewport);
    // Where item `index` starts along the axis in the list's coordinates, a gap opened for the
    // lifted item included.
    double placedStart(int index, double mainSize) const;
    void updateLiftGap();
    void applyGeometry() override;

    VirtualListSource* source_ = nullptr;
    VirtualListSettings settings_;
    // The extents of the lines (items, or runs of grid cells).
    ListExtents extents_;
    int itemCount_ = 0;
    // Grid cells per line (1 for a list), and a cell's extents.
    int runs_ = 1;
    QSizeF cell_;
    double runGap_ = 0;
    ScrollPosition position_;
    std::unique_ptr<ScrollbarItem> scrollbar_;
    WheelFling fling_;
    // The offset a layout works with; the position takes it at the end.
    double offset_ = 0;
    double viewport_ = 0;
    // Items, not lines.
    int firstBuilt_ = 0;
    int lastBuilt_ = -1;
    std::vector<ItemNode> built_;  // firstBuilt_ .. lastBuilt_
    ReorderDragTarget* dragTarget_ = nullptr;
    std::optional<ListLift> lift_;
    int liftGap_ = -1;
    // Kept built while lifted, when outside the items built around the viewport.
    ItemNode liftedNode_;
    // The room "anchor" leaves before the content.
    double anchorSpace_ = 0;
    // The first item's extent, which every other item takes with "firstItemPrototype".
    std::optional<double> prototype_;
    bool dividersDirty_ = true;
};
