/*
 * Lays out and draws the box around a text field's editor. It places the optional icon, prefix and
 * suffix parts, the hint, the label and the helper and counter texts, and clips the editor to its
 * visible lines. setEditor and setParts supply the pieces, and setLook supplies the look.
 * performLayout computes `box_` and `editorArea_`, which placeEditor, placeLabel and updateBorder
 * then use to position the viewport, the animated floating label with its notch, and the border or
 * underline. editorChanged lets the editor trigger a relayout or just a rescroll as its content
 * changes.
 */
#include "controls/input/input_decorator_item.h"

#include <algorithm>

#include "animation/implicit_animator.h"
#include "controls/input/text_editor.h"
#include "items/decoration_item.h"
#include "items/filled_item.h"

namespace {

// An empty part measures as zero, so the width arithmetic in performLayout works whether or not
// the part exists. Width is capped, with no floor below zero, and height is unbounded.
QSizeF layoutPart(const ItemNode& part, double maxWidth) {
    if (!part) {
        return {};
    }
    return part.node->layout(BoxConstraints::loose({std::max(0.0, maxWidth), kUnbounded}));
}

// Text and icon leaves do not follow their node on their own: the decorator places both.
void placePart(const ItemNode& part, QPointF at) {
    if (!part) {
        return;
    }
    part.node->setOffset(at);
    part.item->setPosition(at);
    part.item->setSize(part.node->size());
}

}  // namespace

// The viewport clips the editor so that only its visible lines show.
InputDecoratorItem::InputDecoratorItem() : viewport_(std::make_unique<QQuickItem>()) {
    viewport_->setParentItem(this);
    viewport_->setClip(true);
    // The animated value starts at 0, the resting label. Each animation step stores the progress
    // and moves the label, so the label tracks the animation without a relayout.
    labelFloat_ = std::make_unique<AnimatedValue<double>>(0.0, [this](const double& progress) {
        labelProgress_ = progress;
        placeLabel();
    });
    labelFloat_->animator().setDetails(ImplicitAnimationDetails{
        std::chrono::milliseconds(kLabelFloatMs), QEasingCurve(QEasingCurve::OutCubic)});
}

InputDecoratorItem::~InputDecoratorItem() {
    // The editor's item belongs to the TextEditor. It is unparented here, only if it still sits in
    // the viewport, before the viewport is destroyed with this item.
    if (editor_ != nullptr && editor_->item()->parentItem() == viewport_.get()) {
        editor_->item()->setParentItem(nullptr);
    }
}

void InputDecoratorItem::setEditor(TextEditor* editor) {
    editor_ = editor;
    // `editor` must not be null. The second check catches a TextEditor that has replaced its item
    // (single-line to multi-line): the new item takes the old parent, so only the pointer differs.
    if (editor_->item()->parentItem() != viewport_.get() || editor_->item() != editorItem_) {
        editorItem_ = editor_->item();
        editor_->item()->setParentItem(viewport_.get());
        markNeedsLayout();
    }
}

void InputDecoratorItem::setParts(const DecoratorParts& parts) {
    // Helper and counter last, label above the editor's row.
    std::vector<ItemNode> nodes;
    for (const ItemNode& part :
         {parts.icon, parts.prefixIcon, parts.prefix, parts.suffix, parts.suffixIcon, parts.hint,
          parts.label, parts.helper, parts.counter}) {
        // Empty parts are left out, and the order of the remaining ones sets their stacking among
        // the children.
        if (part) {
            nodes.push_back(part);
        }
    }
    setItemChildren(ItemNode::of(this), nodes);
    parts_ = parts;
    markNeedsLayout();
}

void InputDecoratorItem::setLook(const DecoratorLook& look) {
    const bool changed = !(look == look_);
    look_ = look;
    // A non-floating label targets 1, but placeLabel ignores the progress in that case.
    const bool floated = !look.floatingLabel || look.labelFloated;
    labelFloat_->setTarget(floated ? 1.0 : 0.0);
    // Only a changed look relayouts. The border and label are redrawn every time because the label
    // may be mid-animation.
    if (changed) {
        markNeedsLayout();
    }
    updateBorder();
    placeLabel();
}

