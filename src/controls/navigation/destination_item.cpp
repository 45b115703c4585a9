/*
 * Builds one navigation destination: an icon (a glyph or a custom control, possibly inside a
 * badge), an optional label, an animated pill indicator, a focus ring and ink. setLook feeds the
 * child items, rebuilds the child list through placeChildren and retargets the indicator.
 * performLayout only sizes the box and the children. applyGeometry then places everything around
 * indicatorRect, the rectangle that the ring, the ink and the painted pill also use. statesChanged
 * recolors the icon and label on hover, focus and press, and keyPressEvent turns arrow keys along
 * the bar's axis into onStep_ calls.
 */
#include "controls/navigation/destination_item.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include "items/focus_ring_item.h"
#include "items/icon_item.h"
#include "items/ink_item.h"
#include "items/text/text_layout_item.h"
#include "painting/box_pieces.h"
#include "style/color_opacity.h"
#include "style/state_layer.h"

namespace {

// The iOS tab's gap between icon and label, and the corners of its focus ring.
constexpr double kTabLabelGap = 2;
constexpr double kTabRingRadius = 8;
// An extended rail's room after its label.
constexpr double kExtendedEndPadding = 16;

}  // namespace

// The indicator's change callback calls update(), so each animated value repaints the pill.
DestinationItem::DestinationItem()
    : icon_(std::make_unique<IconItem>()),
      label_(std::make_unique<TextLayoutItem>()),
      focusRing_(std::make_unique<FocusRingItem>()),
      indicator_(0.0, [this](const double&) { update(); }) {
    setFlag(ItemHasContents);
    focusRing_->setParentItem(this);
    // The ring starts hidden; placeRing shows it only while the item has keyboard focus.
    focusRing_->setVisible(false);
    // Before any look is set, the label is empty, so the glyph icon is the only child.
    placeChildren();
}

// Empties the child lists of this item and of its badge while the owned icon, label and badge
// still exist, before the members are destroyed.
DestinationItem::~DestinationItem() {
    setItemChildren(ItemNode::of(this), {});
    if (badge_) {
        setItemChildren(ItemNode::of(badge_.get()), {});
    }
}

void DestinationItem::setLook(const Look& look) {
    if (look == look_) {
        return;
    }
    // True until the first layout; below it decides between jumping and animating the indicator.
    const bool first = !hasLayout();
    look_ = look;
    icon_->setGlyph(look.icon);
    icon_->setIconSize(look.iconSize);
    TextStyle style = look.labelStyle;
    style.color = look.labelColor;
    label_->setText(look.label, style);
    const bool tab = look.form == Form::tab;
    // Tabs get empty ink colors, so they show no state layer. The other forms use the state-layer
    // color scaled to the pressed, hover, focus and pressed opacities.
    ink().setColors(
        tab ? InkItem::Colors{}
            : InkItem::Colors{scaledOpacity(look.stateLayer, StateLayerOpacity::pressed),
                              scaledOpacity(look.stateLayer, StateLayerOpacity::hover),
                              scaledOpacity(look.stateLayer, StateLayerOpacity::focus),
                              scaledOpacity(look.stateLayer, StateLayerOpacity::pressed)});
    // The badge layer is created on first need and then reused. When it is dropped, its children
    // are cleared first so the icon can become this item's child again.
    if (look.badge) {
        if (!badge_) {
            badge_ = std::make_unique<BadgeLayer>();
        }
        badge_->setLook(*look.badge);
    } else if (badge_) {
        setItemChildren(ItemNode::of(badge_.get()), {});
        badge_.reset();
    }
    placeChildren();
    // A destination that comes selected shows its indicator at once; later ones grow it in.
    if (first) {
        indicator_.jumpTo(look.selected ? 1.0 : 0.0);
    } else {
        indicator_.setTarget(look.selected ? 1.0 : 0.0);
    }
    // Recolors the icon and label from the new look's colors and places the ring.
    statesChanged();
    markNeedsLayout();
    update();
}

void DestinationItem::setIconNode(ItemNode node) {
    // The same node again changes nothing, so a rebuild that keeps the control does not cause a
    // layout.
    if (node == customIcon_) {
        return;
    }
    customIcon_ = node;
    placeChildren();
    markNeedsLayout();
}

void DestinationItem::setIndicatorAnimation(std::optional<ImplicitAnimationDetails> details) {
    indicator_.animator().setDetails(std::move(details));
}

// Returns the outermost icon child: the badge when there is one (it wraps the icon), else the
// custom control, else the glyph.
ItemNode DestinationItem::iconOrBadge() const {
    return badge_ ? ItemNode::of(badge_.get())
                  : (customIcon_ ? customIcon_ : ItemNode::of(icon_.get()));
}

