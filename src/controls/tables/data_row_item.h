#pragma once

#include <memory>
#include <vector>

#include "controls/tables/data_table_look.h"
#include "items/activatable_item.h"

class DecorationItem;
class FocusRingItem;

// Where the columns of a table lie across it: the start and width of each slot (the checkbox
// column, when shown, is slot 0), padding included.
struct TableColumns {
    std::vector<double> starts;
    std::vector<double> widths;
    double width = 0;
    // 1 when the checkboxes take slot 0.
    int firstDataSlot = 0;
    bool operator==(const TableColumns&) const = default;
};

// How tall a row is: as tall as its tallest cell, within these.
struct RowHeights {
    double min = 0;
    double max = 0;
    bool operator==(const RowHeights&) const = default;
};

// One row of a table, the heading included: its cells side by side at the table's columns, its
// background for its states, the line above it (or below it), and the lines between columns.
// A row with activation (selectable or long-pressable) is a button: a click, Space or Enter
// activates it, Tab reaches it, and it shows the state layer and a focus ring.
class DataRowItem final : public ActivatableItem {
public:
    DataRowItem();
    ~DataRowItem() override;

    // The items of the cells (the checkbox first, when shown), in column order.
    void setCellItems(const std::vector<ItemNode>& cells);
    void setColumns(const TableColumns& columns);
    void setHeights(RowHeights heights);
    void setPaint(const DataRowPaint& paint);
    void setLines(const DataTableLines& lines, bool lineAbove);
    void setSelected(bool selected);

    // The widest each slot would like to be (its cell's intrinsic width).
    double slotWidth(int slot) const;
    int slotCount() const { return int(LayoutBox::children().size()); }
    QColor background() const;
    bool showsFocusRing() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    void applyGeometry() override;
    void statesChanged() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void placeDecorations();

    TableColumns columns_;
    RowHeights heights_;
    DataRowPaint paint_;
    DataTableLines lines_;
    bool lineAbove_ = false;
    std::unique_ptr<FocusRingItem> focusRing_;
};
