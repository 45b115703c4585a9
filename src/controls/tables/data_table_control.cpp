/*
 * Bridges a data-table control record and its item tree: build reads the table model and theme
 * look, rebuilds the heading row and hands the rows to a DataTableItem, which requests row items
 * through rowAt. Built rows live in built_ keyed by record id, so later builds update them in
 * place and keepRows drops those outside a kept index range. Store subscriptions on every row and
 * cell record call rowChanged, which refreshes that one row without rebuilding the table. Sorting,
 * selection and cell gestures are sent back as control events through the backend rather than
 * changing state here. build must run before the other methods, since they dereference the
 * pointers it stores.
 */
#include "controls/tables/data_table_control.h"

#include <algorithm>

#include "base/json_writer.h"
#include "base/vanu_control_backend.h"
#include "controls/core/child_slots.h"
#include "controls/core/event_data.h"
#include "controls/tables/data_cell_item.h"
#include "controls/tables/data_heading_item.h"
#include "style/colors.h"
#include "style/enumerations.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

// A missing or unreadable attribute counts as false.
bool flag(const Control& control, const char* name) {
    return control.attrBool(QString::fromLatin1(name), false).value_or(false);
}

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// For example, column 2 sorted descending gives an object with i 2 and a false.
QString sortEventData(int column, bool ascending) {
    JsonWriter writer;
    writer.startObject();
    writer.key("i");
    writer.integer(column);
    writer.key("a");
    writer.boolean(ascending);
    writer.endObject();
    return writer.toString();
}

// The cell's gestures that its attributes switch on, each sending its event.
DataCellGestures cellGestures(VanuControlBackend& backend, const Control& cell) {
    DataCellGestures gestures;
    const QString id = cell.id();
    // Only the backend pointer and the id are captured, so the callbacks do not refer to the cell
    // record.
    VanuControlBackend* to = &backend;
    // Returns a factory that makes one event-sending closure per event name.
    const auto send = [to, id](const char* name) {
        return [to, id, name = QString::fromLatin1(name)] { to->triggerControlEvent(id, name); };
    };
    if (flag(cell, "onTap")) {
        gestures.onTap = send("tap");
    }
    if (flag(cell, "onDoubleTap")) {
        gestures.onDoubleTap = send("double_tap");
    }
    if (flag(cell, "onLongPress")) {
        gestures.onLongPress = send("long_press");
    }
    if (flag(cell, "onTapCancel")) {
        gestures.onTapCancel = send("tap_cancel");
    }
    if (flag(cell, "onTapDown")) {
        // Unlike the other gestures, tap_down carries the pointer kind and the local and scene
        // positions as event data.
        gestures.onTapDown = [to, id](const std::optional<QString>& kind, QPointF local,
                                      QPointF scene) {
            to->triggerControlEvent(id, QStringLiteral("tap_down"),
                                    tapDownEventData(kind, local, scene));
        };
    }
    return gestures;
}

}  // namespace

// The heading row: one heading per column, after the select-all checkbox when shown.
struct DataTableControl::Heading {
    // The items go first, then what they show.
    struct Column {
        std::unique_ptr<ControlSlot> label;
        std::unique_ptr<DataHeadingItem> item = std::make_unique<DataHeadingItem>();
    };
    std::unique_ptr<TableCheckboxes::Box> check;
    std::vector<std::unique_ptr<Column>> columns;
    DataCellItem checkCell;
    DataRowItem row;
};

// One built row: its cells' items and contents, and its checkbox.
struct DataTableControl::Row {
    // The items go first, then what they show.
    struct Cell {
        std::unique_ptr<ControlSlot> content;
        std::unique_ptr<DataCellItem> item = std::make_unique<DataCellItem>();
    };
    DataRowModel model;
    std::unique_ptr<TableCheckboxes::Box> check;
    std::vector<std::unique_ptr<Cell>> cells;
    std::unique_ptr<DataCellItem> checkCell;
    std::unique_ptr<DataRowItem> item = std::make_unique<DataRowItem>();
};

DataTableControl::DataTableControl()
    : table_(std::make_unique<DataTableItem>()), heading_(std::make_unique<Heading>()) {
    // The table asks this control for rows; the heading row is held by value inside heading_.
    table_->setSource(this);
    table_->setHeading(&heading_->row);
}

