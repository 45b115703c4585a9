/*
 * Reads a data table's visible children into models: the columns with their labels, the rows with
 * their cells, and each cell with its first child as content. Every child is looked up by id in
 * the ControlMap, and ids the map lacks are skipped. The row, column and selection flags are
 * booleans read off the records, each false unless set. readDataTable fails the build with
 * ControlBuildError when a row's cells do not match the columns one for one.
 */
#include "controls/tables/data_table_model.h"

#include "base/control_build_error.h"

namespace {

// A flag that is missing or not a boolean reads as false.
bool flag(const Control& control, const char* name) {
    return control.attrBool(QString::fromLatin1(name), false).value_or(false);
}

bool isVisible(const Control& control) {
    // Unlike the flags, a control counts as visible unless "visible" says otherwise.
    return control.attrBool(QStringLiteral("visible"), true).value_or(true);
}

std::optional<Control> find(const ControlMap& controls, const QString& id) {
    const auto found = controls.constFind(id);
    // An id missing from the map gives nullopt instead of failing.
    return found == controls.constEnd() ? std::nullopt : std::optional<Control>(*found);
}

std::optional<Control> firstChild(const Control& parent, const ControlMap& controls) {
    for (const QString& id : parent.childIds()) {
        // Takes the first child found, whatever its type or visibility.
        if (std::optional<Control> child = find(controls, id)) {
            return child;
        }
    }
    return std::nullopt;
}

std::optional<Control> labelOf(const Control& column, const ControlMap& controls) {
    for (const QString& id : column.childIds()) {
        const std::optional<Control> child = find(controls, id);
        // Hidden children and children with another name are passed over; a column without a
        // visible "label" has none.
        if (child && isVisible(*child) && child->name() == QStringLiteral("label")) {
            return child;
        }
    }
    return std::nullopt;
}

}  // namespace

DataRowModel readDataRow(const Control& row, const ControlMap& controls) {
    DataRowModel model{row, {}};
    model.cells.reserve(std::size_t(row.childIds().size()));
    for (const QString& id : row.childIds()) {
        const std::optional<Control> cell = find(controls, id);
        // Hidden cells and children of other types are dropped, so a row with a hidden cell has
        // fewer cells than the table has columns.
        if (cell && isVisible(*cell) && cell->type() == QStringLiteral("datacell")) {
            model.cells.push_back({*cell, firstChild(*cell, controls)});
        }
    }
    return model;
}

bool DataRowModel::selected() const {
    return flag(record, "selected");
}

bool DataRowModel::selectable() const {
    // A row is selectable only while its "onSelectChanged" flag is set.
    return flag(record, "onSelectChanged");
}

bool DataColumnModel::numeric() const {
    return flag(record, "numeric");
}

bool DataColumnModel::sortable() const {
    return flag(record, "onSort");
}

RowSelection selectionOf(const std::vector<DataRowModel>& rows) {
    RowSelection counted;
    for (const DataRowModel& row : rows) {
        if (row.selectable()) {
            ++counted.selectable;
            // Only selectable rows are counted: three selectable with one selected gives {3, 1},
            // where some() is true, and a selected row that is not selectable is left out.
            counted.selected += row.selected() ? 1 : 0;
        }
    }
    return counted;
}

DataTableModel readDataTable(const std::vector<Control>& visibleChildren,
                             const ControlMap& controls) {
    DataTableModel model;
    for (const Control& child : visibleChildren) {
        // The columns are read first, so their count is known before any row is checked against
        // it.
        if (child.type() == QStringLiteral("datacolumn")) {
            model.columns.push_back({child, labelOf(child, controls)});
        }
    }
    for (const Control& child : visibleChildren) {
        if (child.type() != QStringLiteral("datarow")) {
            continue;
        }
        DataRowModel row = readDataRow(child, controls);
        // For three columns, a row with two visible cells stops the whole build with an error
        // naming the row.
        if (row.cells.size() != model.columns.size()) {
            throw ControlBuildError(QStringLiteral("DataRow %1 has %2 cells, but the table has "
                                                   "%3 columns: each row needs one cell per "
                                                   "column.")
                                        .arg(child.id())
                                        .arg(row.cells.size())
                                        .arg(model.columns.size()));
        }
        model.rows.push_back(std::move(row));
    }
    return model;
}
