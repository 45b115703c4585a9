#pragma once

#include <QColor>
#include <functional>
#include <memory>
#include <optional>

#include "animation/implicit_animator.h"
#include "controls/wrappers/badge_layer.h"
#include "items/activatable_item.h"
#include "style/icons.h"
#include "style/text_style.h"

class FocusRingItem;
class IconItem;
class TextLayoutItem;

// One destination of a navigation bar, a navigation rail or an iOS tab bar: an icon on a
// pill-shaped indicator that grows in while the destination is selected, and its label. Hover,
// focus and presses show on the indicator's area; Tab reaches it, Space and Enter select it and
// the arrow keys of the bar's axis move the focus to its neighbours.
class DestinationItem final : public ActivatableItem {
public:
    enum class Form {
        bar,           // label under the icon, the bar's full height
        rail,          // label under the icon, one row of the rail
        railExtended,  // label beside the icon
        tab,           // iOS: icon and small label, no indicator, no ink
    };

    static constexpr double kLabelGap = 4;

    struct Look {
        Form form = Form::bar;
        std::optional<IconGlyph> icon;
        double iconSize = 24;
        QString label;
        TextStyle labelStyle;
        bool showLabel = true;
        bool selected = false;
        QColor iconColor;
        QColor labelColor;
        // The colors while hovered, focused or pressed.
        QColor activeIconColor;
        QColor activeLabelColor;
        QColor indicatorColor = Qt::transparent;
        QSizeF indicatorSize{64, 32};
        // The state layer's color; its opacity comes with the state.
        QColor stateLayer = Qt::transparent;
        QColor focusRing;
        std::optional<BadgeLook> badge;
        // The row's height (bar: the bar's; rail: each destination's).
        double height = 80;
        // Rail, extended: where the indicator starts and the label after it.
        double indicatorStart = 12;
        double extendedLabelStart = 80;
        EdgeInsets padding;
        bool rightToLeft = false;
        bool operator==(const Look&) const = default;
    };

    DestinationItem();
    ~DestinationItem() override;

    void setLook(const Look& look);
    const Look& look() const { return look_; }
    // A control shown instead of the icon glyph; none: the glyph.
    void setIconNode(ItemNode node);
    void setIndicatorAnimation(std::optional<ImplicitAnimationDetails> details);
    // `step` is -1 or +1 along the bar, in reading order.
    void setOnStep(std::function<void(int step)> onStep) { onStep_ = std::move(onStep); }

    // 0 no indicator, 1 the whole indicator (tests).
    double indicatorProgress() const { return indicator_.value(); }
    bool showsFocusRing() const;
    QRectF indicatorRect() const;
    QColor currentIconColor() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double) const override;
    double computeMaxIntrinsicWidth(double) const override;
    double computeMinIntrinsicHeight(double) const override { return look_.height; }
    double computeMaxIntrinsicHeight(double) const override { return look_.height; }
    void applyGeometry() override;
    void statesChanged() override;
    void keyPressEvent(QKeyEvent* event) override;
    QPointF splashCenter(QPointF) const override { return indicatorRect().center(); }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    bool interacted() const;
    void placeChildren();
    void placeRing();
    ItemNode iconOrBadge() const;

    Look look_;
    std::unique_ptr<IconItem> icon_;
    std::unique_ptr<TextLayoutItem> label_;
    std::unique_ptr<BadgeLayer> badge_;
    std::unique_ptr<FocusRingItem> focusRing_;
    ItemNode customIcon_;
    AnimatedValue<double> indicator_;
    std::function<void(int)> onStep_;
};