DataTableControl::~DataTableControl() {
    // Subscriptions are removed while env_ is still valid, and the table drops its source, heading
    // and rows before built_ destroys the row items it was holding.
    unwatch();
    table_->setSource(nullptr);
    table_->setHeading(nullptr);
    table_->setRowCount(0);
    built_.clear();
}

ControlBuild DataTableControl::tableBuild() const {
    // Dereferences the view, environment and theme stored by build.
    return ControlBuild{*view_, inputs_, *env_, *theme_, themeVersion_};
}

ItemNode DataTableControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    DataTableModel model = readDataTable(build.visibleChildren(), build.env.store.state().controls);
    view_ = build.view;
    inputs_ = build.inputs;
    env_ = &build.env;
    theme_ = &build.theme;
    themeVersion_ = build.themeVersion;
    disabled_ = build.disabled();

    look_ = resolveDataTableLook(control, build.theme);
    columns_ = std::move(model.columns);
    const RowSelection selection = selectionOf(model.rows);
    // The checkbox column appears only when the look asks for it and at least one row is
    // selectable.
    showCheckboxes_ = look_.showCheckboxColumn && selection.selectable > 0;
    textWidths_.setStyle(look_.dataTextStyle);

    table_->setMetrics(look_.metrics);
    table_->setDecoration(look_.decoration);
    table_->setClip(look_.clip);
    table_->setFirstDataSlot(checkboxSlots());
    buildHeading(build, selection);
    // Rows are set before watchRows so the subscriptions follow the new row list.
    setRows(std::move(model.rows));
    watchRows();
    return wrappers_.constrained(build, ItemNode::of(table_.get()));
}

// With margin 24 and spacing 56, three columns without checkboxes get (24, 28), (28, 28) and (28,
// 24); a single column gets (24, 24), and with checkboxes the first column starts at 12.
std::pair<double, double> DataTableControl::cellPadding(int column) const {
    const DataTableMetrics& metrics = look_.metrics;
    const int last = int(columns_.size()) - 1;
    double start = metrics.columnSpacing / 2;
    if (column == 0) {
        start = showCheckboxes_ ? metrics.horizontalMargin / 2 : metrics.horizontalMargin;
    }
    const double end = column == last ? metrics.horizontalMargin : metrics.columnSpacing / 2;
    return {start, end};
}

ItemNode DataTableControl::showCheckbox(std::unique_ptr<TableCheckboxes::Box>& box,
                                        DataCellItem& cell, const QString& id,
                                        std::optional<bool> value, std::function<void()> onClick) {
    // A box is created once and kept, so the same checkbox is reused across rebuilds.
    if (!box) {
        box = checkboxes_.make(id);
    }
    cell.setContent(checkboxes_.build(*box, tableBuild(), value, std::move(onClick)));
    cell.setPadding(look_.metrics.checkboxMarginStart, look_.metrics.checkboxMarginEnd);
    cell.setAlignment(MainAxisAlignment::Center);
    return ItemNode::of(&cell);
}

