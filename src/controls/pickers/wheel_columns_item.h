#pragma once

#include <memory>
#include <vector>

#include "controls/pickers/wheel_item.h"
#include "items/layout_item.h"
#include "layout/alignment.h"

class DecorationItem;
class TextLayoutItem;
struct TextStyle;

// Wheels side by side, each with a fixed caption beside its front row ("hours", "min"), as
// the iOS timer picker lays them out: a block of the iOS picker's size placed by an alignment
// within whatever room the picker has.
class WheelColumnsItem final : public LayoutItem<LayoutBox> {
public:
    WheelColumnsItem();
    ~WheelColumnsItem() override;

    // The wheels (owned by the caller), their captions ("" for none) and their shares of the
    // width (none: equal).
    void setColumns(std::vector<WheelItem*> wheels, const std::vector<QString>& captions,
                    const TextStyle& captionStyle, std::vector<double> weights = {});
    // The widest the block of wheels gets; wider room is left around it.
    void setMaxBlockWidth(double width);
    void setAlignment(const Alignment& alignment);
    void setBackground(const QColor& color);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    void applyGeometry() override;

private:
    std::vector<WheelItem*> wheels_;
    std::vector<std::unique_ptr<TextLayoutItem>> captions_;
    std::vector<double> weights_;
    double maxBlockWidth_;
    Alignment alignment_;
    std::unique_ptr<DecorationItem> background_;
};
