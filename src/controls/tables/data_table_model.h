#pragma once

#include <optional>
#include <vector>

#include "base/control.h"
#include "state/app_state.h"

// One cell: its record and its content (its first child, whatever its name).
struct DataCellModel {
    Control record;
    std::optional<Control> content;
    bool operator==(const DataCellModel&) const = default;
};

struct DataRowModel {
    Control record;
    std::vector<DataCellModel> cells;
    bool operator==(const DataRowModel&) const = default;

    bool selected() const;
    bool selectable() const;
};

// One column: its record and its label (its first visible child named "label").
struct DataColumnModel {
    Control record;
    std::optional<Control> label;

    bool numeric() const;
    bool sortable() const;
};

// What a table shows, read from its children by type: the visible "datacolumn" children, the
// visible "datarow" children and, for each row, its visible "datacell" children.
struct DataTableModel {
    std::vector<DataColumnModel> columns;
    std::vector<DataRowModel> rows;
};

// The rows that can be selected, and how many of them are.
struct RowSelection {
    int selectable = 0;
    int selected = 0;
    bool all() const { return selectable > 0 && selected == selectable; }
    bool some() const { return selected > 0 && !all(); }
};
RowSelection selectionOf(const std::vector<DataRowModel>& rows);

// Reads one row: its visible "datacell" children with their contents.
DataRowModel readDataRow(const Control& row, const ControlMap& controls);

// Reads the table; a row whose cells do not match the columns one for one fails the build.
DataTableModel readDataTable(const std::vector<Control>& visibleChildren,
                             const ControlMap& controls);
