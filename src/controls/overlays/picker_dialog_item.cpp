/*
 * Draws a picker dialog as one cached picture and routes input to its targets. changed rebuilds
 * targets_ from the subclass's contentTargets and appends the confirm and Cancel buttons.
 * updatePaintNode repaints only when dirty_ is set, and every change here sets it: hover, press,
 * focus or geometry. A pointer press goes either to the subclass as a drag or to a target by key,
 * and a release activates that target only if it is still under the pointer. Keys reach the
 * subclass first, then Enter confirms; finish checks a typed value before handing the answer to
 * onFinished_.
 */
#include "controls/overlays/picker_dialog_item.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include "items/decoration_item.h"
#include "items/text/text_format.h"
#include "style/color_opacity.h"
#include "style/icons.h"

namespace {

constexpr double kButtonHeight = 40;
constexpr double kButtonPadding = 12;
constexpr double kButtonSpacing = 8;
constexpr double kActionsEnd = 12;
constexpr double kActionsBottom = 8;
constexpr double kHoverOpacity = 0.08;
constexpr double kPressOpacity = 0.12;
constexpr double kFocusRingWidth = 2;
constexpr int kIconSize = 24;

}  // namespace

// The background decoration is a child drawn under the picture (z -1). The item takes focus at
// creation and from Tab, without being a focus scope.
PickerDialogItem::PickerDialogItem() : background_(std::make_unique<DecorationItem>()) {
    background_->setParentItem(this);
    background_->setZ(-1);
    setFlag(ItemHasContents);
    setFlag(ItemIsFocusScope, false);
    setActiveFocusOnTab(true);
    setFocus(true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
}

PickerDialogItem::~PickerDialogItem() = default;

void PickerDialogItem::setLook(const PickerDialogLook& look) {
    look_ = look;
    background_->setDecoration(look.surface);
    changed();
}

void PickerDialogItem::setButtonTexts(const QString& cancel, const QString& confirm) {
    cancelText_ = cancel;
    confirmText_ = confirm;
    changed();
}

void PickerDialogItem::changed() {
    targets_ = contentTargets();
    const QFontMetricsF metrics(fontForStyle(look_.buttonLabel, {}));
    const double top = buttonRowTop();
    // Buttons are laid from the end edge towards the start, 12 in from the end.
    double end = dialogSize().width() - kActionsEnd;
    const QColor layer = look_.primary;
    const auto addButton = [&](const QString& key, const QString& text, bool confirmed) {
        // Each button is at least 48 wide: a 30-wide label gives 30 + 24 = 54. In a 328-wide
        // dialog, OK then spans 262 to 316 and Cancel ends at 254.
        const double width = std::max(48.0, metrics.horizontalAdvance(text) + 2 * kButtonPadding);
        targets_.push_back({key, QRectF(end - width, top, width, kButtonHeight), kButtonHeight / 2,
                            layer, [this, confirmed] { finish(confirmed); }});
        end -= width + kButtonSpacing;
    };
    // The confirming button at the end, Cancel before it.
    addButton(QStringLiteral("confirm"), confirmText_, true);
    addButton(QStringLiteral("cancel"), cancelText_, false);
    dirty_ = true;
    update();
}

void PickerDialogItem::startEntry(PickerEntry entry) {
    entry_ = entry;
    // Only the two typed modes start on typing; the two others start on the picker.
    typing_ = entry == PickerEntry::input || entry == PickerEntry::inputOnly;
    markNeedsLayout();
}

void PickerDialogItem::switchEntry() {
    typing_ = !typing_;
    // The subclass switches its content before layout and the targets are rebuilt, so the owner
    // hears of the switch only after the dialog shows the new mode.
    entrySwitched(typing_);
    markNeedsLayout();
    changed();
    if (onEntrySwitched_) {
        onEntrySwitched_(typing_);
    }
}

void PickerDialogItem::finish(bool confirmed) {
    // A confirm while typing parses the typed value first. If that fails, the dialog stays open
    // and only repaints, so the subclass's message can show.
    if (confirmed && typing_ && !readTyped()) {
        changed();
        return;
    }
    if (onFinished_) {
        // The report may close the dialog and rebuild its owner: run it on a copy.
        const auto onFinished = onFinished_;
        onFinished(confirmed);
    }
}

double PickerDialogItem::buttonRowTop() const {
    // The row sits 8 above the bottom edge: in a 512-high dialog its top is 512 - 8 - 40 = 464.
    return dialogSize().height() - kActionsBottom - kButtonHeight;
}

QRectF PickerDialogItem::targetRect(const QString& key) const {
    for (const PickerTarget& target : targets_) {
        if (target.key == key) {
            return target.rect;
        }
    }
    return {};
}

const PickerTarget* PickerDialogItem::targetAt(QPointF at) const {
    // The last one wins: the buttons lie over the picker.
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        if (it->rect.contains(at)) {
            return &*it;
        }
    }
    return nullptr;
}

