/*
 * Lays out a table's heading over its data rows, building only the rows in and near what the
 * nearest vertical scroll view shows. Each layout finds that view, listens to its scroll position,
 * works out the wanted index range, asks the source for those rows and tells it which to keep. It
 * then fits the columns over the heading, the width estimates and the rows just built. ListExtents
 * holds a height for every row, so row offsets and the table's height are known without building
 * rows. Scroll updates and applyGeometry ask for a new layout only when the wanted range differs
 * from the built one.
 */
#include "controls/tables/data_table_item.h"

#include <algorithm>

#include "items/decoration_item.h"
#include "items/scroll_position.h"
#include "items/scroll_revealer.h"

// The decoration sits behind the rows (z -1) and stays hidden until setDecoration gives it a
// value.
DataTableItem::DataTableItem() : decoration_(std::make_unique<DecorationItem>()) {
    decoration_->setParentItem(this);
    decoration_->setZ(-1);
    decoration_->setVisible(false);
}

DataTableItem::~DataTableItem() {
    // Drops the scroll listener first, so that the lambda holding `this` is not called after the
    // table is gone.
    follow(std::nullopt);
    // The rows belong to the control, which lets them go after the table.
    for (QQuickItem* child : childItems()) {
        // Only the decoration is owned here and is deleted with the table; every other child is
        // just unparented.
        if (child != decoration_.get()) {
            child->setParentItem(nullptr);
        }
    }
}

void DataTableItem::setHeading(DataRowItem* heading) {
    // The same heading again costs no layout.
    if (heading == heading_) {
        return;
    }
    heading_ = heading;
    markNeedsLayout();
}

void DataTableItem::setMetrics(const DataTableMetrics& metrics) {
    // Unchanged metrics keep the measured row heights; changed ones rebuild the extents.
    if (metrics == metrics_) {
        return;
    }
    metrics_ = metrics;
    resetExtents();
}

void DataTableItem::setRowCount(int count) {
    // The rows built may be others now: every row is asked for again.
    built_.clear();
    firstBuilt_ = 0;
    // With the same count the extents, and any heights measured, stay as they are.
    if (count != extents_.count()) {
        extents_.reset(count, metrics_.dataRowMinHeight);
        resetExtents();
    }
    markNeedsLayout();
}

void DataTableItem::resetExtents() {
    const int count = extents_.count();
    // When the maximum is not above the minimum every row is exactly the minimum high, e.g. 52 and
    // 52, so the extents are fixed; otherwise rows start at the minimum until measured.
    if (metrics_.dataRowMaxHeight <= metrics_.dataRowMinHeight) {
        extents_.resetFixed(count, metrics_.dataRowMinHeight);
    } else {
        extents_.reset(count, metrics_.dataRowMinHeight);
    }
    markNeedsLayout();
}

void DataTableItem::setEstimatedWidths(std::vector<double> widths) {
    updateSetting(estimated_, widths);
}

void DataTableItem::setFirstDataSlot(int slot) {
    updateSetting(firstDataSlot_, slot);
}

void DataTableItem::setDecoration(const std::optional<BoxDecoration>& decoration) {
    decoration_->setDecoration(decoration);
    decoration_->setVisible(decoration.has_value());
}

double DataTableItem::rowTop(int index) const {
    // Rows sit below the heading: a heading of 56 and a row extent starting at 156 put the row's
    // top at 212.
    return metrics_.headingRowHeight + extents_.start(index);
}

std::optional<DataTableItem::View> DataTableItem::findView() const {
    // Sums each node's y offset while walking up, giving the table's position inside the first
    // scrolling ancestor.
    double top = 0;
    const LayoutBox* node = this;
    for (LayoutBox* parent = node->parent(); parent != nullptr;
         node = parent, parent = parent->parent()) {
        top += node->offset().y();
        auto* revealer = dynamic_cast<ScrollRevealer*>(parent);
        // A revealer whose content shift has no vertical part is passed over like any other
        // parent.
        if (revealer == nullptr || revealer->contentShift(1).y() == 0) {
            continue;  // not a scroll view, or one that scrolls sideways
        }
        // The view's extent: its size once laid out, else (in its first layout) its limit.
        double extent = parent->size().height();
        if (parent->hasLayout() && parent->constraints().maxHeight != kUnbounded) {
            extent = std::max(extent, parent->constraints().maxHeight);
        }
        // In table coordinates: a table 300 down in a 600-high view gives View{-300, 300}, so its
        // first 300 pixels show.
        return View{-top, -top + extent, dynamic_cast<QQuickItem*>(parent),
                    &revealer->scrollPosition()};
    }
    return std::nullopt;
}

std::pair<int, int> DataTableItem::wantedRows(const std::optional<View>& view) const {
    const int count = extents_.count();
    // With no view every row is wanted; with no rows this yields {0, -1}, the empty range.
    if (!view || count == 0) {
        return {0, count - 1};
    }
    // Widens the view by kCacheExtent each way and takes off the heading, so both ends are in
    // row-extent coordinates: View{-300, 300} with a 56 heading gives -606 and 494.
    const double top = view->top - kCacheExtent - metrics_.headingRowHeight;
    const double bottom = view->bottom + kCacheExtent - metrics_.headingRowHeight;
    // A view wholly above or below the rows wants none.
    if (bottom < 0 || top > extents_.total()) {
        return {0, -1};
    }
    // The top is clamped at 0 so that rows partly above the view are still found from the first
    // one.
    return {extents_.indexAt(std::max(0.0, top)), extents_.indexAt(bottom)};
}

