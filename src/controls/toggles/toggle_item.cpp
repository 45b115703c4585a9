/*
 * Lays out one toggle row and places its drawn parts. The indicator, the optional label's item,
 * the ink and the focus ring all sit in `content_`, which carries a single `QQuickScale`, so a
 * fitted row stretches as one piece. Setters only record values and call `markNeedsLayout`.
 * `performLayout` measures the label and stores `natural_` and `indicatorAt_`, and `applyGeometry`
 * later reads both to size `content_`, set the scale and position the indicator.
 * `placeDecorations` centres the ink and the focus ring on the indicator. `statesChanged` pushes
 * resolver results to both the indicator and the ink.
 */
#include "controls/toggles/toggle_item.h"

#include <private/qquicktranslate_p.h>

#include <algorithm>
#include <cmath>

#include "controls/toggles/toggle_indicator_item.h"
#include "items/accessible_role.h"
#include "items/focus_ring_item.h"
#include "items/ink_item.h"
#include "items/state_ink.h"

namespace {

// A dimension is tight only when its maximum is finite and the minimum has reached it; an
// unbounded maximum never counts as tight.
bool isTight(double min, double max) {
    return std::isfinite(max) && min >= max;
}

// The size a fitted row takes: a given width or height as given, the other keeping the row's
// proportions, within the constraints.
QSizeF fittedSize(const BoxConstraints& constraints, QSizeF natural) {
    const bool tightWidth = isTight(constraints.minWidth, constraints.maxWidth);
    const bool tightHeight = isTight(constraints.minHeight, constraints.maxHeight);
    // An empty natural size would divide by zero in the ratios below, so it is only clamped, as is
    // a size that is already fixed in both directions.
    if (natural.isEmpty() || (tightWidth && tightHeight)) {
        return constraints.constrain(natural);
    }
    // Example: a tight width of 120 with a natural size of 80×40 gives {120, 60} before clamping.
    if (tightWidth) {
        return constraints.constrain(
            {constraints.maxWidth, constraints.maxWidth * natural.height() / natural.width()});
    }
    if (tightHeight) {
        return constraints.constrain(
            {constraints.maxHeight * natural.width() / natural.height(), constraints.maxHeight});
    }
    return constraints.constrain(natural);
}

}  // namespace

// The metrics start as a checkbox's to match `kind_`'s default. The parenting order also sets the
// stacking: ink under the indicator, and the indicator under the focus ring.
ToggleItem::ToggleItem()
    : metrics_(toggleMetrics(ToggleKind::checkbox)),
      content_(std::make_unique<QQuickItem>()),
      scale_(std::make_unique<QQuickScale>()),
      indicator_(std::make_unique<ToggleIndicatorItem>()),
      focusRing_(std::make_unique<FocusRingItem>()) {
    content_->setParentItem(this);
    scale_->appendToItem(content_.get());
    ink().setParentItem(content_.get());
    indicator_->setParentItem(content_.get());
    focusRing_->setParentItem(content_.get());
}

// The label item is held only through a `QPointer`, so it is detached here, and only while it
// still hangs under `content_`.
ToggleItem::~ToggleItem() {
    if (label_ != nullptr && label_->parentItem() == content_.get()) {
        label_->setParentItem(nullptr);
    }
}

void ToggleItem::setKind(ToggleKind kind) {
    // The indicator receives the kind on every call; the metrics, the layout and the look are
    // redone only when the kind actually changes.
    indicator_->setKind(kind);
    if (kind == kind_) {
        return;
    }
    kind_ = kind;
    metrics_ = toggleMetrics(kind);
    markNeedsLayout();
    statesChanged();
}

void ToggleItem::setResolver(LookResolver resolver) {
    resolver_ = std::move(resolver);
    statesChanged();
}

void ToggleItem::setSelected(bool selected) {
    // Selection drives both the widget state, which leads to a new look, and the accessible
    // checked flag.
    setState(WidgetState::selected, selected);
    setAccessibleChecked(*this, selected);
}

void ToggleItem::setError(bool error) {
    setState(WidgetState::error, error);
}

void ToggleItem::setFocusRingColor(const QColor& color) {
    focusRingColor_ = color;
    placeDecorations();
}

void ToggleItem::setLabel(ItemNode label, bool labelFirst, bool hugContent) {
    if (labelFirst != labelFirst_ || hugContent != hugContent_) {
        labelFirst_ = labelFirst;
        hugContent_ = hugContent;
        markNeedsLayout();
    }
    // The label's node is this box's only layout child, so `firstChild` is the current label; an
    // unchanged node and item leave everything in place.
    LayoutBox* current = firstChild();
    if (current == label.node && label_ == label.item) {
        return;
    }
    if (current != nullptr) {
        removeChild(current);
    }
    if (label_ != nullptr && label_->parentItem() == content_.get()) {
        label_->setParentItem(nullptr);
    }
    label_ = label.item;
    // An empty `ItemNode` leaves the row without a label.
    if (label) {
        insertChild(label.node);
        label.item->setParentItem(content_.get());
    }
    markNeedsLayout();
}

void ToggleItem::setFitted(bool fitted) {
    if (fitted == fitted_) {
        return;
    }
    fitted_ = fitted;
    markNeedsLayout();
}

void ToggleItem::setAccessible(QAccessible::Role role, const QString& name) {
    setAccessibleRole(*this, role, name);
    // The checked flag is copied from the current state, so a role set after `setSelected` still
    // reports it.
    setAccessibleChecked(*this, states().contains(WidgetState::selected));
}