QSizeF PickerDialogItem::performLayout(const BoxConstraints& constraints) {
    // The dialog's own size, clamped to the constraints.
    return constraints.constrain(dialogSize());
}

void PickerDialogItem::applyGeometry() {
    LayoutItem<LayoutBox>::applyGeometry();
    background_->setSize(LayoutBox::size());
    // The picture is sized to the item, so a new geometry needs a repaint.
    dirty_ = true;
    update();
}

void PickerDialogItem::drawText(QPainter& painter, const QRectF& rect, const QString& text,
                                const TextStyle& style, Qt::Alignment alignment) {
    painter.setFont(fontForStyle(style, {}));
    // A style without a color draws in black.
    painter.setPen(style.color.value_or(QColor(Qt::black)));
    painter.drawText(rect, int(alignment), text);
}

void PickerDialogItem::drawIcon(QPainter& painter, const QRectF& rect, const QString& name,
                                const QColor& color) {
    const std::optional<IconGlyph> glyph = parseIcon(name);
    // An icon name parseIcon cannot read draws nothing.
    if (!glyph) {
        return;
    }
    QFont font(iconFontFamily(glyph->font));
    font.setPixelSize(kIconSize);
    painter.setFont(font);
    painter.setPen(color);
    const char32_t codePoint = glyph->codePoint;
    // The glyph's single code point, drawn at 24 pixels in its icon font.
    painter.drawText(rect, Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
}

void PickerDialogItem::fillRound(QPainter& painter, const QRectF& rect, double radius,
                                 const QColor& color) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, color);
}

void PickerDialogItem::paintAll(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    // Content is painted first, then each target's state layer and ring, then the button labels on
    // top.
    paintContent(painter);
    for (const PickerTarget& target : targets_) {
        const bool pressed = target.key == pressed_;
        if (pressed || target.key == hovered_) {
            // Hover lays 8 % of the target's state-layer color, a press 12 %. A press wins over
            // hover on the same target.
            fillRound(painter, target.rect, target.radius,
                      scaledOpacity(target.stateLayer, pressed ? kPressOpacity : kHoverOpacity));
        }
        // The ring shows only when focus came from the keyboard and the item still has active
        // focus.
        if (keyboardFocus_ && hasActiveFocus() && target.key == focusedKey_) {
            QPainterPath ring;
            // The 2-wide stroke is centred on a box grown by 1 on each side, so its inner edge
            // meets the target's edge. The radius grows by 1 to match.
            const QRectF box = target.rect.adjusted(-kFocusRingWidth / 2, -kFocusRingWidth / 2,
                                                    kFocusRingWidth / 2, kFocusRingWidth / 2);
            const double radius = target.radius + kFocusRingWidth / 2;
            ring.addRoundedRect(box, radius, radius);
            painter.strokePath(ring, QPen(look_.focusRing, kFocusRingWidth));
        }
    }
    TextStyle label = look_.buttonLabel;
    // Labels are drawn last so no state layer covers them.
    for (const PickerTarget& target : targets_) {
        if (target.key == QStringLiteral("confirm")) {
            drawText(painter, target.rect, confirmText_, label);
        } else if (target.key == QStringLiteral("cancel")) {
            drawText(painter, target.rect, cancelText_, label);
        }
    }
}