void DataTableItem::follow(const std::optional<View>& view) {
    QQuickItem* scroller = view ? view->scroller : nullptr;
    ScrollPosition* position = view ? view->position : nullptr;
    // The same scroller and position keep the existing listener.
    if (scroller == scroller_.data() && position == position_) {
        return;
    }
    // The old listener is removed only while its scroll view still exists, since the position
    // belongs to that view.
    if (position_ != nullptr && !scroller_.isNull()) {
        position_->removeListener(listener_);
    }
    scroller_ = scroller;
    position_ = position;
    listener_ = position_ != nullptr
                    ? position_->addListener([this](const ScrollNotification& notification) {
                          // Only scroll updates matter; other notifications are ignored.
                          if (notification.kind == ScrollNotificationKind::update) {
                              scrolled();
                          }
                      })
                    : 0;
}

void DataTableItem::scrolled() {
    const std::pair<int, int> wanted = wantedRows(findView());
    // A scroll that stays within the rows already built costs no layout.
    if (wanted.first != firstBuilt_ || wanted.second != lastBuilt()) {
        markNeedsLayout();
    }
}

TableColumns DataTableItem::fitColumns(const std::vector<DataRowItem*>& rows) const {
    TableColumns columns;
    // Without a heading there are no slots, and the table is 0 wide.
    const int slotTotal = heading_ != nullptr ? heading_->slotCount() : 0;
    columns.firstDataSlot = firstDataSlot_;
    double x = 0;
    for (int slot = 0; slot < slotTotal; ++slot) {
        double width = heading_->slotWidth(slot);
        // The estimates may cover fewer slots than the heading has.
        if (slot < int(estimated_.size())) {
            width = std::max(width, estimated_[std::size_t(slot)]);
        }
        for (const DataRowItem* row : rows) {
            width = std::max(width, row->slotWidth(slot));
        }
        columns.starts.push_back(x);
        columns.widths.push_back(width);
        // Columns are packed left to right: widths 40 and 120 give starts 0 and 40, and a total
        // width of 160.
        x += width;
    }
    columns.width = x;
    return columns;
}

QSizeF DataTableItem::performLayout(const BoxConstraints& constraints) {
    const std::optional<View> view = findView();
    // The listener follows the view found now, so the next scroll is seen even if the built range
    // does not change.
    follow(view);
    const auto [first, last] = wantedRows(view);
    std::vector<DataRowItem*> rows;
    if (source_ != nullptr) {
        rows.reserve(std::size_t(std::max(0, last - first + 1)));
        for (int index = first; index <= last; ++index) {
            if (DataRowItem* row = source_->rowAt(index)) {
                rows.push_back(row);
            }
        }
        // Called after every wanted row has been asked for, so the source can let the rows outside
        // [first, last] go.
        source_->keepRows(first, last);
    }
    // All the rows are measured against the same columns, which are fitted before any of them is
    // laid out.
    columns_ = fitColumns(rows);

    std::vector<ItemNode> children;
    children.reserve(rows.size() + 1);
    if (heading_ != nullptr) {
        heading_->setColumns(columns_);
        // The heading's minimum and maximum height are the same, so it is always exactly
        // headingRowHeight high.
        heading_->setHeights({metrics_.headingRowHeight, metrics_.headingRowHeight});
        heading_->layout(BoxConstraints::tightFor(columns_.width, std::nullopt));
        heading_->setOffset({0, 0});
        children.push_back(ItemNode::of(heading_));
    }
    const RowHeights heights{metrics_.dataRowMinHeight, metrics_.dataRowMaxHeight};
    for (std::size_t at = 0; at < rows.size(); ++at) {
        DataRowItem* row = rows[at];
        const int index = first + int(at);
        row->setColumns(columns_);
        row->setHeights(heights);
        const QSizeF size = row->layout(BoxConstraints::tightFor(columns_.width, std::nullopt));
        // Only rows of varying height record their measured height; fixed extents keep the
        // minimum.
        if (heights.max > heights.min) {
            extents_.setExtent(index, size.height());
        }
        children.push_back(ItemNode::of(row));
    }
    // Offsets after measuring: a row measured above moves the ones below it.
    for (std::size_t at = 0; at < rows.size(); ++at) {
        rows[at]->setOffset({0, rowTop(first + int(at))});
    }
    setItemChildren(ItemNode::of(this), children);
    firstBuilt_ = first;
    built_ = std::move(rows);
    // Rows not built still count in the height through their extents.
    return constraints.constrain({columns_.width, metrics_.headingRowHeight + extents_.total()});
}

double DataTableItem::computeMinIntrinsicWidth(double height) const {
    // The columns never shrink below their fitted widths, so the minimum width equals the maximum.
    return computeMaxIntrinsicWidth(height);
}

double DataTableItem::computeMaxIntrinsicWidth(double) const {
    // Measured from the rows built by the last layout, without asking the source for more.
    return fitColumns(built_).width;
}

double DataTableItem::computeMinIntrinsicHeight(double) const {
    return metrics_.headingRowHeight + extents_.total();
}

double DataTableItem::computeMaxIntrinsicHeight(double width) const {
    return computeMinIntrinsicHeight(width);
}

void DataTableItem::applyGeometry() {
    LayoutItem<LayoutBox>::applyGeometry();
    // The decoration covers the whole table, heading included.
    decoration_->setSize(LayoutBox::size());
    // Where the table lies in its view is known only now that its parents placed it.
    scrolled();
}
