/*
 * Lays out a scrolling list or grid that builds only the items near the viewport. It asks a
 * VirtualListSource for those items and records their extents in extents_, one entry per line,
 * where a line is an item or a run of grid cells. performLayout does the work: it sizes grid
 * cells, then measures lines outward from the first one shown over a few rounds, shifting offset_
 * so that line keeps its place. After that it fetches the built range into built_, tells the
 * source which range it keeps, and places the children. setItems, setSettings and scroll changes
 * only mark the layout dirty for the next performLayout. A lifted item is drawn at its drag
 * position while placedStart opens a gap at liftGap_, and updatePaintNode draws dividers from the
 * same extents and offset_, rebuilding them only when dividersDirty_ is set.
 */
#include "items/virtual_list_item.h"

#include <QKeyEvent>
#include <QSGGeometryNode>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "items/scroll_input.h"
#include "painting/mesh_writer.h"
#include "painting/rounded_rect_geometry.h"

namespace {

// Before anything is measured, an item counts with this extent.
constexpr double kFirstEstimate = 48;
// Measuring can move the first item shown; the layout settles within a few rounds.
constexpr int kMaxLayoutRounds = 4;

// Builds a size from the extent along the axis and the one across it; for a vertical list the main
// extent is the height.
QSizeF alongAxis(Axis axis, double main, double cross) {
    return axis == Axis::Vertical ? QSizeF(cross, main) : QSizeF(main, cross);
}

}  // namespace

