#pragma once

#include <QPointer>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "controls/tables/data_row_item.h"
#include "controls/tables/data_table_look.h"
#include "items/layout_item.h"
#include "layout/list_extents.h"

class DecorationItem;
class ScrollPosition;

// Where a table gets its rows: it asks for the rows it shows, and tells which it keeps, so that
// the source can let the others go.
class DataTableSource {
public:
    virtual ~DataTableSource() = default;
    // The row at `index`, built now if it is not yet.
    virtual DataRowItem* rowAt(int index) = 0;
    // Rows outside [first, last] are not shown any more (none when first > last).
    virtual void keepRows(int first, int last) = 0;
};

// A table: the heading row over the data rows, each column as wide as its widest cell. The
// table does not scroll itself; inside a vertical scroll view (a scrolling column, a list) it
// builds only the rows in and near the part of it that the view shows, and lets the others
// go as they scroll out. Rows not built count with the row height (or, for rows of varying
// height, with the average of those measured), so the table's height is known without them.
//
// A column is as wide as the widest of its heading, its built cells and the estimates of the
// cells not built (`setEstimatedWidths`: the source measures text cheaply without items).
class DataTableItem final : public LayoutItem<LayoutBox> {
public:
    // How far beyond each end of the view rows are built ahead of showing.
    static constexpr double kCacheExtent = 250;

    DataTableItem();
    ~DataTableItem() override;

    void setSource(DataTableSource* source) { source_ = source; }
    void setHeading(DataRowItem* heading);
    void setMetrics(const DataTableMetrics& metrics);
    // The table has `count` rows; rows built before are asked for again.
    void setRowCount(int count);
    // Per slot, the widest estimate of a cell that may not be built.
    void setEstimatedWidths(std::vector<double> widths);
    // 1 when the checkboxes take the first slot.
    void setFirstDataSlot(int slot);
    void setDecoration(const std::optional<BoxDecoration>& decoration);

    const TableColumns& columns() const { return columns_; }
    // The rows built by the last layout; first > last when none.
    int firstBuilt() const { return firstBuilt_; }
    int lastBuilt() const { return firstBuilt_ + int(built_.size()) - 1; }
    int rowCount() const { return extents_.count(); }
    double rowTop(int index) const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    void applyGeometry() override;

private:
    struct View {
        // The part of the table the nearest vertical scroll view shows, in table coordinates.
        double top = 0;
        double bottom = 0;
        QQuickItem* scroller = nullptr;
        ScrollPosition* position = nullptr;
    };
    std::optional<View> findView() const;
    // The rows to build for what shows now.
    std::pair<int, int> wantedRows(const std::optional<View>& view) const;
    void follow(const std::optional<View>& view);
    void scrolled();
    void resetExtents();
    TableColumns fitColumns(const std::vector<DataRowItem*>& rows) const;

    DataTableSource* source_ = nullptr;
    DataRowItem* heading_ = nullptr;
    DataTableMetrics metrics_;
    std::vector<double> estimated_;
    int firstDataSlot_ = 0;
    ListExtents extents_;
    TableColumns columns_;
    int firstBuilt_ = 0;
    std::vector<DataRowItem*> built_;
    std::unique_ptr<DecorationItem> decoration_;
    // The scroll view followed; its position is touched only while the view lives.
    QPointer<QQuickItem> scroller_;
    ScrollPosition* position_ = nullptr;
    int listener_ = 0;
};
