/*
 * Lays out up to five parts in one row: leading, title over subtitle, additional info, and
 * trailing. The look comes from a resolver called with the item's current states. The background,
 * ink and focus ring take their size and corners from placeDecorations, which runs after a new
 * look, shape, focus ring color or geometry. setParts reparents the parts, performLayout sizes and
 * places them, and applyGeometry then refits the decorations to the new size.
 */
#include "controls/tiles/tile_item.h"

#include <algorithm>
#include <cmath>

#include "items/accessible_role.h"
#include "items/decoration_item.h"
#include "items/focus_ring_item.h"
#include "items/ink_item.h"
#include "items/state_ink.h"

namespace {

// With no shape, the form's radius is used. A stadium or circle uses half the shorter side, so a
// 300 by 56 box gives 28. Any other shape applies its top-left radius to all four corners.
double cornerRadius(const std::optional<OutlinedBorder>& shape, double formRadius, QSizeF box) {
    if (!shape) {
        return formRadius;
    }
    if (shape->kind == OutlinedShapeKind::stadium || shape->kind == OutlinedShapeKind::circle) {
        return std::min(box.width(), box.height()) / 2;
    }
    return shape->radius.topLeft;
}

}  // namespace

TileItem::TileItem()
    : background_(std::make_unique<DecorationItem>()),
      focusRing_(std::make_unique<FocusRingItem>()) {
    background_->setParentItem(this);
    // The background sits before the ink so ripples draw over the fill, and the ring at Z 1 draws
    // over everything.
    background_->stackBefore(&ink());
    focusRing_->setParentItem(this);
    focusRing_->setZ(1);
}

// Detaches only the parts still parented here.
TileItem::~TileItem() {
    for (const ItemNode& part :
         {parts_.leading, parts_.title, parts_.subtitle, parts_.additionalInfo, parts_.trailing}) {
        if (part && part.item->parentItem() == this) {
            part.item->setParentItem(nullptr);
        }
    }
}

void TileItem::setParts(const Parts& parts) {
    // Equal parts skip the reparenting. Children are ordered leading, title, subtitle, additional
    // info, trailing, and null parts are dropped.
    if (parts == parts_) {
        return;
    }
    parts_ = parts;
    std::vector<ItemNode> children;
    for (const ItemNode& part :
         {parts.leading, parts.title, parts.subtitle, parts.additionalInfo, parts.trailing}) {
        if (part) {
            children.push_back(part);
        }
    }
    setItemChildren(ItemNode::of(this), children);
    markNeedsLayout();
}

void TileItem::setLayout(const Layout& layout) {
    updateSetting(layout_, layout);
}

void TileItem::setResolver(LookResolver resolver) {
    // A new resolver re-resolves the look at once.
    resolver_ = std::move(resolver);
    statesChanged();
}

void TileItem::setShape(std::optional<OutlinedBorder> shape) {
    if (shape == shape_) {
        return;
    }
    shape_ = shape;
    placeDecorations();
}

void TileItem::setSelected(bool selected) {
    setState(WidgetState::selected, selected);
}

void TileItem::setDisabled(bool disabled) {
    // The disabled flag is kept apart from the item's states and merged in by lookStates.
    if (disabled == disabled_) {
        return;
    }
    disabled_ = disabled;
    statesChanged();
}

void TileItem::setFocusRingColor(const QColor& color) {
    if (color == focusRingColor_) {
        return;
    }
    focusRingColor_ = color;
    placeDecorations();
}

void TileItem::setAccessibleName(const QString& name) {
    setAccessibleRole(*this, QAccessible::ListItem, name);
}

bool TileItem::showsFocusRing() const {
    return focusRing_->isVisible();
}

WidgetStates TileItem::lookStates(WidgetStates states) const {
    // Without a click the item counts itself disabled; the tile's look follows "disabled".
    states.set(WidgetState::disabled, disabled_);
    return states;
}

