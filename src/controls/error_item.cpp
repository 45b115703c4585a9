/*
 * Lays out and paints the red error box. It owns one text child for the message and, only while a
 * description is set, a second one for the description. Both are selectable, and selecting in one
 * clears the other. performLayout places the texts inside the padding, paint fills only the
 * rounded background, and the children draw their own text on top.
 */
#include "controls/error_item.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "widgets/text/interactive_text_item.h"

namespace {

constexpr double kPadding = 5;
constexpr double kGap = 5;
constexpr double kRadius = 3;
constexpr double kMessageSize = 12;
constexpr double kDescriptionSize = 11;
constexpr double kDescriptionOpacity = 0.7;
constexpr double kSelectionOpacity = 0.35;
const QColor kBackground(0xF4, 0x43, 0x36);  // red

QColor whiteAt(double opacity) {
    QColor color(Qt::white);
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

double inner(double extent) {
    // Width left for text inside the padding: 100 gives 90, anything under 10 gives 0, and
    // unbounded stays unbounded.
    return extent >= kUnbounded ? kUnbounded : std::max(0.0, extent - 2 * kPadding);
}

}  // namespace

ErrorItem::ErrorItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    messageText_ = makeText(kMessageSize, 1.0);
}

ErrorItem::~ErrorItem() = default;

std::unique_ptr<InteractiveTextItem> ErrorItem::makeText(double fontSize, double opacity) {
    auto text = std::make_unique<InteractiveTextItem>(this);
    ParagraphStyle paragraph;
    paragraph.defaultFontSize = fontSize;
    text->setParagraphStyle(paragraph);
    text->setColor(whiteAt(opacity));
    text->setSelectionColors(whiteAt(kSelectionOpacity), Qt::white);
    text->setSelectable(true);
    // A non-empty selection in one text clears the selection in the other.
    text->setOnSelectionChanged([this, item = text.get()](TextSelection selection, SelectionCause) {
        if (!selection.isCollapsed()) {
            clearOtherSelection(item);
        }
    });
    insertChild(text.get());
    return text;
}

void ErrorItem::clearOtherSelection(const InteractiveTextItem* from) {
    InteractiveTextItem* other =
        from == messageText_.get() ? descriptionText_.get() : messageText_.get();
    if (other != nullptr) {
        other->clearSelection();
    }
}

void ErrorItem::setTexts(const QString& message, const std::optional<QString>& description) {
    // Unchanged texts skip the layout request.
    if (message == message_ && description == description_) {
        return;
    }
    message_ = message;
    description_ = description;
    messageText_->setText(message_);
    if (description_) {
        if (!descriptionText_) {
            descriptionText_ = makeText(kDescriptionSize, kDescriptionOpacity);
        }
        descriptionText_->setText(*description_);
    } else {
        // Without a description its text item is destroyed, and made again if one comes back.
        descriptionText_.reset();
    }
    markNeedsLayout();
}

QSizeF ErrorItem::performLayout(const BoxConstraints& constraints) {
    // Texts may be as wide as the box less its padding and as tall as they need.
    const BoxConstraints texts{0, inner(constraints.maxWidth), 0, kUnbounded};
    QSizeF content = messageText_->layout(texts);
    messageText_->setOffset({kPadding, kPadding});
    if (descriptionText_) {
        const QSizeF more = descriptionText_->layout(texts);
        descriptionText_->setOffset({kPadding, kPadding + content.height() + kGap});
        // For example, a message of 80 by 14 and a description of 60 by 13 give 80 by 32 (14 + 5 +
        // 13), and with padding 90 by 42 before the constraints clamp it.
        content = {std::max(content.width(), more.width()), content.height() + kGap + more.height()};
    }
    return constraints.constrain(content.grownBy({kPadding, kPadding, kPadding, kPadding}));
}

double ErrorItem::computeMinIntrinsicWidth(double) const {
    // The minimum equals the maximum: the intrinsic width is the widest unwrapped text plus
    // padding.
    return computeMaxIntrinsicWidth(kUnbounded);
}

double ErrorItem::computeMaxIntrinsicWidth(double) const {
    double width = messageText_->maxIntrinsicWidth(kUnbounded);
    if (descriptionText_) {
        width = std::max(width, descriptionText_->maxIntrinsicWidth(kUnbounded));
    }
    return width + 2 * kPadding;
}

double ErrorItem::computeMinIntrinsicHeight(double width) const {
    double height = messageText_->minIntrinsicHeight(inner(width));
    if (descriptionText_) {
        height += kGap + descriptionText_->minIntrinsicHeight(inner(width));
    }
    return height + 2 * kPadding;
}

double ErrorItem::computeMaxIntrinsicHeight(double width) const {
    return computeMinIntrinsicHeight(width);
}

void ErrorItem::applyGeometry() {
    QQuickItem::setPosition(LayoutBox::offset());
    QQuickItem::setSize(LayoutBox::size());
    update();
}

void ErrorItem::paint(QPainter* painter) {
    QPainterPath box;
    box.addRoundedRect(QRectF(0, 0, width(), height()), kRadius, kRadius);
    painter->fillPath(box, kBackground);
}