QSGNode* PickerDialogItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    // Repaints only when dirty_ is set. Otherwise the old node is kept, or a node is made from the
    // last picture when there is none.
    if (dirty_) {
        dirty_ = false;
        picture_.paint(*this, QRectF(QPointF(), QSizeF(width(), height())),
                       [this](QPainter& painter) { paintAll(painter); });
        return picture_.updateNode(*this, oldNode);
    }
    return oldNode ? oldNode : picture_.updateNode(*this, nullptr);
}

void PickerDialogItem::hoverMoveEvent(QHoverEvent* event) {
    const PickerTarget* target = targetAt(event->position());
    const QString key = target != nullptr ? target->key : QString();
    // The cursor and the picture change only when the hovered target changes.
    if (key != hovered_) {
        hovered_ = key;
        setCursor(target != nullptr ? Qt::PointingHandCursor : Qt::ArrowCursor);
        dirty_ = true;
        update();
    }
}

void PickerDialogItem::hoverLeaveEvent(QHoverEvent*) {
    if (!hovered_.isEmpty()) {
        hovered_.clear();
        dirty_ = true;
        update();
    }
}

void PickerDialogItem::mousePressEvent(QMouseEvent* event) {
    // Presses anywhere on the surface stay on it: they do not reach the scrim.
    event->accept();
    // A mouse press takes focus but hides the ring, which is only for the keyboard.
    forceActiveFocus(Qt::MouseFocusReason);
    keyboardFocus_ = false;
    // A press the subclass takes becomes a drag, and no target is marked pressed.
    if (pickerPress(event->position())) {
        dragging_ = true;
        changed();
        return;
    }
    const PickerTarget* target = targetAt(event->position());
    pressed_ = target != nullptr ? target->key : QString();
    dirty_ = true;
    update();
}

void PickerDialogItem::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        pickerDrag(event->position(), false);
        changed();
    }
}

void PickerDialogItem::mouseReleaseEvent(QMouseEvent* event) {
    // A drag ends at the release point, and that release activates no target.
    if (std::exchange(dragging_, false)) {
        pickerDrag(event->position(), true);
        changed();
        return;
    }
    const PickerTarget* target = targetAt(event->position());
    const QString pressed = std::exchange(pressed_, QString());
    dirty_ = true;
    update();
    // Activates only when the release lands on the target pressed. The callback is copied first,
    // since running it may rebuild targets_.
    if (target != nullptr && target->key == pressed && target->activate) {
        const auto activate = target->activate;
        activate();
    }
}

// Losing the grab drops the drag and the press without activating anything.
void PickerDialogItem::mouseUngrabEvent() {
    dragging_ = false;
    pressed_.clear();
    dirty_ = true;
    update();
}

void PickerDialogItem::wheelEvent(QWheelEvent* event) {
    // A standard wheel notch of 120 is one step, so a delta of 240 gives 2. A turn the picker does
    // not take is ignored and passes on.
    const double steps = event->angleDelta().y() / 120.0;
    if (!pickerWheel(event->position(), steps)) {
        event->ignore();
    }
}

void PickerDialogItem::keyPressEvent(QKeyEvent* event) {
    // Any key press turns the focus ring on.
    keyboardFocus_ = true;
    if (pickerKey(event)) {
        changed();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        finish(true);
        return;
    }
    // Keys neither the picker nor Enter handled are ignored, so they propagate.
    event->ignore();
}

void PickerDialogItem::focusInEvent(QFocusEvent* event) {
    LayoutItem<LayoutBox>::focusInEvent(event);
    // Focus gained from the mouse or a popup keeps the ring hidden; Tab and other reasons show it.
    keyboardFocus_ =
        event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason;
    dirty_ = true;
    update();
}

void PickerDialogItem::focusOutEvent(QFocusEvent* event) {
    LayoutItem<LayoutBox>::focusOutEvent(event);
    dirty_ = true;
    update();
}
