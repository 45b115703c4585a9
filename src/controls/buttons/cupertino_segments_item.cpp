/*
 * Lays out the child segments in a row of cells and draws marks around them with DecorationItems:
 * a background track, then either a thumb whose x animates between cells (sliding) or one fill per
 * cell (plain). performLayout computes cells_; setSelectedIndex and the thumbX_ animation place
 * the mark. placeMarks redraws every decoration from look_, selected_, pressed_ and cells_, and
 * runs after each look, selection, press, geometry or animation change. Pointer callbacks exist
 * only while a choose callback is set: they record the cell a press began in and report it on tap.
 */
#include "controls/buttons/cupertino_segments_item.h"

#include <algorithm>

#include "animation/implicit_animator.h"
#include "items/decoration_item.h"
#include "style/insets_margins.h"

namespace {

constexpr double kTrackRadius = 9;
constexpr double kThumbRadius = 7;
constexpr double kBarRadius = 4;
constexpr double kMinSegmentHeight = 28;
constexpr double kSegmentHorizontalPadding = 12;
constexpr std::chrono::milliseconds kThumbSlide{250};

BorderRadius uniform(double radius) {
    return {radius, radius, radius, radius};
}

}  // namespace

CupertinoSegmentsItem::CupertinoSegmentsItem()
    : background_(std::make_unique<DecorationItem>()),
      thumb_(std::make_unique<DecorationItem>()),
      thumbX_(
          std::make_unique<AnimatedValue<double>>(0.0, [this](const double&) { placeMarks(); })) {
    background_->setParentItem(this);
    thumb_->setParentItem(this);
    // Each slide takes kThumbSlide with an OutCubic ease.
    thumbX_->animator().setDetails(
        ImplicitAnimationDetails{kThumbSlide, QEasingCurve(QEasingCurve::OutCubic)});
}

CupertinoSegmentsItem::~CupertinoSegmentsItem() = default;

void CupertinoSegmentsItem::setLook(const CupertinoSegmentsLook& look) {
    // Only padding, width mode and sliding change geometry. A color change needs only the redraw
    // below.
    const bool relayout = look.padding != look_.padding ||
                          look.proportionalWidth != look_.proportionalWidth ||
                          look.sliding != look_.sliding;
    look_ = look;
    if (relayout) {
        markNeedsLayout();
    }
    placeMarks();
}

void CupertinoSegmentsItem::setSelectedIndex(std::optional<int> index) {
    // A repeated index returns early, so rebuilding with the same "selectedIndex" does not restart
    // a running slide.
    if (index == selected_) {
        return;
    }
    const bool hadSelection = selected_.has_value();
    selected_ = index;
    if (selected_ && *selected_ >= 0 && *selected_ < int(cells_.size())) {
        const double x = cells_[size_t(*selected_)].x();
        // The first selection jumps the thumb into place; later ones slide from the old x. Before
        // the first layout cells_ is empty, so nothing moves here and performLayout places the
        // thumb instead.
        if (hadSelection) {
            thumbX_->setTarget(x);
        } else {
            thumbX_->jumpTo(x);
        }
    }
    placeMarks();
}

void CupertinoSegmentsItem::setOnChoose(std::function<void(int)> onChoose) {
    onChoose_ = std::move(onChoose);
    PointerCallbacks callbacks;
    if (onChoose_) {
        // The tap chooses the cell the press began in.
        callbacks.onTapDown = [this](QPointF local, QPointF) { tapIndex_ = indexAt(local); };
        callbacks.onPressChanged = [this](bool pressed, QPointF) {
            // A segment shows pressed only while the pointer is down and the press began inside a
            // cell.
            pressed_ = pressed && tapIndex_ >= 0 ? std::optional<int>(tapIndex_) : std::nullopt;
            placeMarks();
        };
        callbacks.onTap = [this] {
            // This reports the cell where the press began, not the one under the pointer when it
            // lifts.
            if (tapIndex_ >= 0 && onChoose_) {
                onChoose_(tapIndex_);
            }
        };
        callbacks.clickCursor = true;
    }
    // When onChoose_ is empty, an empty set of callbacks is passed.
    setPointerCallbacks(std::move(callbacks));
}

QRectF CupertinoSegmentsItem::cellRect(int index) const {
    // An index outside the last layout's cells gives an empty rect.
    return index >= 0 && index < int(cells_.size()) ? cells_[size_t(index)] : QRectF();
}

