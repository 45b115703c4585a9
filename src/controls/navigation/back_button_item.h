#pragma once

#include <QColor>
#include <memory>

#include "items/pressable_item.h"

class BackArrowItem;

// The automatic back button of an app bar: a 48 x 48 target with a left arrow in the bar's
// foreground color (pointing right in right-to-left text).
class BackButtonItem final : public PressableItem<LayoutBox> {
public:
    static constexpr double extent = 48;
    static constexpr double arrowExtent = 24;

    BackButtonItem();
    ~BackButtonItem() override;
    void setColor(const QColor& color);
    void setMirrored(bool mirrored);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    void applyGeometry() override;

private:
    std::unique_ptr<BackArrowItem> arrow_;
};