void DataTableControl::buildHeading(const ControlBuild& build, const RowSelection& selection) {
    Heading& heading = *heading_;
    std::vector<ItemNode> cells;
    if (showCheckboxes_) {
        // All selected gives true, some gives nullopt (mixed) and none gives false.
        const std::optional<bool> value =
            selection.all() ? std::optional<bool>(true)
                            : (selection.some() ? std::nullopt : std::optional<bool>(false));
        std::function<void()> onClick;
        // A disabled table leaves onClick empty, so the checkbox does nothing when clicked.
        if (!disabled_) {
            onClick = [this] { selectAll(); };
        }
        cells.push_back(showCheckbox(heading.check, heading.checkCell,
                                     build.id() + QStringLiteral(":select_all"), value,
                                     std::move(onClick)));
    } else {
        // Hidden checkboxes: the cell is emptied and the box released.
        heading.checkCell.setContent({});
        heading.check.reset();
    }

    const ThemedComponent<ComponentThemeKind::dataTable> theme(build.theme.theme());
    // Columns are heap-allocated, so resizing keeps existing ones and their items, and the
    // addresses captured below stay valid.
    heading.columns.resize(columns_.size());
    for (std::size_t index = 0; index < columns_.size(); ++index) {
        if (!heading.columns[index]) {
            heading.columns[index] = std::make_unique<Heading::Column>();
        }
        Heading::Column& column = *heading.columns[index];
        const DataColumnModel& model = columns_[index];
        const bool columnDisabled = model.record.isDisabled() || disabled_;
        ControlInputs labelInputs = build.childInputs();
        labelInputs.parent = model.record;
        labelInputs.parentDisabled = columnDisabled;
        labelInputs.textStyle = look_.headingTextStyle;
        DataHeadingItem* item = column.item.get();
        std::unique_ptr<ControlSlot>* label = &column.label;
        // When keepChildSlot returns true, the slot gets a callback that re-labels the heading
        // whenever its root changes.
        if (keepChildSlot(column.label, build.env, model.label, labelInputs)) {
            column.label->setRootChanged([item, label] { item->setLabel((*label)->root()); });
        }
        // The label is also set now; a column without a slot gets an empty node.
        item->setLabel(column.label ? column.label->root() : ItemNode{});

        const auto [start, end] = cellPadding(int(index));
        item->setPadding(start, end);
        // The column's headingRowAlignment attribute goes through the theme's
        // heading_row_alignment lookup, with End for numeric columns and Start otherwise as the
        // default.
        item->setAlignment(theme.ownOr(
            parseMainAxisAlignment(model.record.attrString(QStringLiteral("headingRowAlignment"))),
            "heading_row_alignment",
            model.numeric() ? MainAxisAlignment::End : MainAxisAlignment::Start));
        DataHeadingItem::Arrow arrow;
        arrow.sortable = model.sortable();
        arrow.sorted = look_.sortColumnIndex == int(index);
        arrow.ascending = look_.sortAscending;
        // A numeric column shows its arrow before the label.
        arrow.arrowFirst = model.numeric();
        arrow.color = look_.sortArrowColor;
        item->setArrow(arrow);
        item->setPaint(look_.headingPaint);
        ActivatableItem::Callbacks callbacks;
        if (model.sortable() && !columnDisabled) {
            // Sorted by this column: the other way round; else ascending first.
            const bool ascending = arrow.sorted ? !look_.sortAscending : true;
            callbacks.onActivate = [backend = &build.env.backend, id = model.record.id(),
                                    data = sortEventData(int(index), ascending)] {
                backend->triggerControlEvent(id, QStringLiteral("sort"), data);
            };
        }
        // Set even when empty, so a column that became disabled or unsortable loses its old
        // activation.
        item->setCallbacks(std::move(callbacks));
        cells.push_back(ItemNode::of(item));
    }
    heading.row.setCellItems(cells);
    heading.row.setPaint(look_.headingPaint);
    heading.row.setLines(look_.lines, false);
}

void DataTableControl::selectAll() const {
    // With onSelectAll one event goes to the table, carrying true unless every row is already
    // selected.
    if (flag(view_->control, "onSelectAll")) {
        const bool all = selectionOf(rows_).all();
        env_->backend.triggerControlEvent(view_->control.id(), QStringLiteral("select_all"),
                                          boolText(!all));
        return;
    }
    // Without its own event the heading checkbox selects (or clears) the rows one by one.
    const bool checked = !selectionOf(rows_).all();
    // Only rows whose state differs get an event: three selectable rows with one selected send two
    // select_changed events with true.
    for (const DataRowModel& row : rows_) {
        if (row.selectable() && row.selected() != checked) {
            env_->backend.triggerControlEvent(row.record.id(), QStringLiteral("select_changed"),
                                              boolText(checked));
        }
    }
}

std::function<void()> DataTableControl::selectRow(const DataRowModel& model) const {
    // The next state is fixed from this model; updateRow builds a fresh callback each time the row
    // changes.
    return [backend = &env_->backend, id = model.record.id(), next = !model.selected()] {
        backend->triggerControlEvent(id, QStringLiteral("select_changed"), boolText(next));
    };
}