void InputDecoratorItem::editorChanged() {
    if (editor_ == nullptr) {
        return;
    }
    // A change in height needs the whole box laid out again. Otherwise only the scroll and caret
    // visibility need updating.
    if (editorHeight() != editorArea_.height()) {
        markNeedsLayout();
        return;
    }
    placeEditor();
}

double InputDecoratorItem::editorHeight() const {
    const double line = editor_->lineHeight();
    const EditorSettings& settings = editor_->settings();
    // A single-line editor is at least one line tall.
    if (!settings.multiline) {
        return std::max(line, editor_->contentHeight());
    }
    const double lowest = settings.minLines * line;
    // Taking the larger value keeps std::clamp's bounds ordered when maxLines is below minLines.
    // For example, with a 20-pixel line, minLines 2 and maxLines 4, content 30 gives 40, content
    // 100 gives 80, and content 60 stays 60.
    const double highest =
        settings.maxLines ? std::max(lowest, *settings.maxLines * line) : kUnbounded;
    return std::clamp(editor_->contentHeight(), lowest, highest);
}

QSizeF InputDecoratorItem::performLayout(const BoxConstraints& constraints) {
    // An unbounded offer makes the field 300 wide, as far as the constraints allow.
    const double totalWidth = constraints.hasBoundedWidth()
                                  ? constraints.maxWidth
                                  : constraints.constrainWidth(kUnboundedWidth);
    // Outside the box: the icon.
    const QSizeF icon = layoutPart(parts_.icon, totalWidth);
    const double boxX = parts_.icon ? icon.width() + kIconGap : 0;
    const double boxWidth = std::max(0.0, totalWidth - boxX);
    const QMarginsF& padding = look_.padding;
    // For example, a width of 300 with no outside icon and 12 pixels of padding on each side
    // leaves an inner width of 276.
    const double inner = std::max(0.0, boxWidth - padding.left() - padding.right());

    const QSizeF prefixIcon = layoutPart(parts_.prefixIcon, inner);
    const QSizeF suffixIcon = layoutPart(parts_.suffixIcon, inner);
    // Icons reserve at least 48 pixels each. In the example, a 24-pixel suffix icon takes 48, and
    // a 20-pixel prefix then leaves the editor 276 - 48 - 20 = 208.
    const double startExtent = parts_.prefixIcon ? std::max(kMinIconExtent, prefixIcon.width()) : 0;
    const double endExtent = parts_.suffixIcon ? std::max(kMinIconExtent, suffixIcon.width()) : 0;
    // The prefix gets first claim on the room between the icons, the suffix gets what the prefix
    // leaves, and the editor takes the rest, never less than zero.
    const QSizeF prefix = layoutPart(parts_.prefix, inner - startExtent - endExtent);
    const QSizeF suffix =
        layoutPart(parts_.suffix, inner - startExtent - endExtent - prefix.width());
    const double editorWidth =
        std::max(0.0, inner - startExtent - endExtent - prefix.width() - suffix.width());
    // The label may span the whole row between the icons, not just the editor's width.
    const QSizeF label = layoutPart(parts_.label, inner - startExtent - endExtent);
    // The hint is measured at the editor's width because it is drawn where the text goes.
    layoutPart(parts_.hint, editorWidth);

    // The editor must know its width before it can tell its height (lines wrap).
    if (editor_ != nullptr) {
        editor_->item()->setWidth(editorWidth);
    }
    const double editorH = editor_ != nullptr ? editorHeight() : 0;
    // A floating label over a filled or underlined box takes room at the top of the box.
    const double floatedLabel = label.height() * kFloatedLabelScale;
    const double labelRoom =
        parts_.label && look_.floatingLabel && look_.kind != FormFieldInputBorder::outline
            ? floatedLabel
            : 0;
    const double rowHeight = std::max({editorH, prefix.height(), suffix.height()});
    const double contentHeight = padding.top() + labelRoom + rowHeight + padding.bottom();
    // Icons are centred in the box and make it taller only when they do not fit inside the
    // padded text: a 48-pixel eye does not grow a 56-pixel field.
    const double boxHeight = std::max({contentHeight, prefixIcon.height(), suffixIcon.height()});
    box_ = QRectF(boxX, 0, boxWidth, boxHeight);
    // Extra height from a tall icon is split evenly above and below the row. For example, content
    // 40 inside a 48-pixel box moves the row down by 4.
    const double rowTop = padding.top() + labelRoom + (boxHeight - contentHeight) / 2;
    const auto centred = [&](double extent) { return rowTop + (rowHeight - extent) / 2; };
    const auto centredInBox = [&](double extent) { return (boxHeight - extent) / 2; };

    placePart(parts_.icon, {0, centredInBox(icon.height())});
    double x = boxX + padding.left();
    placePart(parts_.prefixIcon,
              {x + (startExtent - prefixIcon.width()) / 2, centredInBox(prefixIcon.height())});
    x += startExtent;
    placePart(parts_.prefix, {x, centred(prefix.height())});
    x += prefix.width();
    // `editorArea_` is kept for placeEditor, placeLabel and editorChanged, which all run without a
    // new layout.
    editorArea_ = QRectF(x, centred(editorH), editorWidth, editorH);
    placePart(parts_.hint, editorArea_.topLeft());
    x += editorWidth;
    placePart(parts_.suffix, {x, centred(suffix.height())});
    x += suffix.width();
    placePart(parts_.suffixIcon,
              {x + (endExtent - suffixIcon.width()) / 2, centredInBox(suffixIcon.height())});

    double totalHeight = boxHeight;
    if (parts_.helper || parts_.counter) {
        // The counter is measured first, and the helper gets the width the counter leaves.
        const QSizeF counter = layoutPart(parts_.counter, inner);
        const QSizeF helper = layoutPart(parts_.helper, inner - counter.width());
        const double y = boxHeight + kSubtextGap;
        placePart(parts_.helper, {boxX + padding.left(), y});
        // The counter is aligned to the end of the box's padded inside.
        placePart(parts_.counter, {boxX + boxWidth - padding.right() - counter.width(), y});
        totalHeight = y + std::max(helper.height(), counter.height());
    }
    const QSizeF size = constraints.constrain({totalWidth, totalHeight});
    QQuickItem::setSize(size);
    // These steps run after the size is set because they read `box_` and `editorArea_` as computed
    // above.
    placeEditor();
    updateBorder();
    placeLabel();
    return size;
}

