#include "items/icon_item.h"

#include <private/qquicktextnode_p.h>

#include <QQuickWindow>
#include <cmath>

IconItem::IconItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
    setImplicitSize(size_, size_);
}

IconItem::~IconItem() = default;

void IconItem::setGlyph(std::optional<IconGlyph> glyph) {
    if (glyph_ != glyph) {
        glyph_ = glyph;
        rebuildGlyph();
    }
}

void IconItem::setIconSize(double size) {
    // A size that is no size keeps the default, like an absent one.
    const double valid = std::isfinite(size) && 0 < size ? size : kDefaultSize;
    if (size_ != valid) {
        size_ = valid;
        setImplicitSize(size_, size_);
        markNeedsLayout();
        rebuildGlyph();
    }
}

void IconItem::setColor(const QColor& color) {
    if (color_ != color) {
        color_ = color;
        update();
    }
}

void IconItem::rebuildGlyph() {
    layout_.clearLayout();
    layout_.setText(QString());
    if (glyph_) {
        const QString family = iconFontFamily(glyph_->font);
        QFont font(family.isEmpty() ? QStringList() : QStringList{family});
        font.setPixelSize(qMax(1, qRound(size_)));
        // The icon fonts draw glyphs from their private-use code points, no ligatures needed.
        font.setStyleStrategy(QFont::NoFontMerging);
        const char32_t codePoint = glyph_->codePoint;
        layout_.setFont(font);
        layout_.setText(QString::fromUcs4(&codePoint, 1));
        layout_.beginLayout();
        QTextLine line = layout_.createLine();
        line.setLineWidth(size_);
        // Centred in the square, as the glyph's em box is.
        line.setPosition(
            QPointF((size_ - line.naturalTextWidth()) / 2, (size_ - line.height()) / 2));
        layout_.endLayout();
    }
    update();
}

QSizeF IconItem::performLayout(const BoxConstraints& constraints) {
    return constraints.constrain(QSizeF(size_, size_));
}

double IconItem::computeMinIntrinsicWidth(double) const {
    return size_;
}
double IconItem::computeMaxIntrinsicWidth(double) const {
    return size_;
}
double IconItem::computeMinIntrinsicHeight(double) const {
    return size_;
}
double IconItem::computeMaxIntrinsicHeight(double) const {
    return size_;
}

QSGNode* IconItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    auto* node = static_cast<QQuickTextNode*>(oldNode);
    if (layout_.lineCount() == 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new QQuickTextNode(this);
    }
    node->deleteContent();
    // Centred in the item's own box when a parent gave it another size than the icon's.
    const QPointF offset((width() - size_) / 2, (height() - size_) / 2);
    node->addTextLayout(offset, &layout_, color_);
    return node;
}

void IconItem::applyGeometry() {
    setPosition(offset());
    setSize(LayoutBox::size());
}