bool ToggleItem::showsFocusRing() const {
    return focusRing_->isVisible();
}

QRectF ToggleItem::indicatorRect() const {
    return QRectF(indicatorAt_, QSizeF(metrics_.width, metrics_.height));
}

void ToggleItem::statesChanged() {
    // Without a resolver, neither the look nor the ink colors change.
    if (!resolver_) {
        return;
    }
    indicator_->setLook(resolver_(states()));
    // The ink shows each state's overlay, whatever state the toggle is in now.
    ink().setColors(stateInkColors(
        states(), [this](WidgetStates states) { return resolver_(states).stateLayer; }));
    placeDecorations();
}

QPointF ToggleItem::splashCenter(QPointF) const {
    // The point is ignored; the centre is given in the ink's own square. Example: a diameter of 40
    // gives (20, 20).
    return QPointF(metrics_.stateLayerDiameter / 2, metrics_.stateLayerDiameter / 2);
}

void ToggleItem::placeDecorations() {
    // Example: a switch of 60×40 at (0,0) has its centre at (30,20), so a 40 ink circle sits at
    // (10,0).
    const QPointF center = indicatorAt_ + QPointF(metrics_.width / 2, metrics_.height / 2);
    const double diameter = metrics_.stateLayerDiameter;
    // A zero diameter, as on iOS-style kinds, hides the ink.
    ink().setVisible(diameter > 0);
    ink().setSize({diameter, diameter});
    ink().setPosition(center - QPointF(diameter / 2, diameter / 2));
    ink().setRadius(diameter / 2);

    if (!hasKeyboardFocus()) {
        focusRing_->setVisible(false);
        return;
    }
    // The ring's outer edge lies on the state layer; an iOS-style toggle, which has none, gets
    // it on the edge of its drawn part.
    const QSizeF area =
        diameter > 0 ? QSizeF(diameter, diameter) : QSizeF(metrics_.width, metrics_.height);
    focusRing_->surroundRound(QRectF(center - QPointF(area.width() / 2, area.height() / 2), area),
                              focusRingColor_, -FocusRingItem::lineWidth);
}

QSizeF ToggleItem::performLayout(const BoxConstraints& constraints) {
    LayoutBox* label = firstChild();
    QSizeF labelSize;
    if (label != nullptr) {
        BoxConstraints labelConstraints;
        // The label gets the width left beside the indicator; a fitted row lays the label out
        // unbounded, at its natural size. Example: a max width of 300 beside a 60-wide switch
        // leaves 240.
        if (!fitted_ && std::isfinite(constraints.maxWidth)) {
            labelConstraints.maxWidth = std::max(0.0, constraints.maxWidth - metrics_.width);
        }
        labelSize = label->layout(labelConstraints);
    }
    const double contentWidth = metrics_.width + labelSize.width();
    const double height = std::max(metrics_.height, labelSize.height());
    // A labelled row takes the width it is offered, its parts at its start.
    const bool fill =
        label != nullptr && !hugContent_ && !fitted_ && std::isfinite(constraints.maxWidth);
    // Example: a 40×40 checkbox with a 100×20 label offered 300 takes 300×40, with the label at
    // (40,10) and the indicator at (0,0).
    natural_ = QSizeF(fill ? std::max(contentWidth, constraints.maxWidth) : contentWidth, height);
    if (label != nullptr) {
        const double labelX = labelFirst_ ? 0 : metrics_.width;
        label->setOffset({labelX, (height - labelSize.height()) / 2});
    }
    indicatorAt_ = QPointF(labelFirst_ ? labelSize.width() : 0, (height - metrics_.height) / 2);
    // The stored `natural_` stays the unclamped row, which `applyGeometry` scales to the clamped
    // result.
    return fitted_ ? fittedSize(constraints, natural_) : constraints.constrain(natural_);
}

// The intrinsic widths add the indicator's fixed width to the label's.
double ToggleItem::computeMinIntrinsicWidth(double height) const {
    const LayoutBox* label = firstChild();
    return metrics_.width + (label ? label->minIntrinsicWidth(height) : 0);
}

double ToggleItem::computeMaxIntrinsicWidth(double height) const {
    const LayoutBox* label = firstChild();
    return metrics_.width + (label ? label->maxIntrinsicWidth(height) : 0);
}

// The label is asked for its height at the width left after the indicator, never below zero.
double ToggleItem::computeMinIntrinsicHeight(double width) const {
    const LayoutBox* label = firstChild();
    return std::max(metrics_.height,
                    label ? label->minIntrinsicHeight(std::max(0.0, width - metrics_.width)) : 0);
}

double ToggleItem::computeMaxIntrinsicHeight(double width) const {
    const LayoutBox* label = firstChild();
    return std::max(metrics_.height,
                    label ? label->maxIntrinsicHeight(std::max(0.0, width - metrics_.width)) : 0);
}

void ToggleItem::applyGeometry() {
    ActivatableItem::applyGeometry();
    content_->setSize(natural_);
    // An empty natural size keeps a scale of 1 instead of dividing by zero. Example: 140×40
    // stretched to 280×40 scales x by 2.
    const bool scaled = fitted_ && !natural_.isEmpty();
    scale_->setXScale(scaled ? width() / natural_.width() : 1.0);
    scale_->setYScale(scaled ? height() / natural_.height() : 1.0);
    // The indicator is placed in `content_`'s unscaled coordinates; the scale carries it to the
    // fitted size.
    indicator_->setPosition(indicatorAt_);
    indicator_->setSize({metrics_.width, metrics_.height});
    placeDecorations();
}
