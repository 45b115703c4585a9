/*
 * Draws the indicator of a checkbox, radio or switch from child items: a body (box, ring or
 * track), a thumb, a check mark, a thumb icon and a thumb picture. One animated progress value
 * runs from 0 (off) to 1 (on). Each setter that changes something, each animation tick and each
 * size change calls place(), which hides the optional parts and lays out the current kind from the
 * look and progress. The first value jumps; later ones animate.
 */
#include "controls/toggles/toggle_indicator_item.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <algorithm>

#include "animation/implicit_animator.h"
#include "controls/toggles/check_mark_item.h"
#include "items/decoration_item.h"
#include "items/icon_item.h"

namespace {

// Material 3: an 18 box with corners of 2; a ring of 20 with a stroke of 2 and a dot of 10;
// a track of 52 by 32 whose thumb travels between centres 16 from its ends.
constexpr double kCheckboxBox = 18;
constexpr double kCheckboxCorner = 2;
constexpr double kCheckStroke = 2;
constexpr double kRadioRing = 20;
constexpr double kRadioStroke = 2;
constexpr double kRadioDot = 10;
constexpr double kTrackWidth = 52;
constexpr double kTrackHeight = 32;
constexpr double kThumbIconSize = 16;
constexpr double kThumbWithIcon = 24;

// iOS: a box of 14 with corners of 4, a radio of 14 with a dot of 6, a track of 51 by 31
// whose thumb sits 1.5 inside it and casts the system's soft shadow.
constexpr double kCupertinoBox = 14;
constexpr double kCupertinoCorner = 4;
constexpr double kCupertinoCheckStroke = 1.75;
constexpr double kCupertinoRadio = 14;
constexpr double kCupertinoRadioDot = 6;
constexpr double kCupertinoTrackWidth = 51;
constexpr double kCupertinoTrackHeight = 31;
constexpr double kCupertinoThumbInset = 1.5;

// Fully transparent fills and outlines, and outlines of zero width, are left out, so shown() can
// tell an empty decoration from a drawn one.
BoxDecoration filledBox(const QColor& fill, const QColor& outline, double outlineWidth) {
    BoxDecoration box;
    if (fill.alpha() > 0) {
        box.color = fill;
    }
    if (outlineWidth > 0 && outline.alpha() > 0) {
        box.border = Border::all(BorderSide{outline, outlineWidth});
    }
    return box;
}

BoxDecoration circle(const QColor& fill, const QColor& outline = Qt::transparent,
                     double outlineWidth = 0) {
    BoxDecoration dot = filledBox(fill, outline, outlineWidth);
    dot.shape = BoxShape::circle;
    return dot;
}

// None when there is no fill, border or shadow, so the item draws nothing rather than an empty
// box.
std::optional<BoxDecoration> shown(const BoxDecoration& decoration) {
    const bool visible = decoration.color || decoration.border || !decoration.shadows.empty();
    return visible ? std::optional<BoxDecoration>(decoration) : std::nullopt;
}

std::vector<BoxShadow> cupertinoThumbShadows() {
    return {BoxShadow{QColor(0, 0, 0, 38), Offset{0, 3}, 8, 0},
            BoxShadow{QColor(0, 0, 0, 10), Offset{0, 3}, 1, 0}};
}

// Both on and the unset third state map to 1, and off maps to 0, so moving between on and unset
// does not animate.
double target(std::optional<bool> value) {
    return value.value_or(true) ? 1.0 : 0.0;
}

}  // namespace

