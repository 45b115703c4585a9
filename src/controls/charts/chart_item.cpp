/*
 * A Quick item that paints a ChartScene into a cached picture, draws the touched items on an
 * overlay above it, places child items at the centres the scene gives, and turns mouse and hover
 * input into chart touches. setScene, layout and resizes all feed one path: work out the room that
 * overhanging labels need, shrink the scene box by it, move the overlay onto that box and repaint.
 * A press starts as a tap, becomes a pan once it moves past the drag distance, or becomes a long
 * press after the platform's press-and-hold interval. Each touch asks the scene what lies under
 * the pointer and passes the result to onTouch_.
 */
#include "controls/charts/chart_item.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>
#include <cmath>

#include "controls/charts/chart_overlay_item.h"

namespace {

// The height (and width) of a chart offered an unbounded extent.
constexpr double kUnboundedExtent = 300.0;
// How far a label at an end of an axis keeps from the edge of the chart.
constexpr double kEdgeClearance = 2.0;

}  // namespace

ChartItem::ChartItem(QQuickItem* parent)
    : LayoutItem<LayoutBox>(parent), overlay_(std::make_unique<ChartOverlayItem>()) {
    setFlag(ItemHasContents);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // The overlay is a child item; z 1 draws it above the chart's own picture.
    overlay_->setParentItem(this);
    overlay_->setZ(1);
    longPress_.setSingleShot(true);
    longPress_.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    // The state check keeps a timer that fires late from turning a pan or a released press into a
    // long press.
    connect(&longPress_, &QTimer::timeout, this, [this] {
        if (press_ == Press::tap) {
            press_ = Press::longPress;
            touch(ChartTouchKind::longPressStart, pressAt_);
        }
    });
}

ChartItem::~ChartItem() = default;

int ChartItem::overlayPaintCount() const {
    return overlay_->paintCount();
}

void ChartItem::setScene(std::shared_ptr<const ChartScene> scene) {
    if (scene == scene_) {
        return;
    }
    scene_ = std::move(scene);
    // A new data set may have fewer items than the one touched.
    if (scene_ && !shown_.spots.empty()) {
        // Clearing the touch keeps the overlay from showing indices into the old data.
        shown_ = {};
    }
    // The label room is worked out before the children are placed, because placeChildren reads
    // labelRoom_ through sceneBox.
    overlay_->show(scene_, shown_);
    pictureChanged();
    updateLabelRoom(QSizeF(width(), height()));
    placeChildren();
}

QSizeF ChartItem::performLayout(const BoxConstraints& constraints) {
    // A bounded axis takes its full maximum, and an unbounded one takes 300 within the
    // constraints: an unbounded height with a maximum width of 400 gives 400 × 300.
    const QSizeF size(constraints.hasBoundedWidth() ? constraints.maxWidth
                                                    : constraints.constrainWidth(kUnboundedExtent),
                      constraints.hasBoundedHeight()
                          ? constraints.maxHeight
                          : constraints.constrainHeight(kUnboundedExtent));
    for (LayoutBox* child : LayoutBox::children()) {
        // Children are laid out first because updateLabelRoom reads their sizes.
        child->layout(BoxConstraints::loose(size));
    }
    updateLabelRoom(size);
    placeChildren(size);
    return size;
}

// The intrinsic height is 300 whatever the width.
double ChartItem::computeMinIntrinsicHeight(double) const {
    return kUnboundedExtent;
}

double ChartItem::computeMaxIntrinsicHeight(double) const {
    return kUnboundedExtent;
}

void ChartItem::placeChildren() {
    placeChildren(QSizeF(width(), height()));
}

QRectF ChartItem::sceneBox(QSizeF size) const {
    return QRectF(QPointF(), size).marginsRemoved(labelRoom_).normalized();
}

void ChartItem::updateLabelRoom(QSizeF size) {
    if (!scene_) {
        return;
    }
    std::vector<QSizeF> sizes;
    for (const LayoutBox* child : LayoutBox::children()) {
        sizes.push_back(child->size());
    }
    // Child sizes are passed in child order, the same order childCenters answers in.
    const QMarginsF overhang = scene_->labelOverhang(size, sizes);
    // A label that reaches past the edge keeps a little clear of it, so that the ink at its
    // far end is not cut; no side takes more than a quarter of the chart.
    const auto side = [](double reach, double extent) {
        // Whole pixels, so that the plot's edges stay on the pixel grid.
        return reach > 0
                   ? std::clamp(std::ceil(reach + kEdgeClearance), 0.0, std::floor(extent / 4))
                   : 0.0;
    };
    const QMarginsF room(side(overhang.left(), size.width()), side(overhang.top(), size.height()),
                         side(overhang.right(), size.width()),
                         side(overhang.bottom(), size.height()));
    // An unchanged room skips moving the overlay and repainting.
    if (room == labelRoom_) {
        return;
    }
    labelRoom_ = room;
    placeOverlay(size);
    pictureChanged();
}

void ChartItem::placeOverlay(QSizeF size) {
    const QRectF box = sceneBox(size);
    overlay_->setPosition(box.topLeft());
    overlay_->setSize(box.size());
}