void DataTableControl::setRows(std::vector<DataRowModel> rows) {
    // The table lets go of the rows it holds before any of them goes.
    table_->setRowCount(int(rows.size()));
    rowIndex_.clear();
    rowIndex_.reserve(qsizetype(rows.size()));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rowIndex_.insert(rows[index].record.id(), int(index));
    }
    rows_ = std::move(rows);
    // Built rows whose id vanished are destroyed; the rest are updated in place with their new
    // model, even if their index moved.
    for (auto it = built_.begin(); it != built_.end();) {
        const int index = rowIndex_.value(it->first, -1);
        if (index < 0) {
            it = built_.erase(it);
        } else {
            updateRow(*it->second, rows_[std::size_t(index)]);
            ++it;
        }
    }
    estimateWidths();
}

void DataTableControl::updateRow(Row& row, const DataRowModel& model) {
    row.model = model;
    DataRowItem& item = *row.item;
    // A disabled table makes every row neither selectable nor long-pressable.
    const bool selectable = model.selectable() && !disabled_;
    const bool longPress = flag(model.record, "onLongPress") && !disabled_;
    item.setSelected(model.selected());
    DataRowPaint paint = look_.rowPaint;
    // The row's own color attribute overrides the look's row color.
    if (auto own = parseWidgetStateColor(theme_, model.record, QStringLiteral("color"))) {
        paint.color = std::move(own);
    }
    item.setPaint(paint);
    item.setLines(look_.lines, true);
    ActivatableItem::Callbacks callbacks;
    if (selectable) {
        callbacks.onActivate = selectRow(model);
    } else if (longPress) {
        callbacks.onActivate = [] {};  // long-pressable only: a click does nothing
    }
    if (longPress) {
        callbacks.onLongPress = [backend = &env_->backend, id = model.record.id()] {
            backend->triggerControlEvent(id, QStringLiteral("long_press"));
        };
    }
    item.setCallbacks(std::move(callbacks));

    std::vector<ItemNode> cells;
    if (showCheckboxes_) {
        if (!row.checkCell) {
            row.checkCell = std::make_unique<DataCellItem>();
        }
        cells.push_back(showCheckbox(
            row.check, *row.checkCell, model.record.id() + QStringLiteral(":select"),
            model.selected(), selectable ? selectRow(model) : std::function<void()>()));
    } else if (row.checkCell) {
        row.checkCell->setContent({});
        row.check.reset();
    }
    updateCells(row, model);
    for (const auto& cell : row.cells) {
        cells.push_back(ItemNode::of(cell->item.get()));
    }
    item.setCellItems(cells);
}

void DataTableControl::updateCells(Row& row, const DataRowModel& model) {
    const ControlBuild table = tableBuild();
    // Cells follow the model's cell count; existing cells keep their items and slots.
    row.cells.resize(model.cells.size());
    for (std::size_t index = 0; index < model.cells.size(); ++index) {
        if (!row.cells[index]) {
            row.cells[index] = std::make_unique<Row::Cell>();
        }
        Row::Cell& cell = *row.cells[index];
        const DataCellModel& cellModel = model.cells[index];
        ControlInputs inputs = table.childInputs();
        inputs.parent = model.record;
        inputs.parentDisabled = model.record.isDisabled() || disabled_;
        inputs.textStyle = look_.dataTextStyle;
        DataCellItem* item = cell.item.get();
        std::unique_ptr<ControlSlot>* content = &cell.content;
        // When keepChildSlot returns true, the content's root changes are forwarded to the cell
        // item.
        if (keepChildSlot(cell.content, *env_, cellModel.content, inputs)) {
            cell.content->setRootChanged([item, content] { item->setContent((*content)->root()); });
        }
        item->setContent(cell.content ? cell.content->root() : ItemNode{});
        const auto [start, end] = cellPadding(int(index));
        item->setPadding(start, end);
        item->setAlignment(columns_[index].numeric() ? MainAxisAlignment::End
                                                     : MainAxisAlignment::Start);
        // A disabled table gives cells no gestures at all.
        item->setGestures(disabled_ ? DataCellGestures{}
                                    : cellGestures(env_->backend, cellModel.record));
    }
}