// A picture on the switch's thumb, cut to its circle and covering it.
class ThumbPictureItem final : public QQuickPaintedItem {
public:
    // Cache keys are compared, so setting the same image again does not repaint.
    void setPicture(const QImage& picture) {
        if (picture.cacheKey() == picture_.cacheKey()) {
            return;
        }
        picture_ = picture;
        update();
    }
    bool hasPicture() const { return !picture_.isNull(); }
    void paint(QPainter* painter) override {
        if (picture_.isNull()) {
            return;
        }
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath circle;
        circle.addEllipse(QRectF(0, 0, width(), height()));
        painter->setClipPath(circle);
        // The picture is scaled to cover the whole circle with its aspect ratio kept, then
        // centered, so the clip cuts the overflow evenly. Example: a 200 by 100 picture on a 24
        // thumb covers 48 by 24 and is placed at x -12.
        const QSizeF covered =
            QSizeF(picture_.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
        painter->drawImage(
            QRectF(QPointF((width() - covered.width()) / 2, (height() - covered.height()) / 2),
                   covered),
            picture_);
    }

private:
    QImage picture_;
};

// The progress starts at 0 and calls place() on every change. Children are added in this order,
// which sets their stacking: the picture above the thumb, and the check mark and icon above both.
ToggleIndicatorItem::ToggleIndicatorItem(AnimationClock* clock)
    : body_(std::make_unique<DecorationItem>()),
      thumb_(std::make_unique<DecorationItem>()),
      check_(std::make_unique<CheckMarkItem>()),
      mark_(std::make_unique<IconItem>()),
      thumbImage_(std::make_unique<ThumbPictureItem>()),
      progress_(std::make_unique<AnimatedValue<double>>(
          0.0, [this](const double&) { place(); }, AnimatedValue<double>::Lerp{}, clock)) {
    body_->setParentItem(this);
    thumb_->setParentItem(this);
    thumbImage_->setParentItem(this);
    check_->setParentItem(this);
    mark_->setParentItem(this);
    progress_->animator().setDetails(ImplicitAnimationDetails{
        std::chrono::milliseconds(kToggleMs), QEasingCurve(QEasingCurve::OutCubic)});
}

ToggleIndicatorItem::~ToggleIndicatorItem() = default;

void ToggleIndicatorItem::setKind(ToggleKind kind) {
    if (kind == kind_) {
        return;
    }
    kind_ = kind;
    place();
}

void ToggleIndicatorItem::setLook(const ToggleLook& look) {
    if (look == look_) {
        return;
    }
    look_ = look;
    place();
}

void ToggleIndicatorItem::setValue(std::optional<bool> value) {
    // valueShown_ records that a value was given once; before that, even an equal value passes so
    // the first one gets applied.
    if (valueShown_ && value == value_) {
        return;
    }
    const bool first = !valueShown_;
    // The dash of the third state replaces the check mark without moving anything.
    const bool sameSide = valueShown_ && target(value) == target(value_);
    value_ = value;
    valueShown_ = true;
    // The first value jumps without animation, so a control does not animate from off when first
    // shown.
    if (first) {
        progress_->jumpTo(target(value));
    } else if (!sameSide) {
        progress_->setTarget(target(value));
    }
    place();
}

void ToggleIndicatorItem::setShape(std::optional<OutlinedBorder> shape) {
    if (shape == shape_) {
        return;
    }
    shape_ = std::move(shape);
    place();
}

void ToggleIndicatorItem::setCheckmarkStyle(bool checkmark) {
    if (checkmark == checkmarkStyle_) {
        return;
    }
    checkmarkStyle_ = checkmark;
    place();
}

// hasThumbImage_ is set before place() runs, so the Material thumb is already sized for the
// picture.
void ToggleIndicatorItem::setThumbImage(const QImage& image) {
    hasThumbImage_ = !image.isNull();
    thumbImage_->setPicture(image);
    place();
}

double ToggleIndicatorItem::progress() const {
    return progress_->value();
}

QPointF ToggleIndicatorItem::thumbCenter() const {
    return thumbCenter_;
}

void ToggleIndicatorItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only a size change needs a new layout, since every part is placed relative to the item's
    // centre.
    if (newGeometry.size() != oldGeometry.size()) {
        place();
    }
}

// Parts that only some kinds use are hidden first, and each kind's layout turns back on what it
// needs.
void ToggleIndicatorItem::place() {
    const double progress = progress_->value();
    thumbImage_->setVisible(false);
    check_->setVisible(false);
    mark_->setVisible(false);
    switch (kind_) {
        case ToggleKind::checkbox:
        case ToggleKind::cupertinoCheckbox:
            placeCheckbox(progress);
            break;
        case ToggleKind::radio:
        case ToggleKind::cupertinoRadio:
            placeRadio(progress);
            break;
        case ToggleKind::switch_:
        case ToggleKind::cupertinoSwitch:
            placeSwitch(progress);
            break;
    }
}

void ToggleIndicatorItem::placeCheckbox(double progress) {
    const bool cupertino = kind_ == ToggleKind::cupertinoCheckbox;
    const double side = cupertino ? kCupertinoBox : kCheckboxBox;
    const QPointF center(width() / 2, height() / 2);
    BoxDecoration box = filledBox(look_.container, look_.outline, look_.outlineWidth);
    // A circle or stadium shape makes the box round. Any other given shape supplies its radius,
    // and without a shape the kind's default corner is used.
    if (shape_ &&
        (shape_->kind == OutlinedShapeKind::circle || shape_->kind == OutlinedShapeKind::stadium)) {
        box.shape = BoxShape::circle;
    } else {
        const double corner = cupertino ? kCupertinoCorner : kCheckboxCorner;
        box.borderRadius = shape_ ? shape_->radius : BorderRadius{corner, corner, corner, corner};
    }
    body_->setDecoration(shown(box));
    body_->setPosition(center - QPointF(side / 2, side / 2));
    body_->setSize({side, side});
    thumb_->setDecoration(std::nullopt);
    // The mark is drawn in as the value turns on.
    check_->setVisible(true);
    check_->setPosition(body_->position());
    check_->setSize({side, side});
    // An unset value draws the third-state mark; progress sets how far the mark is drawn in.
    check_->setMark(!value_.has_value(), look_.foreground,
                    cupertino ? kCupertinoCheckStroke : kCheckStroke, progress);
}

