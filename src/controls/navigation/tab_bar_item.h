#pragma once

#include <QColor>
#include <vector>

#include "animation/implicit_animator.h"
#include "items/layout_item.h"
#include "style/geometry.h"

class TabItem;

// A row of tabs over a divider, with the indicator under the selected one. The indicator moves
// from tab to tab with the bar's animation; its position is a fractional tab index in between.
class TabBarItem final : public LayoutItem<LayoutBox> {
public:
    enum class Alignment { start, startOffset, fill, center };
    // Where "startOffset" begins the tabs.
    static constexpr double kStartOffset = 52;

    struct Settings {
        Alignment alignment = Alignment::fill;
        QColor dividerColor = Qt::transparent;
        double dividerHeight = 1;
        QColor indicatorColor;
        double indicatorThickness = 2;
        // Top corners of the indicator.
        double indicatorRadius = 0;
        EdgeInsets indicatorPadding;
        // The indicator spans the whole tab, else its label.
        bool indicatorTabSize = false;
        EdgeInsets padding;
        bool operator==(const Settings&) const = default;
    };

    TabBarItem();
    ~TabBarItem() override;
    void setSettings(const Settings& settings);
    const Settings& settings() const { return settings_; }
    void setTabs(std::vector<TabItem*> tabs);
    ImplicitAnimator& indicatorAnimator() { return position_.animator(); }
    void moveIndicatorTo(int index);
    void jumpIndicatorTo(int index);
    // Follows a drag of the pages to a fractional tab index.
    void followPosition(double position) { position_.jumpTo(position); }
    double indicatorPosition() const { return position_.value(); }
    // The indicator's rectangle now (tests).
    QRectF indicatorRect() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicHeight(double) const override;
    double computeMaxIntrinsicHeight(double width) const override {
        return computeMinIntrinsicHeight(width);
    }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QRectF indicatorUnder(int index) const;

    Settings settings_;
    std::vector<TabItem*> tabs_;
    AnimatedValue<double> position_;
};