int CupertinoSegmentsItem::indexAt(QPointF point) const {
    for (size_t index = 0; index < cells_.size(); ++index) {
        const QRectF& cell = cells_[index];
        // Only x is tested, over the half-open range [left, right), so the shared edge of two
        // adjacent cells belongs to the right-hand cell.
        if (point.x() >= cell.left() && point.x() < cell.right()) {
            return int(index);
        }
    }
    return -1;
}

QMarginsF CupertinoSegmentsItem::cellPadding() const {
    return {kSegmentHorizontalPadding, 0, kSegmentHorizontalPadding, 0};
}

QSizeF CupertinoSegmentsItem::performLayout(const BoxConstraints& constraints) {
    const QMarginsF outer = toMargins(look_.padding);
    const QMarginsF inner = cellPadding();
    // Children are measured inside the padding with loosened constraints, so they may be smaller
    // than the box.
    const BoxConstraints childConstraints = constraints.deflate(outer).loosen();
    std::vector<QSizeF> sizes;
    double widest = 0;
    // Starting at kMinSegmentHeight keeps every cell at least that tall, even when all children
    // are shorter.
    double tallest = kMinSegmentHeight;
    for (LayoutBox* child : LayoutBox::children()) {
        // Each child gets an even share of the available width minus the horizontal cell padding,
        // floored at zero. For example, a maxWidth of 300 with three children gives 100 - 24 = 76.
        const QSizeF size = child->layout(BoxConstraints{
            0,
            std::max(0.0,
                     childConstraints.maxWidth / std::max<size_t>(1, LayoutBox::children().size()) -
                         inner.left() - inner.right()),
            0, childConstraints.maxHeight});
        sizes.push_back(size);
        widest = std::max(widest, size.width() + inner.left() + inner.right());
        tallest = std::max(tallest, size.height());
    }
    cells_.clear();
    double x = outer.left();
    for (const QSizeF& size : sizes) {
        // For example, with children 40 and 60 wide, proportional cells are 64 and 84 wide; equal
        // cells are both 84.
        const double width =
            look_.proportionalWidth ? size.width() + inner.left() + inner.right() : widest;
        cells_.push_back(QRectF(x, outer.top(), width, tallest));
        x += width;
    }
    // Equal cells share a wider box when the box is tight.
    const QSizeF natural(x + outer.right(), tallest + outer.top() + outer.bottom());
    const QSizeF size = constraints.constrain(natural);
    // Cells only grow, never shrink, and the half-pixel slack ignores rounding. For example,
    // padding 3+3 with cells 84+84 gives a natural width of 174. A minimum width of 254 gives
    // scale 248/168 ≈ 1.476, so each cell becomes 124 wide.
    if (!cells_.empty() && size.width() > natural.width() + 0.5) {
        const double scale = (size.width() - outer.left() - outer.right()) /
                             (natural.width() - outer.left() - outer.right());
        double left = outer.left();
        for (QRectF& cell : cells_) {
            cell = QRectF(left, cell.top(), cell.width() * scale, cell.height());
            left += cell.width();
        }
    }
    // Each child is centred in its cell at its measured size.
    for (size_t index = 0; index < sizes.size(); ++index) {
        const QRectF& cell = cells_[index];
        LayoutBox::children()[index]->setOffset(
            {cell.x() + (cell.width() - sizes[index].width()) / 2,
             cell.y() + (cell.height() - sizes[index].height()) / 2});
    }
    // A new layout moves the thumb with its cell, unless it is sliding there already.
    if (selected_ && *selected_ >= 0 && *selected_ < int(cells_.size())) {
        const double x = cells_[size_t(*selected_)].x();
        // On a first layout the animator is idle, so the thumb jumps into place rather than
        // sliding from 0.
        if (thumbX_->target() != x || !thumbX_->animator().isRunning()) {
            thumbX_->jumpTo(x);
        }
    }
    return size;
}

double CupertinoSegmentsItem::computeMinIntrinsicWidth(double height) const {
    // The minimum width equals the maximum, so the row is never measured narrower than its
    // content.
    return computeMaxIntrinsicWidth(height);
}