void ToggleIndicatorItem::placeRadio(double progress) {
    const QPointF center(width() / 2, height() / 2);
    const bool cupertino = kind_ == ToggleKind::cupertinoRadio;
    if (cupertino && checkmarkStyle_) {
        // The check mark form: nothing but a mark in the active color while selected.
        body_->setDecoration(std::nullopt);
        thumb_->setDecoration(std::nullopt);
        // The mark's box is 4 larger than the iOS radio, 18 in all.
        const double side = kCupertinoRadio + 4;
        check_->setVisible(true);
        check_->setPosition(center - QPointF(side / 2, side / 2));
        check_->setSize({side, side});
        check_->setMark(false, look_.container, kCupertinoCheckStroke, progress);
        return;
    }
    const double ring = cupertino ? kCupertinoRadio : kRadioRing;
    // The dot grows with progress: at 0.5 a Material dot is 5 across, and at 0 it is hidden.
    const double dot = (cupertino ? kCupertinoRadioDot : kRadioDot) * progress;
    if (cupertino) {
        body_->setDecoration(shown(circle(look_.container, look_.outline, look_.outlineWidth)));
        thumb_->setDecoration(shown(circle(look_.foreground)));
    } else {
        // The Material radio draws ring and dot in the container color, the ring as a stroke of 2.
        // The iOS one fills its ring with the container color and outline, and its dot with the
        // foreground, each omitted when not visible.
        body_->setDecoration(circle(Qt::transparent, look_.container, kRadioStroke));
        thumb_->setDecoration(circle(look_.container));
    }
    body_->setPosition(center - QPointF(ring / 2, ring / 2));
    body_->setSize({ring, ring});
    thumb_->setPosition(center - QPointF(dot / 2, dot / 2));
    thumb_->setSize({dot, dot});
    thumb_->setVisible(dot > 0);
}

void ToggleIndicatorItem::placeSwitch(double progress) {
    const bool cupertino = kind_ == ToggleKind::cupertinoSwitch;
    const QSizeF track = cupertino ? QSizeF(kCupertinoTrackWidth, kCupertinoTrackHeight)
                                   : QSizeF(kTrackWidth, kTrackHeight);
    // The track is centered in the item whatever size the item has.
    const QPointF origin((width() - track.width()) / 2, (height() - track.height()) / 2);
    BoxDecoration trackBox = filledBox(look_.container, look_.outline, look_.outlineWidth);
    const double radius = track.height() / 2;
    trackBox.borderRadius = BorderRadius{radius, radius, radius, radius};
    body_->setDecoration(shown(trackBox));
    body_->setPosition(origin);
    body_->setSize(track);

    const bool withIcon = look_.thumbIcon.has_value() || hasThumbImage_;
    // A Material thumb carrying an icon or picture grows to at least 24.
    double diameter = look_.thumbDiameter;
    if (!cupertino && withIcon) {
        diameter = std::max(diameter, kThumbWithIcon);
    }
    // The thumb's centre travels between the two ends' centres, a track height apart.
    const double inset = cupertino ? kCupertinoThumbInset + look_.thumbDiameter / 2 : radius;
    // Example: a Material track of 52 by 32 has a radius of 16, so the centre moves from origin.x
    // + 16 at 0 to origin.x + 36 at 1. An iOS thumb of 28 gives an inset of 1.5 + 14 = 15.5 and
    // the same travel of 20.
    const double x = origin.x() + inset + (track.width() - 2 * inset) * progress;
    thumbCenter_ = QPointF(x, height() / 2);
    BoxDecoration thumb = circle(look_.foreground);
    if (cupertino) {
        thumb.shadows = cupertinoThumbShadows();
    }
    thumb_->setDecoration(shown(thumb));
    thumb_->setVisible(true);
    thumb_->setPosition(thumbCenter_ - QPointF(diameter / 2, diameter / 2));
    thumb_->setSize({diameter, diameter});
    // The picture takes the thumb's exact box, so it is clipped to the same circle.
    if (hasThumbImage_) {
        thumbImage_->setVisible(true);
        thumbImage_->setPosition(thumb_->position());
        thumbImage_->setSize(thumb_->size());
    }
    // The icon is laid out at a fixed 16, centered on the thumb in the look's icon color and
    // stacked above any picture.
    mark_->setVisible(look_.thumbIcon.has_value());
    if (look_.thumbIcon) {
        mark_->setGlyph(look_.thumbIcon);
        mark_->setColor(look_.icon);
        mark_->setIconSize(kThumbIconSize);
        mark_->setSize({kThumbIconSize, kThumbIconSize});
        mark_->setScale(1);
        mark_->setPosition(thumbCenter_ - QPointF(kThumbIconSize / 2, kThumbIconSize / 2));
    }
}