VirtualListItem::VirtualListItem(QQuickItem* parent)
    : LayoutItem<LayoutBox>(parent), fling_([this] { return &position_; }) {
    // Items scrolled partly past the edges are cut off at the list's bounds.
    setClip(true);
    setFlag(ItemHasContents, true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // An empty list, whose estimate for unmeasured items starts at kFirstEstimate.
    extents_.reset(0, kFirstEstimate);
    // Any scroll change lays out again, because other items may come into the cache range, and
    // moves the dividers, whose places depend on offset_.
    position_.setOnPixelsChanged([this] {
        markNeedsLayout();
        dividersDirty_ = true;
        update();
    });
}

VirtualListItem::~VirtualListItem() {
    // The callback captures `this`, so it is cleared before the scrollbar, which was given the
    // position, is torn down.
    position_.setOnPixelsChanged({});
    scrollbar_.reset();
}

void VirtualListItem::setScrollbar(const std::optional<ScrollbarLook>& look) {
    showScrollbar(scrollbar_, this, &position_, settings_.axis, false, look);
}

void VirtualListItem::applyGeometry() {
    // The scrollbar is refitted after the base class applies the new geometry, to the size just
    // taken.
    LayoutItem<LayoutBox>::applyGeometry();
    fitScrollbar(scrollbar_.get(), LayoutBox::size());
}

void VirtualListItem::setSettings(const VirtualListSettings& settings) {
    // Equal settings return early, so reassigning the same settings never forces a layout.
    if (settings == settings_) {
        return;
    }
    // These four decide whether extents are per item, fixed, or per grid line, so a change
    // rebuilds every extent; a change of spacing alone keeps the measurements.
    const bool extentsChanged = settings.itemExtent != settings_.itemExtent ||
                                settings.firstItemPrototype != settings_.firstItemPrototype ||
                                settings.axis != settings_.axis || settings.grid != settings_.grid;
    settings_ = settings;
    if (!settings_.grid) {
        // runs_ divides item indices into lines everywhere, so a plain list must be back at 1; a
        // grid's runs are set by fitGrid in the next layout.
        runs_ = 1;
    }
    if (extentsChanged) {
        // Called without `previous`, so every measured extent is dropped and items count with the
        // estimate again.
        setItems(itemCount_);
    }
    extents_.setSpacing(std::max(0.0, settings_.spacing));
    dividersDirty_ = true;
    markNeedsLayout();
    update();
}

void VirtualListItem::setItems(int count, const std::vector<int>& previous) {
    itemCount_ = count;
    if (settings_.grid) {
        // Every cell has one size, which the next layout sets from the extent across.
        extents_.resetFixed(lineCount(), vertical() ? cell_.height() : cell_.width());
    } else if (settings_.itemExtent) {
        extents_.resetFixed(count, *settings_.itemExtent);
    } else {
        // The old extents are copied before the reset so measurements can follow their items. The
        // estimate carries over when the old list had items.
        const ListExtents old = extents_;
        extents_.reset(count, old.count() > 0 ? old.estimate() : kFirstEstimate);
        // Only the first min(count, previous.size()) items are looked up. For example, previous =
        // {2, ...} gives new item 0 what old item 2 measured, if it was measured; the rest stay at
        // the estimate.
        for (int index = 0; index < count && index < int(previous.size()); ++index) {
            if (const auto extent = old.measured(previous[std::size_t(index)])) {
                extents_.setExtent(index, *extent);
            }
        }
    }
    extents_.setSpacing(std::max(0.0, settings_.spacing));
    // The items built belong to old indices: the next layout asks for them again.
    built_.clear();
    firstBuilt_ = 0;
    lastBuilt_ = -1;
    dividersDirty_ = true;
    markNeedsLayout();
}

void VirtualListItem::fitGrid(std::optional<double> crossExtent) {
    // Only called while settings_.grid is set.
    const GridRuns& grid = *settings_.grid;
    // An unbounded extent across the axis counts as 0, which gives cells of zero size.
    const double across = crossExtent.value_or(0);
    const double gap = std::isfinite(grid.runSpacing) ? std::max(0.0, grid.runSpacing) : 0;
    int runs = std::max(1, grid.runsCount);
    if (grid.maxExtent && *grid.maxExtent > 0) {
        // The fewest cells whose extent stays within the limit.
        runs = std::max(1, int(std::ceil((across + gap) / (*grid.maxExtent + gap) - 1e-9)));
    }
    // Whatever is left after the gaps is split evenly; gaps wider than the list give 0-wide cells
    // rather than negative ones.
    const double cross = std::max(0.0, (across - gap * (runs - 1)) / runs);
    const double ratio = std::isfinite(grid.childAspectRatio) && grid.childAspectRatio > 0
                             ? grid.childAspectRatio
                             : 1.0;
    // The ratio is width over height, so a vertical grid derives the cell's height from its width
    // and a horizontal one the width from its height.
    const QSizeF cell = vertical() ? QSizeF(cross, cross / ratio) : QSizeF(cross * ratio, cross);
    // Rounds up so a short last line counts: 10 items in 3 runs make 4 lines.
    const int lines = (itemCount_ + runs - 1) / runs;
    // Extents are reset only on a real change, so a steady layout neither rebuilds them nor
    // redraws the dividers.
    if (runs != runs_ || cell != cell_ || gap != runGap_ || lines != extents_.count()) {
        runs_ = runs;
        cell_ = cell;
        runGap_ = gap;
        extents_.resetFixed(lines, vertical() ? cell.height() : cell.width());
        extents_.setSpacing(std::max(0.0, settings_.spacing));
        dividersDirty_ = true;
    }
}

void VirtualListItem::forgetBuilt() {
    built_.clear();
    // The lifted node came from the source too, so it is dropped with the rest.
    liftedNode_ = {};
    firstBuilt_ = 0;
    lastBuilt_ = -1;
    markNeedsLayout();
}

double VirtualListItem::paddingBefore() const {
    // The anchor's room counts as leading padding, so it also enlarges the content and the scroll
    // range.
    return anchorSpace_ + (vertical() ? settings_.padding.top : settings_.padding.left);
}

double VirtualListItem::paddingAfter() const {
    return vertical() ? settings_.padding.bottom : settings_.padding.right;
}

double VirtualListItem::maxScrollOffset() const {
    // For example, no padding, 1000 of items and a 400 viewport give 600; content shorter than the
    // viewport gives 0.
    const double content = paddingBefore() + extents_.total() + paddingAfter();
    return std::max(0.0, content - viewport_);
}

double VirtualListItem::offsetToReveal(const QRectF& rect) const {
    // How far the rectangle's leading edge (its trailing one, reversed) lies beyond the list's.
    const double beyond = settings_.reverse
                              ? (vertical() ? viewport_ - rect.bottom() : viewport_ - rect.right())
                              : (vertical() ? rect.top() : rect.left());
    return std::clamp(position_.pixels() + beyond, 0.0, maxScrollOffset());
}

QPointF VirtualListItem::contentShift(double delta) const {
    // Scrolling forward moves the content toward the start, unless the list is reversed and item 0
    // sits at the far end.
    const double along = settings_.reverse ? delta : -delta;
    return vertical() ? QPointF(0, along) : QPointF(along, 0);
}

void VirtualListItem::scrollTo(double offset) {
    position_.jumpTo(std::clamp(offset, 0.0, maxScrollOffset()));
}

BoxConstraints VirtualListItem::itemConstraints(std::optional<double> crossExtent) const {
    // A fixed extent wins over the prototype. With neither, nothing is fixed along the axis and
    // each item takes its own extent.
    const std::optional<double> main = settings_.itemExtent ? settings_.itemExtent : prototype_;
    return vertical() ? BoxConstraints::tightFor(crossExtent, main)
                      : BoxConstraints::tightFor(main, crossExtent);
}

LayoutBox* VirtualListItem::layoutItem(int index, const BoxConstraints& constraints) {
    const ItemNode item = source_->itemAt(index);
    // The source may have no item for this index; nothing is measured then and callers get
    // nullptr.
    if (!item) {
        return nullptr;
    }
    const QSizeF size = item.node->layout(constraints);
    const double extent = vertical() ? size.height() : size.width();
    if (settings_.firstItemPrototype && !settings_.itemExtent) {
        // With a prototype, only item 0 is recorded. A change in its extent resets every line to
        // it, and spacing is set again after each reset, as everywhere else here.
        if (index == 0 && prototype_ != extent) {
            // Every item takes the prototype's extent: the whole list is measured at once.
            prototype_ = extent;
            extents_.resetFixed(extents_.count(), extent);
            extents_.setSpacing(std::max(0.0, settings_.spacing));
        }
    } else {
        extents_.setExtent(index, extent);
    }
    return item.node;
}

void VirtualListItem::layoutLine(int line, const BoxConstraints& constraints) {
    if (!settings_.grid) {
        layoutItem(line, constraints);
        return;
    }
    const int end = std::min(itemCount_, (line + 1) * runs_);
    for (int index = line * runs_; index < end; ++index) {
        if (const ItemNode item = source_->itemAt(index)) {
            item.node->layout(BoxConstraints::tight(cell_));
        }
    }
}

QSizeF VirtualListItem::performLayout(const BoxConstraints& constraints) {
    const double mainMax = vertical() ? constraints.maxHeight : constraints.maxWidth;
    const double crossMax = vertical() ? constraints.maxWidth : constraints.maxHeight;
    // Along an unbounded axis the list takes its content's size: it builds every item and has
    // nothing to scroll.
    const bool shrinkWrap = mainMax == kUnbounded;
    viewport_ = shrinkWrap ? 0 : mainMax;
    // A working copy of the scroll offset. The measuring rounds may move it, and the position
    // takes it only at the end.
    offset_ = shrinkWrap ? 0 : position_.pixels();
    // For example, an anchor of 0.5 in an 800 viewport leaves 400 before item 0; values outside
    // 0..1 are clamped.
    anchorSpace_ = shrinkWrap ? 0 : std::clamp(settings_.anchor, 0.0, 1.0) * viewport_;
    const double padCross = vertical() ? settings_.padding.left + settings_.padding.right
                                       : settings_.padding.top + settings_.padding.bottom;
    // Without a width (a vertical list in a row), the items take their own, and the list the
    // widest of those it built.
    const std::optional<double> cross =
        crossMax == kUnbounded ? std::nullopt
                               : std::optional<double>(std::max(0.0, crossMax - padCross));
    if (settings_.grid) {
        if (!cross) {
            // The error is reported, but layout goes on with zero-sized cells.
            reportError(LayoutErrorKind::UnboundedFill,
                        QStringLiteral("A grid was given an unbounded width (or height, when "
                                       "horizontal) to divide into cells; give it a size"));
        }
        fitGrid(cross);
    }
    if (source_ == nullptr || extents_.count() == 0) {
        if (source_) {
            // first > last: the source may let every item go.
            source_->keepOnly(0, -1);
        }
        built_.clear();
        firstBuilt_ = 0;
        lastBuilt_ = -1;
        setItemChildren(ItemNode::of(this), {});
        const double content = paddingBefore() + paddingAfter();
        if (shrinkWrap) {
            viewport_ = content;
        }
        position_.applyDimensions(viewport_, content);
        // Across the axis the empty list is either the bounded extent or just its padding.
        return constraints.constrain(
            alongAxis(settings_.axis, viewport_, cross ? crossMax : padCross));
    }
    if (settings_.firstItemPrototype && !settings_.itemExtent && !settings_.grid) {
        // The prototype itself is measured freely; the others are held to its extent.
        prototype_.reset();
        layoutItem(0, itemConstraints(cross));
    }
    // Built after the prototype is measured, so every other item is held to its extent.
    const BoxConstraints itemLimits = itemConstraints(cross);
    // An infinite cache range makes the rounds below lay out every line.
    const double cacheExtent = shrinkWrap ? kUnbounded : settings_.cacheExtent;

    // The first line shown stays where it is on screen while the lines around it are measured.
    int first = 0;
    int last = -1;
    // Each round finds the line at the top of the viewport and measures forward to the end of the
    // cache range, then backward to its start. Measuring lines above replaces their estimates and
    // moves that line's start. For example, five lines measured at 60 instead of 48 move it by 60,
    // and offset_ follows so it stays put on screen. After kMaxLayoutRounds rounds the last result
    // is kept, settled or not.
    for (int round = 0; round < kMaxLayoutRounds; ++round) {
        const double before = paddingBefore();
        first = extents_.indexAt(offset_ - before);
        const double anchor = extents_.start(first);
        const double cacheStart = offset_ - before - cacheExtent;
        const double cacheEnd = offset_ - before + viewport_ + cacheExtent;
        last = first;
        for (int line = first; line < extents_.count(); ++line) {
            // The first line is always laid out, even if it starts past the cache end.
            if (extents_.start(line) >= cacheEnd && line > first) {
                break;
            }
            layoutLine(line, itemLimits);
            last = line;
        }
        int top = first;
        while (top > 0 && extents_.start(top) > cacheStart) {
            layoutLine(--top, itemLimits);
        }
        const double moved = extents_.start(first) - anchor;
        const double wanted = offset_ + moved;
        offset_ = shrinkWrap ? 0 : std::clamp(wanted, 0.0, maxScrollOffset());
        // A clamped offset also leaves the layout unsettled, since what shows has changed.
        const bool settled = shrinkWrap || (std::abs(moved) < 0.5 && offset_ == wanted);
        // The built range starts at the earliest line measured, the cache above the viewport
        // included.
        first = top;
        if (settled) {
            break;
        }
    }
    const double content = paddingBefore() + extents_.total() + paddingAfter();
    if (shrinkWrap) {
        viewport_ = content;
    }
    firstBuilt_ = first * runs_;
    lastBuilt_ = std::min(itemCount_ - 1, last * runs_ + runs_ - 1);
    built_.clear();
    // Fetched in index order, so built_[i - firstBuilt_] is item i, as placeItems, indexOfChild
    // and updatePaintNode rely on.
    for (int index = firstBuilt_; index <= lastBuilt_; ++index) {
        built_.push_back(source_->itemAt(index));
    }
    const int lifted = liftedIndex();
    // A lifted item scrolled outside the built range is laid out on its own and kept as
    // liftedNode_, so the drag keeps its node.
    const bool liftedApart = lifted >= 0 && (lifted < firstBuilt_ || lifted > lastBuilt_);
    liftedNode_ = {};
    if (liftedApart && layoutItem(lifted, itemLimits)) {
        liftedNode_ = source_->itemAt(lifted);
    }
    source_->keepOnly(firstBuilt_, lastBuilt_);
    std::vector<ItemNode> children;
    children.reserve(built_.size() + 1);
    // If the lifted item is inside the range, its built node replaces this. Either way it is left
    // out of the loop and added last.
    ItemNode liftedItem = liftedNode_;
    for (int index = firstBuilt_; index <= lastBuilt_; ++index) {
        const ItemNode& item = built_[std::size_t(index - firstBuilt_)];
        if (index == lifted) {
            liftedItem = item;
        } else if (item) {
            children.push_back(item);
        }
    }
    // Above the others.
    if (liftedItem) {
        children.push_back(liftedItem);
    }
    setItemChildren(ItemNode::of(this), children);
    double crossExtent = crossMax;
    // Unbounded across: the list is as wide as the widest child it holds, plus padding.
    if (!cross) {
        crossExtent = 0;
        for (const ItemNode& item : children) {
            const QSizeF size = item.node->size();
            crossExtent = std::max(crossExtent, vertical() ? size.width() : size.height());
        }
        crossExtent += padCross;
    }
    const QSizeF own = constraints.constrain(alongAxis(settings_.axis, viewport_, crossExtent));
    position_.applyDimensions(viewport_, content);
    // The position learns the new content extent before it takes the offset the rounds settled on.
    position_.correctTo(offset_);
    if (lift_) {
        // Extents and the built range may have changed, so where the lifted item would land is
        // worked out again.
        updateLiftGap();
    }
    placeItems(own);
    dividersDirty_ = true;
    update();
    return own;
}

double VirtualListItem::placedStart(int index, double mainSize) const {
    const int line = index / runs_;
    double start = extents_.start(line);
    // For example, lifted item 3 with extent 50 and spacing 10 gives room 60. With liftGap_ 1,
    // items 1 and 2 move down 60 and item 4 moves up 60 and back, so the gap opens at slot 1 and
    // item 4 keeps its place.
    if (lift_ && index != lift_->index) {
        // The others close up behind the lifted item and open a gap where it would land.
        const double room = extents_.extent(lift_->index) + extents_.spacing();
        const int without = index > lift_->index ? index - 1 : index;
        start += (index > lift_->index ? -room : 0) + (without >= liftGap_ ? room : 0);
    }
    double main = paddingBefore() + start - offset_;
    if (settings_.reverse) {
        // Reversed lists mirror the start across the viewport, so item 0 ends at the far edge.
        main = mainSize - main - extents_.extent(line);
    }
    return main;
}

void VirtualListItem::placeItems(const QSizeF& viewport) {
    const double mainSize = vertical() ? viewport.height() : viewport.width();
    const double crossStart = vertical() ? settings_.padding.left : settings_.padding.top;
    const auto place = [&](int index, const ItemNode& item) {
        const double main =
            lift_ && index == lift_->index ? lift_->leading : placedStart(index, mainSize);
        double crossAt = crossStart;
        if (settings_.grid) {
            const double cellCross = vertical() ? cell_.width() : cell_.height();
            // Grid cells step across by a cell plus the run gap: with 3 runs, cells 75 wide and a
            // gap of 10, item 5 sits in column 2, 170 past the padding.
            crossAt += (index % runs_) * (cellCross + runGap_);
        }
        item.node->setOffset(vertical() ? QPointF(crossAt, main) : QPointF(main, crossAt));
    };
    for (int index = firstBuilt_; index <= lastBuilt_; ++index) {
        if (const ItemNode& item = built_[std::size_t(index - firstBuilt_)]) {
            place(index, item);
        }
    }
    // liftedNode_ is outside built_ (it is only set for an index out of range), so it is placed on
    // its own.
    if (liftedNode_) {
        place(lift_->index, liftedNode_);
    }
}

int VirtualListItem::indexOfChild(const QQuickItem* child) const {
    for (int index = firstBuilt_; index <= lastBuilt_; ++index) {
        if (built_[std::size_t(index - firstBuilt_)].item == child) {
            return index;
        }
    }
    // The null check keeps a null `child` from matching an empty liftedNode_.
    return liftedNode_.item == child && child != nullptr ? liftedIndex() : -1;
}

void VirtualListItem::setLift(std::optional<ListLift> lift) {
    if (settings_.grid) {
        // Grids never lift; a request there acts as putting the item down.
        lift.reset();
    }
    const bool wasLifted = lift_.has_value();
    lift_ = lift;
    if (!lift_) {
        liftGap_ = -1;
        liftedNode_ = {};
        // Putting down needs a layout only if something was lifted, to drop the gap and any
        // liftedNode_.
        if (wasLifted) {
            markNeedsLayout();
        }
        return;
    }
    updateLiftGap();
    // A new lift, or one outside the built range, needs a full layout to build its node. Otherwise
    // only the lifted item moves, and placing again is enough.
    if (!wasLifted || liftedIndex() < firstBuilt_ || liftedIndex() > lastBuilt_) {
        markNeedsLayout();
        return;
    }
    placeItems(LayoutBox::size());
    dividersDirty_ = true;
    update();
}

void VirtualListItem::updateLiftGap() {
    const int lifted = lift_->index;
    const double extent = extents_.extent(lifted);
    // The lifted item's leading edge along the content. It passes an item when it passes that
    // item's middle (with the lifted item taken out), the same distance either way.
    const double leading =
        (settings_.reverse ? viewport_ - lift_->leading - extent : lift_->leading) + offset_ -
        paddingBefore();
    // Every item before those built lies before it, as it is on screen.
    const double room = extent + extents_.spacing();
    // Items before the built range are not measured here. They all count as before the lifted
    // item, less the lifted item itself if it is among them.
    int gap = std::max(0, firstBuilt_ - (firstBuilt_ > lifted ? 1 : 0));
    for (int index = firstBuilt_; index <= lastBuilt_; ++index) {
        if (index == lifted) {
            continue;
        }
        const double start = extents_.start(index) - (index > lifted ? room : 0);
        // Counts the items whose middle lies before the leading edge. For example, items of 40 at
        // starts 0 and 50 with leading 80 both count (middles 20 and 70), giving 2.
        gap += start + extents_.extent(index) / 2 < leading;
    }
    // Among the items it may move between (one fewer, as it is taken out).
    liftGap_ = std::clamp(gap, lift_->first, std::max(lift_->first, lift_->last));
}

QSGNode* VirtualListItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const double thickness =
        settings_.grid ? 0 : std::min(settings_.dividerThickness, settings_.spacing);
    // With fewer than two items built there is no gap, so the old node is deleted and nothing is
    // drawn.
    if (thickness <= 0 || settings_.dividerColor.alpha() == 0 || lastBuilt_ <= firstBuilt_) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGGeometryNode*>(old);
    // A reused node is returned as it is unless layout or scrolling marked the dividers dirty.
    if (node && !dividersDirty_) {
        return node;
    }
    dividersDirty_ = false;
    // One line in the middle of each gap between the items built, in one mesh.
    MeshWriter mesh;
    const double mainSize = vertical() ? height() : width();
    const double crossSize = vertical() ? width() : height();
    // Draws one divider per gap between item and item + 1, only within the built range.
    for (int index = firstBuilt_; index < lastBuilt_; ++index) {
        const double gapStart =
            paddingBefore() + extents_.start(index) + extents_.extent(index) - offset_;
        double lineStart = gapStart + (settings_.spacing - thickness) / 2;
        if (settings_.reverse) {
            lineStart = mainSize - lineStart - thickness;
        }
        // Lines wholly outside the viewport are left out of the mesh.
        if (lineStart + thickness < 0 || lineStart > mainSize) {
            continue;
        }
        // Across the items' width, inside the padding.
        const QRectF line =
            vertical()
                ? QRectF(settings_.padding.left, lineStart,
                         crossSize - settings_.padding.left - settings_.padding.right, thickness)
                : QRectF(lineStart, settings_.padding.top, thickness,
                         crossSize - settings_.padding.top - settings_.padding.bottom);
        const int at = int(mesh.vertices.size());
        mesh.addPoint(line.topLeft(), settings_.dividerColor);
        mesh.addPoint(line.topRight(), settings_.dividerColor);
        mesh.addPoint(line.bottomRight(), settings_.dividerColor);
        mesh.addPoint(line.bottomLeft(), settings_.dividerColor);
        // The four corners joined as a fan from the first make a filled quad.
        mesh.fan(at, 4);
    }
    const bool opaque = isOpaqueColor(settings_.dividerColor);
    // Opacity is fixed when the node is made, so a colour change across opaque and translucent
    // replaces the node instead of refilling its geometry.
    if (node && isOpaqueNode(*node) != opaque) {
        delete node;
        node = nullptr;
    }
    if (!node) {
        node = newSolidBoxNode(toGeometry(mesh), opaque);
    } else {
        toGeometry(mesh, node->geometry());
        node->markDirty(QSGNode::DirtyGeometry);
    }
    return node;
}

void VirtualListItem::wheelEvent(QWheelEvent* event) {
    // Wheel scrolling goes through the fling, which moves position_ along the axis, mirrored when
    // reversed.
    fling_.wheel(*event, settings_.axis, settings_.reverse);
}

void VirtualListItem::keyPressEvent(QKeyEvent* event) {
    ScrollInput::key(position_, *event, settings_.axis, settings_.reverse);
}

void VirtualListItem::mousePressEvent(QMouseEvent* event) {
    // A click on the list (not taken by an item) lets the keys scroll it.
    forceActiveFocus(Qt::MouseFocusReason);
    // The press is ignored after taking focus, so the list does not accept it itself.
    event->ignore();
}