double InputDecoratorItem::computeMaxIntrinsicWidth(double) const {
    // The same fixed width is reported for any height.
    return kUnboundedWidth;
}

double InputDecoratorItem::computeMinIntrinsicHeight(double) const {
    // Both intrinsic heights report the box's current height instead of measuring for the given
    // width.
    return LayoutBox::size().height();
}

double InputDecoratorItem::computeMaxIntrinsicHeight(double) const {
    return LayoutBox::size().height();
}

// The editor shows through a viewport of its lines, scrolled to keep the caret in view.
void InputDecoratorItem::placeEditor() {
    // The viewport follows the editor area even without an editor.
    viewport_->setPosition(editorArea_.topLeft());
    viewport_->setSize(editorArea_.size());
    if (editor_ == nullptr) {
        return;
    }
    QQuickItem* editor = editor_->item();
    // The editor is at least as tall as the area, so short text is not shown in a smaller item.
    const double full = std::max(editor_->contentHeight(), editorArea_.height());
    editor->setHeight(full);
    const QRectF caret = editor->property("cursorRectangle").toRectF();
    // For example, with a 40-pixel area, a scroll of 0 and the caret's bottom at 100, the scroll
    // becomes 60. A caret above the current scroll pulls the scroll up to the caret's top.
    if (caret.bottom() - scroll_ > editorArea_.height()) {
        scroll_ = caret.bottom() - editorArea_.height();
    } else if (caret.top() < scroll_) {
        scroll_ = caret.top();
    }
    // The clamp keeps the scroll within the content. It returns to 0 when the text fits, such as
    // after text is deleted.
    scroll_ = std::clamp(scroll_, 0.0, std::max(0.0, full - editorArea_.height()));
    editor->setPosition({0, -scroll_});
    if (parts_.hint) {
        parts_.hint.item->setVisible(look_.hintVisible);
    }
}

