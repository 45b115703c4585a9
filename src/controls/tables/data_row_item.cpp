/*
 * Lays out and paints one table row: cells are placed at the slot starts and widths from
 * TableColumns at a height bounded by RowHeights, and a single mesh draws the background, column
 * dividers and one row divider. Cell items are layout children but not owned here, so the
 * destructor detaches every child except the focus ring and ink. Paint, lines and geometry changes
 * call update() so updatePaintNode rebuilds the mesh; state changes also re-place the ink and the
 * focus ring.
 */
#include "controls/tables/data_row_item.h"

#include <QSGGeometryNode>
#include <algorithm>

#include "items/decoration_item.h"
#include "items/focus_ring_item.h"
#include "items/ink_item.h"
#include "painting/mesh_writer.h"
#include "painting/rounded_rect_geometry.h"

namespace {

// Appends the four corners in order and fans them from the first new vertex index, so rectangles
// already in the mesh are untouched.
void addRect(MeshWriter& mesh, const QRectF& rect, const QColor& color) {
    const int at = int(mesh.vertices.size());
    mesh.addPoint(rect.topLeft(), color);
    mesh.addPoint(rect.topRight(), color);
    mesh.addPoint(rect.bottomRight(), color);
    mesh.addPoint(rect.bottomLeft(), color);
    mesh.fan(at, 4);
}

}  // namespace

DataRowItem::DataRowItem() : focusRing_(std::make_unique<FocusRingItem>()) {
    // Without this flag updatePaintNode is never called and the background and lines would not be
    // drawn.
    setFlag(ItemHasContents, true);
    focusRing_->setParentItem(this);
    focusRing_->setZ(1);
    // Ink and ring both sit at z 1, above the cells.
    ink().setZ(1);
}

DataRowItem::~DataRowItem() {
    // The cells' items belong to the table, which may let them go after the row.
    for (QQuickItem* child : childItems()) {
        // Only the two decoration items are kept; every other child is a cell item released to its
        // owner.
        if (child != focusRing_.get() && child != &ink()) {
            child->setParentItem(nullptr);
        }
    }
}

void DataRowItem::setCellItems(const std::vector<ItemNode>& cells) {
    setItemChildren(ItemNode::of(this), cells);
}

void DataRowItem::setColumns(const TableColumns& columns) {
    updateSetting(columns_, columns);
}

void DataRowItem::setHeights(RowHeights heights) {
    updateSetting(heights_, heights);
}

void DataRowItem::setPaint(const DataRowPaint& paint) {
    // An unchanged paint returns early, skipping the ink update and the repaint.
    if (paint == paint_) {
        return;
    }
    paint_ = paint;
    ink().setColors({paint_.focus(), paint_.hover(), paint_.focus(), paint_.focus()});
    update();
}

void DataRowItem::setLines(const DataTableLines& lines, bool lineAbove) {
    if (lines == lines_ && lineAbove == lineAbove_) {
        return;
    }
    lines_ = lines;
    lineAbove_ = lineAbove;
    update();
}

void DataRowItem::setSelected(bool selected) {
    setState(WidgetState::selected, selected);
}

double DataRowItem::slotWidth(int slot) const {
    const auto& cells = LayoutBox::children();
    // An out-of-range slot gives 0; otherwise the cell's max intrinsic width at unbounded height.
    return slot >= 0 && slot < int(cells.size())
               ? cells[std::size_t(slot)]->maxIntrinsicWidth(kUnbounded)
               : 0;
}

QColor DataRowItem::background() const {
    return paint_.background(states());
}

bool DataRowItem::showsFocusRing() const {
    return focusRing_->isVisible();
}