// Nothing happens until a resolver is set. The ink gets colors for each state stateInkColors asks
// about, taken from the resolver's stateLayer for that state.
void TileItem::statesChanged() {
    if (!resolver_) {
        return;
    }
    look_ = resolver_(lookStates(states()));
    ink().setColors(stateInkColors(lookStates(states()), [this](WidgetStates states) {
        return resolver_(states).stateLayer;
    }));
    placeDecorations();
}

void TileItem::placeDecorations() {
    const QSizeF box(width(), height());
    const double radius = cornerRadius(shape_, layout_.metrics.cornerRadius, box);
    const BorderRadius corners{radius, radius, radius, radius};
    // A fully transparent container gets no fill decoration at all.
    if (look_.container.alpha() > 0) {
        BoxDecoration fill;
        fill.color = look_.container;
        fill.borderRadius = corners;
        background_->setDecoration(fill);
    } else {
        background_->setDecoration(std::nullopt);
    }
    background_->setSize(box);
    ink().setSize(box);
    ink().setRadius(radius);

    // Inside the tile: tiles sit edge to edge in lists, where a ring outside would be cut off
    // by the neighbours.
    if (hasKeyboardFocus()) {
        focusRing_->inside(QRectF({}, box), corners, focusRingColor_);
    } else {
        focusRing_->setVisible(false);
    }
}

// An explicit minHeight wins; otherwise the three-line height, else the two-line height when there
// is a subtitle, else the one-line height.
double TileItem::minimumHeight() const {
    if (layout_.minHeight) {
        return *layout_.minHeight;
    }
    const TileMetrics& m = layout_.metrics;
    if (layout_.threeLine) {
        return m.threeLineHeight;
    }
    return parts_.subtitle ? m.twoLineHeight : m.oneLineHeight;
}

QSizeF TileItem::performLayout(const BoxConstraints& constraints) {
    const TileMetrics& m = layout_.metrics;
    const bool cupertino = layout_.form != TileForm::material;
    // With an unbounded width, the tile takes its own maximum intrinsic width.
    const double width =
        std::isfinite(constraints.maxWidth) ? constraints.maxWidth : intrinsicWidth(true, 0);
    const double inner = std::max(0.0, width - m.padding.start - m.padding.end);

    BoxConstraints loose;
    loose.maxWidth = inner;
    QSizeF leading;
    double leadingBox = 0;
    if (parts_.leading) {
        BoxConstraints leadingConstraints = loose;
        if (cupertino) {
            leadingConstraints.maxWidth = leadingConstraints.maxHeight = m.leadingSize;
        }
        leading = parts_.leading.node->layout(leadingConstraints);
        // The iOS-style leading part is held to a leadingSize square, while the material one takes
        // at least minLeadingWidth.
        leadingBox = cupertino ? m.leadingSize : std::max(m.minLeadingWidth, leading.width());
    }
    const QSizeF trailing = parts_.trailing ? parts_.trailing.node->layout(loose) : QSizeF();
    const QSizeF info =
        parts_.additionalInfo ? parts_.additionalInfo.node->layout(loose) : QSizeF();
    const double leadingExtent = parts_.leading ? leadingBox + m.leadingGap : 0;
    const double trailingExtent = parts_.trailing ? trailing.width() + m.trailingGap : 0;
    const double infoExtent = parts_.additionalInfo ? info.width() + m.trailingGap : 0;
    BoxConstraints text;
    // For example: width 360 with padding 16 and 24 gives 320 inside; a 40 leading box plus a 16
    // gap and a 24 trailing part plus a 24 gap leave the text 216.
    text.maxWidth = std::max(0.0, inner - leadingExtent - trailingExtent - infoExtent);
    const QSizeF title = parts_.title ? parts_.title.node->layout(text) : QSizeF();
    const QSizeF subtitle = parts_.subtitle ? parts_.subtitle.node->layout(text) : QSizeF();
    const double textHeight = title.height() + subtitle.height();

    // The content padding's top and bottom lie around the row's own height.
    const double rowHeight = std::max({minimumHeight(), textHeight + 2 * m.minVerticalPadding,
                                       leading.height(), trailing.height(), info.height()});
    const double height = constraints.constrainHeight(rowHeight + m.padding.top + m.padding.bottom);
    // Where a part of this height goes on the vertical.
    const bool top =
        layout_.titleAlignment == ListTileTitleAlignment::top ||
        (layout_.threeLine && (layout_.titleAlignment == ListTileTitleAlignment::threeLine ||
                               layout_.titleAlignment == ListTileTitleAlignment::titleHeight));
    const bool bottom = layout_.titleAlignment == ListTileTitleAlignment::bottom;
    const auto yFor = [&](double partHeight) {
        if (top) {
            return m.padding.top + m.minVerticalPadding;
        }
        if (bottom) {
            return m.padding.top + rowHeight - m.minVerticalPadding - partHeight;
        }
        return m.padding.top + (rowHeight - partHeight) / 2;
    };
    // Start-based x of a part, mirrored in a right-to-left page.
    const auto place = [&](const ItemNode& part, double x, double y) {
        if (!part) {
            return;
        }
        const double w = part.node->size().width();
        part.node->setOffset({layout_.rightToLeft ? width - x - w : x, y});
    };
    double x = m.padding.start;
    if (parts_.leading) {
        // The iOS-style leading part is centered in its leadingSize box.
        const double leadingX = cupertino ? x + (leadingBox - leading.width()) / 2 : x;
        place(parts_.leading, leadingX, yFor(leading.height()));
        x += leadingExtent;
    }
    const double textY = yFor(textHeight);
    place(parts_.title, x, textY);
    place(parts_.subtitle, x, textY + title.height());
    // The trailing part is placed from the end inward, and the additional info goes just before
    // it.
    double end = width - m.padding.end;
    if (parts_.trailing) {
        end -= trailing.width();
        place(parts_.trailing, end, yFor(trailing.height()));
        end -= m.trailingGap;
    }
    if (parts_.additionalInfo) {
        end -= info.width();
        place(parts_.additionalInfo, end, yFor(info.height()));
    }
    return constraints.constrain({width, height});
}