void ChartItem::placeChildren(QSizeF size) {
    if (!scene_) {
        return;
    }
    const QRectF box = sceneBox(size);
    const std::vector<std::optional<QPointF>> centers = scene_->childCenters(box.size());
    const std::vector<LayoutBox*>& placed = LayoutBox::children();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        LayoutBox* child = placed[i];
        // A child with no centre, or beyond the list of centres, is hidden.
        const bool shown = i < centers.size() && centers[i].has_value();
        // Every node of a control tree is an item too.
        if (auto* item = dynamic_cast<QQuickItem*>(child)) {
            item->setVisible(shown);
        }
        if (shown) {
            const QSizeF childSize = child->size();
            // Centres are relative to the scene box, so the box origin is added and half the
            // child's size taken off: box at (8, 0), centre (100, 50), child 20 × 10 gives offset
            // (98, 45).
            child->setOffset(box.topLeft() + centers[i].value() -
                             QPointF(childSize.width() / 2, childSize.height() / 2));
        }
    }
}

void ChartItem::pictureChanged() {
    dirty_ = true;
    update();
}

QSGNode* ChartItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    // The picture is painted again only when marked dirty; otherwise the old node is reused.
    if (dirty_) {
        dirty_ = false;
        const QSizeF size(width(), height());
        const QRectF box = sceneBox(size);
        // Without a scene the picture gets an empty rectangle.
        picture_.paint(*this, scene_ ? QRectF(QPointF(), size) : QRectF(), [&](QPainter& painter) {
            painter.translate(box.topLeft());
            scene_->paint(painter, box.size());
        });
        ++paints_;
        return picture_.updateNode(*this, oldNode);
    }
    return oldNode ? oldNode : picture_.updateNode(*this, nullptr);
}

void ChartItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    LayoutItem<LayoutBox>::geometryChange(newGeometry, oldGeometry);
    // Only a change of size repaints; a move alone does not.
    if (newGeometry.size() != oldGeometry.size()) {
        placeOverlay(newGeometry.size());
        pictureChanged();
    }
}

void ChartItem::itemChange(ItemChange change, const ItemChangeData& value) {
    LayoutItem<LayoutBox>::itemChange(change, value);
    // A new pixel ratio or a new window needs the picture painted again at its resolution.
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) {
        pictureChanged();
    }
}

void ChartItem::touch(ChartTouchKind kind, QPointF position) {
    if (!scene_) {
        return;
    }
    const QRectF box = sceneBox(QSizeF(width(), height()));
    // The position is made relative to the scene box before the hit test.
    const ChartTouch touched = scene_->touchAt(position - box.topLeft(), box.size());
    // The overlay shows the hit only when the scene allows it and the kind keeps items up, but
    // onTouch_ always gets the full hit.
    const bool shows = scene_->showsTouches() && chartTouchShowsItems(kind);
    shown_ = shows ? touched : ChartTouch{};
    overlay_->show(scene_, shown_);
    if (onTouch_) {
        onTouch_(kind, position, touched);
    }
}

void ChartItem::hoverEnterEvent(QHoverEvent* event) {
    touch(ChartTouchKind::pointerEnter, event->position());
}

void ChartItem::hoverMoveEvent(QHoverEvent* event) {
    touch(ChartTouchKind::pointerHover, event->position());
}

void ChartItem::hoverLeaveEvent(QHoverEvent* event) {
    touch(ChartTouchKind::pointerExit, event->position());
}

void ChartItem::mousePressEvent(QMouseEvent* event) {
    press_ = Press::tap;
    pressAt_ = event->position();
    longPress_.start();
    touch(ChartTouchKind::tapDown, pressAt_);
}

void ChartItem::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    switch (press_) {
        case Press::tap:
            // Moves within the drag distance leave it a tap and send nothing.
            if ((at - pressAt_).manhattanLength() <
                QGuiApplication::styleHints()->startDragDistance()) {
                return;
            }
            longPress_.stop();
            press_ = Press::pan;
            touch(ChartTouchKind::panStart, at);
            break;
        case Press::pan:
            touch(ChartTouchKind::panUpdate, at);
            break;
        case Press::longPress:
            touch(ChartTouchKind::longPressMoveUpdate, at);
            break;
        case Press::none:
            break;
    }
}

void ChartItem::mouseReleaseEvent(QMouseEvent* event) {
    longPress_.stop();
    // press_ is reset before the touch is sent, and a release with no press sends nothing.
    const Press press = std::exchange(press_, Press::none);
    switch (press) {
        case Press::tap:
            touch(ChartTouchKind::tapUp, event->position());
            break;
        case Press::pan:
            touch(ChartTouchKind::panEnd, event->position());
            break;
        case Press::longPress:
            touch(ChartTouchKind::longPressEnd, event->position());
            break;
        case Press::none:
            break;
    }
}

void ChartItem::mouseUngrabEvent() {
    longPress_.stop();
    const Press press = std::exchange(press_, Press::none);
    // Only a tap or a pan reports a cancel, at the press position; an ungrabbed long press sends
    // no touch.
    if (press == Press::tap) {
        touch(ChartTouchKind::tapCancel, pressAt_);
    } else if (press == Press::pan) {
        touch(ChartTouchKind::panCancel, pressAt_);
    }
}
