#pragma once

#include <QColor>
#include <memory>
#include <optional>

#include "items/layout_item.h"
#include "style/decoration.h"
#include "style/geometry.h"

class DecorationItem;

// How a sheet sits at the bottom of the page.
struct SheetLayout {
    // The widest it gets; narrower pages give it their width.
    double maxWidth = 640;
    // The share of the page's height its content may take.
    double maxHeightFactor = 9.0 / 16.0;
    // A fixed height for the content (the iOS picker sheet); none: the content's own.
    std::optional<double> height;
    EdgeInsets padding;
    // The drag handle's color; none: no handle.
    std::optional<QColor> handle;
    bool operator==(const SheetLayout&) const = default;
};

// The surface of a bottom sheet: its decoration, an optional drag handle at the top, and its
// content under it, as high as the content (within its share of the page) or as `height` says.
class SheetItem final : public LayoutItem<LayoutBox> {
public:
    // The handle is a 32 x 4 pill in a 48 high strip.
    static constexpr double kHandleStrip = 48;

    SheetItem();
    ~SheetItem() override;

    void setDecoration(const std::optional<BoxDecoration>& decoration);
    void setLayout(const SheetLayout& layout);
    void setContent(ItemNode content);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    void applyGeometry() override;

private:
    std::unique_ptr<DecorationItem> background_;
    std::unique_ptr<DecorationItem> handle_;
    SheetLayout layout_;
    ItemNode content_;
};
