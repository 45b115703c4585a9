#pragma once

#include <memory>
#include <optional>

#include "items/layout_item.h"
#include "layout/flex_layout.h"
#include "style/decoration.h"

class DecorationItem;

// A column of stretched children on a decoration of the column's size: an expansion tile on
// its background, a panel list on its raised surface.
class FramedColumnItem final : public LayoutItem<FlexLayout> {
public:
    FramedColumnItem();
    ~FramedColumnItem() override;

    void setDecoration(std::optional<BoxDecoration> decoration);
    const std::optional<BoxDecoration>& decoration() const;
    // A line of this color across the top, one pixel high, over the decoration; none: no line.
    void setTopLine(std::optional<QColor> color);

protected:
    void applyGeometry() override;

private:
    std::unique_ptr<DecorationItem> background_;
    std::unique_ptr<DecorationItem> topLine_;
};