double CupertinoSegmentsItem::computeMaxIntrinsicWidth(double height) const {
    const QMarginsF inner = cellPadding();
    double widest = 0;
    double sum = 0;
    for (const LayoutBox* child : LayoutBox::children()) {
        const double width = child->maxIntrinsicWidth(height) + inner.left() + inner.right();
        widest = std::max(widest, width);
        sum += width;
    }
    const double cells =
        look_.proportionalWidth ? sum : widest * double(LayoutBox::children().size());
    // This matches performLayout's natural width: cell widths, by the same width mode, plus
    // horizontal padding.
    return cells + look_.padding.left + look_.padding.right;
}

double CupertinoSegmentsItem::computeMinIntrinsicHeight(double width) const {
    return computeMaxIntrinsicHeight(width);
}

double CupertinoSegmentsItem::computeMaxIntrinsicHeight(double width) const {
    double tallest = kMinSegmentHeight;
    for (const LayoutBox* child : LayoutBox::children()) {
        tallest = std::max(tallest, child->maxIntrinsicHeight(width));
    }
    // Heights follow performLayout: the tallest child or kMinSegmentHeight, plus the vertical
    // padding.
    return tallest + look_.padding.top + look_.padding.bottom;
}

void CupertinoSegmentsItem::applyGeometry() {
    PressableItem<LayoutBox>::applyGeometry();
    // The background is sized from width() and height(), so it is redrawn whenever the geometry
    // changes.
    placeMarks();
}

void CupertinoSegmentsItem::placeMarks() {
    const QRectF box(0, 0, width(), height());
    BoxDecoration track;
    track.color = look_.track;
    track.borderRadius = uniform(look_.sliding ? kTrackRadius : kBarRadius);
    if (!look_.sliding) {
        track.border = Border::all(BorderSide{look_.border});
    }
    background_->setDecoration(track);
    background_->setSize(box.size());
    // Keeps the track under the thumb whatever order the items were created in.
    background_->stackBefore(thumb_.get());

    const bool hasSelection = selected_ && *selected_ >= 0 && *selected_ < int(cells_.size());
    if (look_.sliding) {
        fills_.clear();
        // In sliding mode every plain-mode fill is destroyed, and the thumb is hidden without a
        // valid selection.
        thumb_->setVisible(hasSelection);
        if (hasSelection) {
            const QRectF cell = cells_[size_t(*selected_)];
            BoxDecoration thumb;
            thumb.color = look_.thumb;
            thumb.borderRadius = uniform(kThumbRadius);
            BoxShadow shadow;
            shadow.color = QColor(0, 0, 0, 30);
            shadow.offset = Offset{0, 3};
            shadow.blurRadius = 8;
            thumb.shadows = {shadow};
            thumb_->setDecoration(thumb);
            // x comes from the animated value, but y and size come from the chosen cell at once.
            // With proportional widths, the thumb takes its new width before it arrives.
            thumb_->setPosition({thumbX_->value(), cell.y()});
            thumb_->setSize(cell.size());
        }
        return;
    }
    thumb_->setVisible(false);
    // Fills are kept one per cell: extra ones are destroyed when cells go away, and missing ones
    // are created below, stacked just above the track.
    fills_.resize(cells_.size());
    for (size_t index = 0; index < cells_.size(); ++index) {
        std::unique_ptr<DecorationItem>& fill = fills_[index];
        if (!fill) {
            fill = std::make_unique<DecorationItem>();
            fill->setParentItem(this);
            fill->stackAfter(background_.get());
        }
        const bool chosen = hasSelection && int(index) == *selected_;
        // A chosen segment shows its chosen fill even while pressed.
        const bool pressed = pressed_ && int(index) == *pressed_ && !chosen;
        BoxDecoration decoration;
        decoration.color = chosen ? look_.thumb : pressed ? look_.pressed : QColor(Qt::transparent);
        const BorderSide divider{look_.border, 1.0};
        // Every cell except the first carries a divider of width 1 in the border color.
        if (index > 0) {
            decoration.border = Border{std::nullopt, std::nullopt, std::nullopt, divider};
        }
        const bool first = index == 0;
        const bool last = index + 1 == cells_.size();
        // Only the first and last cells get kBarRadius corners, at the ends of the bar; middle
        // cells keep square corners.
        decoration.borderRadius = BorderRadius{first ? kBarRadius : 0, last ? kBarRadius : 0,
                                               first ? kBarRadius : 0, last ? kBarRadius : 0};
        fill->setDecoration(decoration);
        fill->setPosition(cells_[index].topLeft());
        fill->setSize(cells_[index].size());
    }
}
