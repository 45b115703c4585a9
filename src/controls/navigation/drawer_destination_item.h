#pragma once

#include <QColor>
#include <memory>
#include <optional>

#include "items/pressable_item.h"
#include "style/geometry.h"
#include "style/icons.h"
#include "style/text_style.h"

class IconItem;
class TextLayoutItem;

// One destination of a navigation drawer: an icon and a label in a row of the drawer's width,
// on a pill-shaped indicator while selected.
class DrawerDestinationItem final : public PressableItem<LayoutBox> {
public:
    static constexpr double kHeight = 56;
    static constexpr double kIconInset = 16;
    static constexpr double kLabelGap = 12;

    struct Look {
        std::optional<IconGlyph> icon;
        QString label;
        TextStyle labelStyle;
        QColor foreground;
        // Transparent while not selected.
        QColor indicator = Qt::transparent;
        EdgeInsets tilePadding;
        bool rightToLeft = false;
        bool operator==(const Look&) const = default;
    };

    DrawerDestinationItem();
    ~DrawerDestinationItem() override;
    void setLook(const Look& look);
    const Look& look() const { return look_; }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicHeight(double) const override { return kHeight; }
    double computeMaxIntrinsicHeight(double) const override { return kHeight; }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QRectF pillRect() const;

    Look look_;
    std::unique_ptr<IconItem> icon_;
    std::unique_ptr<TextLayoutItem> label_;
};