void DestinationItem::placeChildren() {
    const ItemNode icon = customIcon_ ? customIcon_ : ItemNode::of(icon_.get());
    // The glyph item is hidden while a custom control replaces it.
    icon_->setVisible(!customIcon_);
    if (badge_) {
        // With a badge, the icon becomes the badge's child and the badge becomes this item's
        // child.
        setItemChildren(ItemNode::of(badge_.get()), {icon});
    }
    std::vector<ItemNode> children{iconOrBadge()};
    if (look_.showLabel && !look_.label.isEmpty()) {
        children.push_back(ItemNode::of(label_.get()));
    }
    setItemChildren(ItemNode::of(this), children);
    // The label is visible only if it was added. indicatorRect and performLayout read this flag to
    // decide whether to leave room for it.
    label_->setVisible(children.size() > 1);
    // The ring stays above everything the destination shows.
    focusRing_->stackAfter(children.back().item);
}

// Disabled wins over everything, so a disabled item that is hovered or focused keeps its resting
// colors.
bool DestinationItem::interacted() const {
    const WidgetStates now = states();
    return !now.contains(WidgetState::disabled) &&
           (now.contains(WidgetState::hovered) || now.contains(WidgetState::focused) ||
            now.contains(WidgetState::pressed));
}

QColor DestinationItem::currentIconColor() const {
    return interacted() ? look_.activeIconColor : look_.iconColor;
}

void DestinationItem::statesChanged() {
    icon_->setColor(currentIconColor());
    label_->setColor(interacted() ? look_.activeLabelColor : look_.labelColor);
    placeRing();
}

void DestinationItem::placeRing() {
    if (!hasKeyboardFocus()) {
        focusRing_->setVisible(false);
    } else if (look_.form == Form::tab) {
        focusRing_->inside(
            QRectF(QPointF(), LayoutBox::size()),
            BorderRadius{kTabRingRadius, kTabRingRadius, kTabRingRadius, kTabRingRadius},
            look_.focusRing);
    } else {
        focusRing_->surroundRound(indicatorRect(), look_.focusRing, FocusRingItem::lineWidth / 2);
    }
}

bool DestinationItem::showsFocusRing() const {
    return focusRing_->isVisible();
}

QRectF DestinationItem::indicatorRect() const {
    const QSizeF box = LayoutBox::size();
    const Look& l = look_;
    if (l.form == Form::tab) {
        // A tab centers the icon square and the label block together. For example, height 50, icon
        // 24 and label 12 give labelHeight 14 and top (50 − 24 − 14) / 2 = 6.
        const double labelHeight = label_->isVisible() ? kTabLabelGap + label_->LayoutBox::size().height() : 0;
        const double top = (box.height() - l.iconSize - labelHeight) / 2;
        return QRectF((box.width() - l.iconSize) / 2, top, l.iconSize, l.iconSize);
    }
    // The extended rail measures the indicator from the leading edge. In right-to-left with width
    // 300, start 12 and pill width 56, x = 300 − 12 − 56 = 232.
    if (l.form == Form::railExtended) {
        const double x = l.rightToLeft ? box.width() - l.indicatorStart - l.indicatorSize.width()
                                       : l.indicatorStart;
        return QRectF(QPointF(x, (box.height() - l.indicatorSize.height()) / 2), l.indicatorSize);
    }
    // A bar or rail centers the indicator and the label within the vertical padding. For example,
    // height 80, no padding, indicator 32 and label 16 give labelHeight 20 and top (80 − 32 − 20)
    // / 2 = 14.
    const double labelHeight = label_->isVisible() ? kLabelGap + label_->LayoutBox::size().height() : 0;
    const double top = l.padding.top + (box.height() - l.padding.top - l.padding.bottom -
                                        l.indicatorSize.height() - labelHeight) /
                                           2;
    return QRectF(QPointF((box.width() - l.indicatorSize.width()) / 2, top), l.indicatorSize);
}

// Min equals max, so the item never reports that it could shrink below its content.
double DestinationItem::computeMinIntrinsicWidth(double) const {
    return computeMaxIntrinsicWidth(0);
}

double DestinationItem::computeMaxIntrinsicWidth(double) const {
    switch (look_.form) {
        case Form::railExtended:
            return look_.extendedLabelStart + label_->maxIntrinsicWidth(kUnbounded) +
                   kExtendedEndPadding;
        case Form::tab:
            return std::max(look_.iconSize, label_->maxIntrinsicWidth(kUnbounded));
        default:
            // A bar or rail reports the indicator width plus the horizontal padding, whatever the
            // label's width. For example, 64 + 0 + 0 = 64.
            return look_.indicatorSize.width() + look_.padding.left + look_.padding.right;
    }
}

