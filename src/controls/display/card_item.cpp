/*
 * Keeps a card's layers in step with its CardLook. There is a surface decoration below the content
 * from construction on, an optional foreground decoration above it, and an optional clip item that
 * the content is moved into. setLook creates or drops those layers and reparents the content.
 * placeLayers then sizes the layers to the area inside the padding, after every look change and
 * every layout.
 */
#include "controls/display/card_item.h"

#include "items/decoration_item.h"
#include "items/shape_clip_item.h"

namespace {

// Paint order inside the card: the surface, the content, then the outline in front.
constexpr double kSurfaceZ = -1;
constexpr double kForegroundZ = 1;

}  // namespace

CardItem::CardItem() : surface_(std::make_unique<DecorationItem>()) {
    surface_->setParentItem(this);
    surface_->setZ(kSurfaceZ);
}

CardItem::~CardItem() = default;

void CardItem::setLook(const CardLook& look) {
    // The decoration check lets the first call through even when the look equals the
    // default-constructed look_.
    if (look == look_ && surface_->decoration()) {
        return;
    }
    look_ = look;
    surface_->setDecoration(look.surface);
    if (look.foreground) {
        if (!foreground_) {
            foreground_ = std::make_unique<DecorationItem>();
            foreground_->setParentItem(this);
            foreground_->setZ(kForegroundZ);
        }
        foreground_->setDecoration(look.foreground);
    } else {
        foreground_.reset();
    }
    if (look.clip && !clip_) {
        clip_ = std::make_unique<ShapeClipItem>(this);
    }
    // Content moves between the card and its clip with the clip.
    QQuickItem* from = look.clip ? static_cast<QQuickItem*>(this) : clip_.get();
    QQuickItem* to = look.clip ? static_cast<QQuickItem*>(clip_.get()) : this;
    if (from != nullptr) {
        for (QQuickItem* child : from->childItems()) {
            if (child != surface_.get() && child != foreground_.get() && child != clip_.get()) {
                child->setParentItem(to);
            }
        }
    }
    // The clip is reset only after its children have been moved back to the card.
    if (!look.clip) {
        clip_.reset();
    }
    placeLayers();
}

QQuickItem* CardItem::contentParent() {
    return clip_ ? static_cast<QQuickItem*>(clip_.get()) : this;
}

QRectF CardItem::surfaceRect() const {
    return QRectF(QPointF(0, 0), LayoutBox::size()) - padding();
}

void CardItem::applyGeometry() {
    LayoutItem<PaddingBox>::applyGeometry();
    placeLayers();
}

void CardItem::placeLayers() {
    const QRectF area = surfaceRect();
    for (QQuickItem* layer :
         {static_cast<QQuickItem*>(surface_.get()), static_cast<QQuickItem*>(foreground_.get())}) {
        if (layer != nullptr) {
            layer->setPosition(area.topLeft());
            layer->setSize(area.size());
        }
    }
    if (clip_) {
        // The clip covers the whole item, margin included, while its outline follows the surface
        // shape inside the padding.
        clip_->setSize(QSizeF(width(), height()));
        clip_->setOutline(decorationOutline(look_.surface, area));
    }
}