// The width adds both paddings, the leading box with its gap, the wider of title and subtitle, and
// each end part with its gap.
double TileItem::intrinsicWidth(bool maximum, double height) const {
    const TileMetrics& m = layout_.metrics;
    const auto widthOf = [&](const ItemNode& part) {
        if (!part) {
            return 0.0;
        }
        return maximum ? part.node->maxIntrinsicWidth(height)
                       : part.node->minIntrinsicWidth(height);
    };
    double width = m.padding.start + m.padding.end;
    if (parts_.leading) {
        width += (layout_.form == TileForm::material
                      ? std::max(m.minLeadingWidth, widthOf(parts_.leading))
                      : m.leadingSize) +
                 m.leadingGap;
    }
    width += std::max(widthOf(parts_.title), widthOf(parts_.subtitle));
    for (const ItemNode& part : {parts_.additionalInfo, parts_.trailing}) {
        if (part) {
            width += widthOf(part) + m.trailingGap;
        }
    }
    return width;
}

double TileItem::computeMinIntrinsicWidth(double height) const {
    return intrinsicWidth(false, height);
}

double TileItem::computeMaxIntrinsicWidth(double height) const {
    return intrinsicWidth(true, height);
}

// The minimum intrinsic height is the maximum one; both count only the title, subtitle, minimum
// height and padding.
double TileItem::computeMinIntrinsicHeight(double width) const {
    return computeMaxIntrinsicHeight(width);
}

double TileItem::computeMaxIntrinsicHeight(double width) const {
    double text = 0;
    for (const ItemNode& part : {parts_.title, parts_.subtitle}) {
        if (part) {
            text += part.node->maxIntrinsicHeight(width);
        }
    }
    const TileMetrics& m = layout_.metrics;
    return std::max(minimumHeight(), text + 2 * m.minVerticalPadding) + m.padding.top +
           m.padding.bottom;
}

void TileItem::applyGeometry() {
    // The decorations follow the new size.
    ActivatableItem::applyGeometry();
    placeDecorations();
}