QSizeF DataRowItem::performLayout(const BoxConstraints& constraints) {
    const auto& cells = LayoutBox::children();
    // Only slots that have both a cell and a column width are measured and placed.
    const std::size_t count = std::min(cells.size(), columns_.widths.size());
    double height = heights_.min;
    // With max not above min the height is fixed at min and the measuring pass is skipped;
    // otherwise, with min 48 and max 64, a tallest cell of 70 gives 64 and one of 30 gives 48.
    if (heights_.max > heights_.min) {
        // As tall as the tallest cell, within the bounds.
        for (std::size_t index = 0; index < count; ++index) {
            const double width = columns_.widths[index];
            // Width is tight at the column's width while height may grow up to the row's max.
            BoxConstraints cell = BoxConstraints::tightFor(width, std::nullopt);
            cell.maxHeight = heights_.max;
            height = std::max(height, cells[index]->layout(cell).height());
        }
        height = std::clamp(height, heights_.min, heights_.max);
    }
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (index >= count) {
            // Cells beyond the columns are laid out at zero size and get no offset.
            cells[index]->layout(BoxConstraints::tight({0, 0}));
            continue;
        }
        // A second pass forces every placed cell to the final row height so all cells fill the
        // row.
        cells[index]->layout(BoxConstraints::tight({columns_.widths[index], height}));
        cells[index]->setOffset({columns_.starts[index], 0});
    }
    // The width comes from the columns' total, not from the cells, before being constrained.
    return constraints.constrain({columns_.width, height});
}

void DataRowItem::applyGeometry() {
    ActivatableItem::applyGeometry();
    placeDecorations();
    // The size may have changed, so the mesh is repainted.
    update();
}

void DataRowItem::statesChanged() {
    placeDecorations();
    update();
}

void DataRowItem::placeDecorations() {
    ink().setPosition({0, 0});
    ink().setSize(LayoutBox::size());
    if (hasKeyboardFocus()) {
        focusRing_->inside(QRectF({}, LayoutBox::size()), BorderRadius{}, paint_.focusRing);
    } else {
        focusRing_->setVisible(false);
    }
}

QSGNode* DataRowItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QSizeF size = LayoutBox::size();
    MeshWriter mesh;
    // Stays true only if every added color is opaque, which decides whether the node is created as
    // opaque.
    bool opaque = true;
    const auto add = [&](const QRectF& rect, const QColor& color) {
        // Transparent colors and empty rectangles add no vertices.
        if (color.alpha() == 0 || rect.isEmpty()) {
            return;
        }
        opaque = opaque && isOpaqueColor(color);
        addRect(mesh, rect, color);
    };
    add(QRectF(QPointF(0, 0), size), background());
    if (lines_.columnDivider) {
        // Between the data columns: not after the checkboxes, nor after the last column.
        const double width = lines_.columnDivider->width;
        // Each divider is centered on its slot's start, half on each side: a start of 120 with
        // width 1 covers 119.5 to 120.5.
        for (std::size_t index = std::size_t(columns_.firstDataSlot) + 1;
             index < columns_.starts.size(); ++index) {
            add(QRectF(columns_.starts[index] - width / 2, 0, width, size.height()),
                lines_.columnDivider->color);
        }
    }
    const double thickness = lines_.rowDivider.width;
    // Bottom borders win over a line above; the heading passes false for lineAbove, so it draws a
    // line only at its bottom, and only in that mode.
    if (lines_.bottomBorders) {
        add(QRectF(0, size.height() - thickness, size.width(), thickness), lines_.rowDivider.color);
    } else if (lineAbove_) {
        add(QRectF(0, 0, size.width(), thickness), lines_.rowDivider.color);
    }
    // Nothing to draw: any old node is deleted and no node is returned.
    if (mesh.vertices.empty()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGGeometryNode*>(old);
    // A node's opacity is fixed when created, so a mismatch replaces it with a new one.
    if (node && isOpaqueNode(*node) != opaque) {
        delete node;
        node = nullptr;
    }
    if (!node) {
        return newSolidBoxNode(toGeometry(mesh), opaque);
    }
    // Same opacity: the existing geometry is refilled in place and marked dirty.
    toGeometry(mesh, node->geometry());
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