QSizeF DestinationItem::performLayout(const BoxConstraints& constraints) {
    // With unbounded width the item takes its intrinsic width; its height is always look_.height,
    // clamped by the constraints.
    const double width = constraints.hasBoundedWidth() ? constraints.maxWidth
                                                       : computeMaxIntrinsicWidth(look_.height);
    const QSizeF box = constraints.constrain({width, look_.height});
    const ItemNode outer = iconOrBadge();
    // Outside tabs, a glyph's box is IconItem::kDefaultSize, whatever look.iconSize says.
    const double iconBox = look_.form == Form::tab ? look_.iconSize : IconItem::kDefaultSize;
    // With both a custom control and a badge, the control inside the badge is laid out first. The
    // badge is then laid out with the same loose indicator-size constraints.
    if (customIcon_ && badge_) {
        customIcon_.node->layout(BoxConstraints::loose(look_.indicatorSize));
    }
    outer.node->layout(customIcon_ ? BoxConstraints::loose(look_.indicatorSize)
                                   : BoxConstraints::tight({iconBox, iconBox}));
    // The label gets the width less 8, or on an extended rail the width less its start and the end
    // padding. The room is never below 0.
    double labelRoom = std::max(0.0, box.width() - 8);
    if (look_.form == Form::railExtended) {
        labelRoom = std::max(0.0, box.width() - look_.extendedLabelStart - kExtendedEndPadding);
    }
    // A hidden label is not laid out and keeps its previous size.
    if (label_->isVisible()) {
        label_->layout(BoxConstraints{0, labelRoom, 0, box.height()});
    }
    // The children's places follow from the indicator's, once the box is set.
    return box;
}

void DestinationItem::applyGeometry() {
    // Placement starts only after the base class has run, because indicatorRect needs the final
    // size.
    ActivatableItem::applyGeometry();
    const QRectF pill = indicatorRect();
    const QSizeF box = LayoutBox::size();
    const ItemNode outer = iconOrBadge();
    const QSizeF icon = outer.node->size();
    // The icon child is centered on the indicator pill.
    outer.node->setOffset(
        QPointF(pill.center().x() - icon.width() / 2, pill.center().y() - icon.height() / 2));
    if (label_->isVisible()) {
        const QSizeF label = label_->LayoutBox::size();
        if (look_.form == Form::railExtended) {
            const double x = look_.rightToLeft
                                 ? box.width() - look_.extendedLabelStart - label.width()
                                 : look_.extendedLabelStart;
            label_->setOffset({x, (box.height() - label.height()) / 2});
        } else {
            const double gap = look_.form == Form::tab ? kTabLabelGap : kLabelGap;
            // The label is centered horizontally, a gap below the pill.
            label_->setOffset({(box.width() - label.width()) / 2, pill.bottom() + gap});
        }
    }
    // The ink covers the pill, and a radius of half the shorter side makes it a stadium or, when
    // square, a circle.
    ink().setPosition(pill.topLeft());
    ink().setSize(pill.size());
    ink().setRadius(std::min(pill.width(), pill.height()) / 2);
    // The ring is placed again because the pill may have moved.
    placeRing();
}

void DestinationItem::keyPressEvent(QKeyEvent* event) {
    // Rails step with Up and Down, while bars and tabs step with Left and Right. In right-to-left,
    // Left and Right swap, so +1 always follows reading order.
    const bool vertical = look_.form == Form::rail || look_.form == Form::railExtended;
    int step = 0;
    const int key = event->key();
    if (vertical) {
        step = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
    } else {
        const int forward = look_.rightToLeft ? Qt::Key_Left : Qt::Key_Right;
        const int back = look_.rightToLeft ? Qt::Key_Right : Qt::Key_Left;
        step = key == forward ? 1 : key == back ? -1 : 0;
    }
    // Only an unmodified arrow press with a handler is consumed. Everything else, such as Space,
    // Enter and Tab, goes to the base class.
    if (step != 0 && onStep_ && event->modifiers() == Qt::NoModifier) {
        event->accept();
        onStep_(step);
        return;
    }
    ActivatableItem::keyPressEvent(event);
}

QSGNode* DestinationItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const double progress = indicator_.value();
    // A transparent indicator or zero progress drops the node, so nothing is painted.
    if (look_.indicatorColor.alpha() == 0 || progress <= 0) {
        delete old;
        return nullptr;
    }
    QSGNode* node = old != nullptr ? old : new QSGNode;
    // The indicator grows out from its middle and fades in with it.
    const QRectF full = indicatorRect();
    // For example, a 64 × 32 indicator at progress 0.5 paints a 32-wide pill around the same
    // center with radius 16, at half the indicator's opacity.
    const double width = full.width() * progress;
    const QRectF pill(full.center().x() - width / 2, full.top(), width, full.height());
    const double radius = std::min(pill.width(), pill.height()) / 2;
    SolidBoxMesh mesh;
    mesh.outline = BoxOutline{pill, BorderRadius{radius, radius, radius, radius}};
    mesh.fill = scaledOpacity(look_.indicatorColor, progress);
    // Edges are feathered over one device pixel; without a window the ratio is taken as 1.
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    mesh.pixelsPerUnit = dpr;
    mesh.feather = 1.0 / dpr;
    setBoxPieceNodes(*node, mesh);
    return node;
}
