#pragma once

#include <QHash>
#include <QStringList>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "controls/core/control_slot.h"
#include "controls/core/control_widget.h"
#include "controls/tables/data_table_item.h"
#include "controls/tables/data_table_look.h"
#include "controls/tables/data_table_model.h"
#include "controls/tables/table_checkboxes.h"
#include "controls/tables/text_cell_widths.h"
#include "controls/wrappers/common_wrappers.h"

class DataCellItem;
class DataHeadingItem;

// "datatable": columns ("datacolumn" children), rows ("datarow") and their cells ("datacell"),
// with the heading, the sort arrow of "sortColumnIndex", the checkbox column and the row and
// cell events. A row is built only when the table shows it (see `DataTableItem`); the rows, the
// cells and their contents are watched, so that a change anywhere in them updates the table.
//
// Events: "select_all" (the heading checkbox, "onSelectAll"; without it the heading checkbox
// changes the rows one by one), "sort" {"i", "a"} on a column ("onSort"), "select_changed"
// and "long_press" on a row, and "tap", "double_tap", "long_press", "tap_cancel" and "tap_down"
// {"kind", "lx", "ly", "gx", "gy"} on a cell.
class DataTableControl final : public ControlWidget, private DataTableSource {
public:
    DataTableControl();
    ~DataTableControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    struct Heading;
    struct Row;

    // DataTableSource.
    DataRowItem* rowAt(int index) override;
    void keepRows(int first, int last) override;

    ControlBuild tableBuild() const;
    void buildHeading(const ControlBuild& build, const RowSelection& selection);
    // The checkbox `box` (made when none) shown in `cell`; returns the cell.
    ItemNode showCheckbox(std::unique_ptr<TableCheckboxes::Box>& box, DataCellItem& cell,
                          const QString& id, std::optional<bool> value,
                          std::function<void()> onClick);
    void updateRow(Row& row, const DataRowModel& model);
    void updateCells(Row& row, const DataRowModel& model);
    std::function<void()> selectRow(const DataRowModel& model) const;
    void selectAll() const;
    void setRows(std::vector<DataRowModel> rows);
    void estimateWidths();
    void watchRows();
    void unwatch();
    // A row, one of its cells or a cell's content changed in the store.
    void rowChanged(const QString& rowId);
    int checkboxSlots() const { return showCheckboxes_ ? 1 : 0; }
    // The padding before and after the cells of column `column`.
    std::pair<double, double> cellPadding(int column) const;

    // Kept from the last build, for the rows built later, as the table scrolls.
    std::optional<ControlViewModel> view_;
    ControlInputs inputs_;
    ControlEnvironment* env_ = nullptr;
    const ThemeScope* theme_ = nullptr;
    quint64 themeVersion_ = 0;
    bool disabled_ = false;

    DataTableLook look_;
    std::vector<DataColumnModel> columns_;
    std::vector<DataRowModel> rows_;
    QHash<QString, int> rowIndex_;
    bool showCheckboxes_ = false;
    TextCellWidths textWidths_;

    TableCheckboxes checkboxes_;
    std::unique_ptr<DataTableItem> table_;
    std::unique_ptr<Heading> heading_;
    std::unordered_map<QString, std::unique_ptr<Row>> built_;
    std::vector<Store::SubscriptionId> watches_;
    QStringList watchedIds_;
    CommonWrappers wrappers_;
};
