#include "controls/error_item.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr double kPadding = 5;
constexpr double kGap = 5;
constexpr double kRadius = 3;
const QColor kBackground(0xF4, 0x43, 0x36);  // red

QFont fontOfSize(double size) {
    QFont font;
    font.setPixelSize(static_cast<int>(size));
    return font;
}

const QFont& messageFont() {
    static const QFont font = fontOfSize(12);
    return font;
}

const QFont& descriptionFont() {
    static const QFont font = fontOfSize(11);
    return font;
}

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QSizeF textSize(const QFont& font, const QString& text, double maxWidth) {
    const int width = maxWidth < kUnbounded ? static_cast<int>(std::max(1.0, maxWidth)) : 1 << 20;
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1 << 20), kTextFlags, text).size();
}

}  // namespace

ErrorItem::ErrorItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void ErrorItem::setTexts(const QString& message, const std::optional<QString>& description) {
    if (message == message_ && description == description_) {
        return;
    }
    message_ = message;
    description_ = description;
    markNeedsLayout();
    update();
}

QSizeF ErrorItem::contentSize(double maxWidth) const {
    QSizeF size = textSize(messageFont(), message_, maxWidth);
    if (description_) {
        const QSizeF more = textSize(descriptionFont(), *description_, maxWidth);
        size = {std::max(size.width(), more.width()), size.height() + kGap + more.height()};
    }
    return size;
}

QSizeF ErrorItem::performLayout(const BoxConstraints& constraints) {
    const QSizeF content = contentSize(constraints.maxWidth - 2 * kPadding);
    return constraints.constrain(content.grownBy({kPadding, kPadding, kPadding, kPadding}));
}

double ErrorItem::computeMinIntrinsicWidth(double) const {
    return computeMaxIntrinsicWidth(kUnbounded);
}

double ErrorItem::computeMaxIntrinsicWidth(double) const {
    return contentSize(kUnbounded).width() + 2 * kPadding;
}

double ErrorItem::computeMinIntrinsicHeight(double width) const {
    return contentSize(width - 2 * kPadding).height() + 2 * kPadding;
}

double ErrorItem::computeMaxIntrinsicHeight(double width) const {
    return computeMinIntrinsicHeight(width);
}

void ErrorItem::applyGeometry() {
    QQuickItem::setPosition(LayoutBox::offset());
    QQuickItem::setSize(LayoutBox::size());
}

void ErrorItem::paint(QPainter* painter) {
    QPainterPath box;
    box.addRoundedRect(QRectF(0, 0, width(), height()), kRadius, kRadius);
    painter->fillPath(box, kBackground);
    const QRectF inner(kPadding, kPadding, width() - 2 * kPadding, height() - 2 * kPadding);
    painter->setPen(Qt::white);
    painter->setFont(messageFont());
    QRectF used;
    painter->drawText(inner, kTextFlags, message_, &used);
    if (description_) {
        QColor faded(Qt::white);
        faded.setAlphaF(0.7f);
        painter->setPen(faded);
        painter->setFont(descriptionFont());
        painter->drawText(inner.adjusted(0, used.height() + kGap, 0, 0), kTextFlags, *description_);
    }
}