DataRowItem* DataTableControl::rowAt(int index) {
    // Out-of-range indices, and calls before the first build, give null.
    if (index < 0 || index >= int(rows_.size()) || env_ == nullptr) {
        return nullptr;
    }
    const DataRowModel& model = rows_[std::size_t(index)];
    auto found = built_.find(model.record.id());
    // A row is built on its first request and cached by record id for later calls.
    if (found == built_.end()) {
        auto row = std::make_unique<Row>();
        updateRow(*row, model);
        found = built_.emplace(model.record.id(), std::move(row)).first;
    }
    return found->second->item.get();
}

void DataTableControl::keepRows(int first, int last) {
    // first and last are inclusive; rows outside the range are destroyed and rebuilt by rowAt when
    // asked again.
    for (auto it = built_.begin(); it != built_.end();) {
        const int index = rowIndex_.value(it->first, -1);
        if (index >= first && index <= last) {
            ++it;
        } else {
            it = built_.erase(it);
        }
    }
}

void DataTableControl::estimateWidths() {
    // One entry per checkbox slot and per column; checkbox slots stay at 0.
    std::vector<double> widths(std::size_t(checkboxSlots()) + columns_.size(), 0.0);
    for (const DataRowModel& row : rows_) {
        // Cells beyond the column count are ignored.
        for (std::size_t column = 0; column < row.cells.size() && column < columns_.size();
             ++column) {
            double& widest = widths[std::size_t(checkboxSlots()) + column];
            widest = std::max(widest, textWidths_.width(row.cells[column].content));
        }
    }
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        const auto [start, end] = cellPadding(int(column));
        // Padding is added once after the widest text is found: text 80 with padding (24, 28)
        // gives 132.
        widths[std::size_t(checkboxSlots()) + column] += start + end;
    }
    table_->setEstimatedWidths(std::move(widths));
}

void DataTableControl::watchRows() {
    // A cell's change wakes its row's watchers, and a content's its cell's: neither reaches the
    // table's own slot.
    QStringList ids;
    for (const DataRowModel& row : rows_) {
        ids.push_back(row.record.id());
        for (const DataCellModel& cell : row.cells) {
            ids.push_back(cell.record.id());
        }
    }
    // An unchanged id list keeps the existing subscriptions.
    if (ids == watchedIds_) {
        return;
    }
    unwatch();
    watchedIds_ = ids;
    Store& store = env_->store;
    for (const DataRowModel& row : rows_) {
        const QString rowId = row.record.id();
        // The callbacks capture this; unwatch, called from the destructor, removes them first.
        watches_.push_back(store.subscribeControl(rowId, [this, rowId] { rowChanged(rowId); }));
        for (const DataCellModel& cell : row.cells) {
            watches_.push_back(
                store.subscribeControl(cell.record.id(), [this, rowId] { rowChanged(rowId); }));
        }
    }
}

void DataTableControl::unwatch() {
    // Before the first build env_ is null and there is nothing to unsubscribe.
    if (env_ != nullptr) {
        for (Store::SubscriptionId id : watches_) {
            env_->store.unsubscribe(id);
        }
    }
    watches_.clear();
    watchedIds_.clear();
}

void DataTableControl::rowChanged(const QString& rowId) {
    const int index = rowIndex_.value(rowId, -1);
    const ControlMap& controls = env_->store.state().controls;
    const auto record = controls.constFind(rowId);
    if (index < 0 || record == controls.constEnd()) {
        return;
    }
    DataRowModel model = readDataRow(*record, controls);
    // A row that no longer fits the columns changed its own record, which rebuilds the table
    // and shows the error there.
    if (model.cells.size() != columns_.size() || model == rows_[std::size_t(index)]) {
        return;
    }
    rows_[std::size_t(index)] = model;
    // A row not yet built only gets its stored model; rowAt builds it from that when needed.
    if (const auto found = built_.find(rowId); found != built_.end()) {
        updateRow(*found->second, model);
    }
    // Widths are re-estimated and the table laid out again, and watchRows re-subscribes if the
    // row's cell ids changed.
    estimateWidths();
    table_->markNeedsLayout();
    watchRows();
}
