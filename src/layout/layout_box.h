#pragma once

#include <QPointF>
#include <QSizeF>
#include <optional>
#include <vector>

#include "layout/box_constraints.h"
#include "layout/layout_error.h"
#include "layout/parent_data.h"

class LayoutOwner;

// One node of the layout tree: constraints go down, sizes come up, and the parent sets each
// child's offset. A control's item implements it (a leaf measuring text or an image) or
// inherits a ready layout (`FlexLayout`, `StackLayout`, `WrapLayout`).
//
// Nodes do not own each other: the items that hold them do. A node unlinks itself from its
// parent, its children and its owner when destroyed.
//
// `layout` skips the work when the node is clean and its constraints are unchanged, so a parent
// relayout costs only its own pass over clean children. `markNeedsLayout` queues the node with
// its `LayoutOwner`, which relays it out alone and goes up only while sizes change.
class LayoutBox {
public:
    LayoutBox() = default;
    LayoutBox(const LayoutBox&) = delete;
    LayoutBox& operator=(const LayoutBox&) = delete;
    virtual ~LayoutBox();

    // Lays the node out within `constraints` (normalized first) and returns its size.
    QSizeF layout(const BoxConstraints& constraints);

    QSizeF size() const { return size_; }
    // Position of the node's top-left corner in its parent, set by the parent's layout.
    QPointF offset() const { return offset_; }
    void setOffset(QPointF offset);
    const BoxConstraints& constraints() const { return constraints_; }
    bool hasLayout() const { return hasConstraints_; }

    // Children in paint order. `index` < 0 appends.
    void insertChild(LayoutBox* child, int index = -1);
    void removeChild(LayoutBox* child);
    const std::vector<LayoutBox*>& children() const { return children_; }
    LayoutBox* parent() const { return parent_; }
    // The child of a single-child box, if any.
    LayoutBox* firstChild() const { return children_.empty() ? nullptr : children_.front(); }

    const FlexParentData& flexData() const { return flexData_; }
    void setFlexData(const FlexParentData& data);
    const PositionedParentData& positionedData() const { return positionedData_; }
    void setPositionedData(const PositionedParentData& data);

    // Intrinsic sizes: the extents the node would like on one axis given the other (kUnbounded
    // for no limit). Not cached: the layouts of this engine ask for them only on request.
    double minIntrinsicWidth(double height) const { return computeMinIntrinsicWidth(height); }
    double maxIntrinsicWidth(double height) const { return computeMaxIntrinsicWidth(height); }
    double minIntrinsicHeight(double width) const { return computeMinIntrinsicHeight(width); }
    double maxIntrinsicHeight(double width) const { return computeMaxIntrinsicHeight(width); }

    // Distance from the top to the first text baseline after layout, when there is one.
    std::optional<double> baseline() const;

    // The node must be laid out again (its content or settings changed).
    void markNeedsLayout();
    bool needsLayout() const { return needsLayout_; }

    // The error of the last layout of this node itself (not of its children).
    const std::optional<LayoutError>& layoutError() const { return error_; }

    // The owner that schedules relayouts of this node's tree (`LayoutOwner::setRoot`); children
    // inherit it when inserted.
    LayoutOwner* owner() const { return owner_; }

    // How many times `performLayout` ran: what tests and benchmarks count.
    quint64 layoutPasses() const { return layoutPasses_; }

protected:
    // Computes the size within `constraints` (already normalized), laying out the children and
    // setting their offsets.
    virtual QSizeF performLayout(const BoxConstraints& constraints) = 0;

    virtual double computeMinIntrinsicWidth(double /*height*/) const { return 0; }
    virtual double computeMaxIntrinsicWidth(double /*height*/) const { return 0; }
    virtual double computeMinIntrinsicHeight(double /*width*/) const { return 0; }
    virtual double computeMaxIntrinsicHeight(double /*width*/) const { return 0; }
    virtual std::optional<double> computeBaseline() const { return std::nullopt; }

    // Replaces a setting of the node and marks it for layout when the value differs.
    template <typename Value>
    void updateSetting(Value& field, const Value& value) {
        if (field == value) {
            return;
        }
        field = value;
        markNeedsLayout();
    }

    // Records an error of this layout; the control is told through `layoutErrorReported`.
    void reportError(LayoutErrorKind kind, const QString& message);
    // Hook for the implementing item (to show an error box in its place).
    virtual void layoutErrorReported(const LayoutError& /*error*/) {}
    // Called after a layout pass of this node and when its offset changes: an item copies its
    // geometry here, so only relaid or moved nodes touch their items.
    virtual void applyGeometry() {}

private:
    friend class LayoutOwner;

    void attachOwner(LayoutOwner* owner);
    // Relays out with the last constraints; returns whether the parent must follow.
    bool relayoutInPlace();

    LayoutBox* parent_ = nullptr;
    std::vector<LayoutBox*> children_;
    LayoutOwner* owner_ = nullptr;
    BoxConstraints constraints_;
    QSizeF size_;
    QPointF offset_;
    FlexParentData flexData_;
    PositionedParentData positionedData_;
    std::optional<LayoutError> error_;
    mutable std::optional<std::optional<double>> baselineCache_;
    quint64 layoutPasses_ = 0;
    bool hasConstraints_ = false;
    bool needsLayout_ = true;
    bool queued_ = false;
};
