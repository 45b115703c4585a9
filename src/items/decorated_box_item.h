#pragma once

#include <memory>
#include <optional>

#include "items/layout_item.h"
#include "layout/padding_box.h"
#include "style/decoration.h"

class DecorationItem;

// A box as large as its one child, with a decoration behind the child and one in front of it,
// both covering the box. Either may be none.
class DecoratedBoxItem final : public LayoutItem<PaddingBox> {
public:
    DecoratedBoxItem();
    ~DecoratedBoxItem() override;
    void setDecorations(const std::optional<BoxDecoration>& behind,
                        const std::optional<BoxDecoration>& inFront);

protected:
    void applyGeometry() override;

private:
    std::unique_ptr<DecorationItem> behind_;
    std::unique_ptr<DecorationItem> inFront_;
};