void InputDecoratorItem::placeLabel() {
    if (!parts_.label) {
        // Without a label there is nothing to notch, so a notch left from an earlier label is
        // hidden.
        if (notch_)
            notch_->setVisible(false);
        return;
    }
    QQuickItem* label = parts_.label.item;
    if (!look_.floatingLabel) {
        // A placeholder: where the text goes, while there is none.
        placePart(parts_.label, editorArea_.topLeft());
        label->setScale(1);
        label->setVisible(look_.hintVisible);
        return;
    }
    label->setVisible(true);
    label->setTransformOrigin(QQuickItem::TopLeft);
    const QSizeF size = parts_.label.node->size();
    const double t = labelProgress_;
    // Scale and position interpolate linearly with progress. For example, t = 0.5 gives scale
    // 0.875, halfway between the resting and floated points.
    const double scale = 1 + (kFloatedLabelScale - 1) * t;
    // At rest the label is centred vertically on the editor area.
    const QPointF rest(editorArea_.x(), editorArea_.center().y() - size.height() / 2);
    const bool outline = look_.kind == FormFieldInputBorder::outline;
    const QPointF floated(outline ? box_.x() + look_.padding.left() : rest.x(),
                          outline ? -size.height() * kFloatedLabelScale / 2 : look_.padding.top());
    const QPointF at = rest + (floated - rest) * t;
    placePart(parts_.label, at);
    label->setScale(scale);
    // Where an outline crosses the floated label, the backdrop hides the line.
    const bool notched = outline && look_.side && t > 0 && look_.labelBackdrop.alpha() > 0;
    // The notch is created the first time it is needed and afterwards only shown or hidden.
    if (notched && !notch_) {
        notch_ = std::make_unique<FilledItem<SizedLeaf>>();
        notch_->setParentItem(this);
    }
    if (notch_) {
        notch_->setVisible(notched);
        const double gap = 4;
        notch_->setColor(look_.labelBackdrop);
        notch_->setPosition({at.x() - gap, at.y()});
        notch_->setSize({size.width() * scale + 2 * gap, size.height() * scale});
        // The notch is stacked just below the label, so it covers the outline but not the text.
        notch_->stackBefore(label);
    }
}

void InputDecoratorItem::updateBorder() {
    // The border item is created once and placed at z -1, behind the editor and the parts.
    if (!border_) {
        border_ = std::make_unique<DecorationItem>();
        border_->setParentItem(this);
        border_->setZ(-1);
    }
    if (look_.decoration) {
        // A whole decoration replaces the kind, side, radius and fill, and no underline is drawn.
        border_->setDecoration(look_.decoration);
        border_->setPosition(box_.topLeft());
        border_->setSize(box_.size());
        if (underline_)
            underline_->setVisible(false);
        return;
    }
    BoxDecoration decoration;
    decoration.color = look_.fill;
    decoration.borderRadius = look_.radius;
    if (look_.kind == FormFieldInputBorder::outline && look_.side) {
        decoration.border = Border::all(*look_.side);
    }
    border_->setDecoration(decoration);
    border_->setPosition(box_.topLeft());
    border_->setSize(box_.size());

    const bool underline = look_.kind == FormFieldInputBorder::underline && look_.side;
    if (underline && !underline_) {
        underline_ = std::make_unique<FilledItem<SizedLeaf>>();
        underline_->setParentItem(this);
        underline_->setZ(-1);
    }
    if (underline_) {
        underline_->setVisible(underline);
        if (underline) {
            underline_->setColor(look_.side->color);
            // The underline is a strip as thick as the side, along the inside of the box's bottom
            // edge.
            underline_->setPosition({box_.x(), box_.bottom() - look_.side->width});
            underline_->setSize({box_.width(), look_.side->width});
        }
    }
}
