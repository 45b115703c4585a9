#pragma once

#include <QColor>
#include <memory>
#include <optional>

#include "items/activatable_item.h"
#include "style/geometry.h"
#include "style/icons.h"
#include "style/text_style.h"

class FocusRingItem;
class IconItem;
class TextLayoutItem;

// One tab of a tab bar: its icon above its text, or a control of the app's in their place.
// Hover, focus and presses show over the whole tab; Tab reaches it, Space and Enter activate it
// and the left and right arrows move the focus to its neighbours.
class TabItem final : public ActivatableItem {
public:
    // Text alone, and an icon with text.
    static constexpr double kTextHeight = 48;
    static constexpr double kIconAndTextHeight = 64;

    struct Look {
        std::optional<IconGlyph> icon;
        std::optional<QString> text;
        TextStyle labelStyle;
        QColor color;
        QColor stateLayer;
        QColor focusRing;
        EdgeInsets labelPadding{16, 0, 16, 0};
        EdgeInsets iconMargin{0, 0, 0, 2};
        std::optional<double> height;
        bool operator==(const Look&) const = default;
    };

    TabItem();
    ~TabItem() override;
    void setLook(const Look& look);
    const Look& look() const { return look_; }
    // A control shown instead of the icon glyph; none: the glyph.
    void setIconNode(ItemNode node);
    // A control shown instead of the icon and the text; none: they show.
    void setContentNode(ItemNode node);
    void setOnStep(std::function<void(int step)> onStep) { onStep_ = std::move(onStep); }
    // What the tab shows, without its padding: what a label-sized indicator spans.
    QRectF contentRect() const { return content_; }
    bool showsFocusRing() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double) const override;
    double computeMaxIntrinsicWidth(double) const override;
    double computeMinIntrinsicHeight(double) const override { return height(); }
    double computeMaxIntrinsicHeight(double) const override { return height(); }
    void applyGeometry() override;
    void statesChanged() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double height() const;
    std::vector<ItemNode> shownParts() const;
    void placeChildren();

    Look look_;
    std::unique_ptr<IconItem> icon_;
    std::unique_ptr<TextLayoutItem> label_;
    std::unique_ptr<FocusRingItem> focusRing_;
    ItemNode customIcon_;
    ItemNode contentNode_;
    QRectF content_;
    std::function<void(int)> onStep_;
};
