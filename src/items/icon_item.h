#pragma once

#include <QColor>
#include <QQuickItem>
#include <QTextLayout>
#include <optional>

#include "layout/layout_box.h"
#include "style/icons.h"

// One glyph of the shipped icon fonts, centred in a square of its size, as a layout leaf. The
// glyph is drawn by a glyph node like any text, so icons share the glyph cache.
class IconItem : public QQuickItem, public LayoutBox {
    Q_OBJECT

public:
    // The icon size when none is given.
    static constexpr double kDefaultSize = 24.0;

    explicit IconItem(QQuickItem* parent = nullptr);
    ~IconItem() override;

    // None draws nothing (the box keeps its size).
    void setGlyph(std::optional<IconGlyph> glyph);
    void setIconSize(double size);
    void setColor(const QColor& color);

    std::optional<IconGlyph> glyph() const { return glyph_; }
    double iconSize() const { return size_; }
    QColor color() const { return color_; }

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    // In a layout tree the item takes the geometry its node was given.
    void applyGeometry() override;

private:
    void rebuildGlyph();

    std::optional<IconGlyph> glyph_;
    double size_ = kDefaultSize;
    QColor color_ = Qt::black;
    QTextLayout layout_;
};
