/*
 * Lays out and paints the error box. One InteractiveTextItem child holds the message and the
 * optional description as styled runs laid out inside the padding, while the item itself paints
 * the red rounded rectangle behind it. setTexts marks the layout dirty, performLayout sizes the
 * text and places it at the padding offset, and applyGeometry copies the layout result onto the Qt
 * Quick item and asks for a repaint.
 */
#include "controls/core/error_item.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "items/text/interactive_text_item.h"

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

// The room left for the text inside both paddings: an unbounded extent stays unbounded, and a
// bounded one is clamped at zero, e.g. 30 gives 20 and 8 gives 0.
double inner(double extent) {
    return extent >= kUnbounded ? kUnbounded : std::max(0.0, extent - 2 * kPadding);
}

}  // namespace

ErrorItem::ErrorItem(QQuickItem* parent)
    : QQuickPaintedItem(parent), text_(std::make_unique<InteractiveTextItem>(this)) {
    setAntialiasing(true);
    ParagraphStyle paragraph;
    paragraph.defaultFontSize = kMessageSize;
    paragraph.blockGap = kGap;
    text_->setParagraphStyle(paragraph);
    // The selection is drawn in translucent white so it shows against the red box.
    text_->setSelectionColors(whiteAt(kSelectionOpacity), Qt::white);
    text_->setSelectable(true);
    insertChild(text_.get());
}

ErrorItem::~ErrorItem() = default;

void ErrorItem::setTexts(const QString& message, const std::optional<QString>& description) {
    // Equal texts skip the new runs and the relayout, so rebuilding with the same error costs
    // nothing more.
    if (message == message_ && description == description_) {
        return;
    }
    message_ = message;
    description_ = description;
    TextStyle messageStyle;
    messageStyle.size = kMessageSize;
    messageStyle.color = whiteAt(1.0);
    // The message is always the first run; a description, when present, follows it as a second run
    // with its own size and opacity.
    std::vector<StyledRun> runs{{message_, messageStyle, std::nullopt}};
    if (description_) {
        // The line break belongs to the message, so its line keeps the message's height.
        runs.front().text += QLatin1Char('\n');
        TextStyle descriptionStyle;
        descriptionStyle.size = kDescriptionSize;
        descriptionStyle.color = whiteAt(kDescriptionOpacity);
        runs.push_back({*description_, descriptionStyle, std::nullopt});
    }
    text_->setRuns(std::move(runs));
    markNeedsLayout();
}

QSizeF ErrorItem::performLayout(const BoxConstraints& constraints) {
    // The text may take the inner width and any height; its size is then grown by the padding on
    // each side, e.g. 100×14 becomes 110×24, and clamped to the constraints.
    const QSizeF text = text_->layout({0, inner(constraints.maxWidth), 0, kUnbounded});
    text_->setOffset({kPadding, kPadding});
    return constraints.constrain(text.grownBy({kPadding, kPadding, kPadding, kPadding}));
}

double ErrorItem::computeMinIntrinsicWidth(double) const {
    // The minimum width equals the maximum: the box asks for the text's full unwrapped width plus
    // both paddings.
    return computeMaxIntrinsicWidth(kUnbounded);
}

double ErrorItem::computeMaxIntrinsicWidth(double) const {
    return text_->maxIntrinsicWidth(kUnbounded) + 2 * kPadding;
}

double ErrorItem::computeMinIntrinsicHeight(double width) const {
    // The height at a given width is the text's height at the inner width plus top and bottom
    // padding; the maximum height returns the same.
    return text_->minIntrinsicHeight(inner(width)) + 2 * kPadding;
}

double ErrorItem::computeMaxIntrinsicHeight(double width) const {
    return computeMinIntrinsicHeight(width);
}

void ErrorItem::applyGeometry() {
    QQuickItem::setPosition(LayoutBox::offset());
    QQuickItem::setSize(LayoutBox::size());
    // A repaint is needed because the rounded rectangle follows the new size.
    update();
}

void ErrorItem::paint(QPainter* painter) {
    QPainterPath box;
    box.addRoundedRect(QRectF(0, 0, width(), height()), kRadius, kRadius);
    painter->fillPath(box, kBackground);
}
