#pragma once

#include <QRectF>
#include <optional>
#include <vector>

#include "layout/layout_box.h"
#include "style/geometry.h"

// Where a view's floating action button sits.
struct FabLocation {
    enum class Horizontal { start, center, end } horizontal = Horizontal::end;
    // float: above the bottom edge; docked: centred on the bottom bar's top edge; top: centred
    // on the app bar's bottom edge.
    enum class Vertical { float_, docked, top } vertical = Vertical::float_;
    bool operator==(const FabLocation&) const = default;
};
// A location name ("endFloat", "centerDocked", "startTop", "miniEndFloat" ...) in any letter
// case; unknown names give the default, end float.
FabLocation parseFabLocation(const std::optional<QString>& name);

// A bottom bar that cuts a notch around the floating action button: the frame tells it where
// the button lies after each layout.
class FloatingButtonNotch {
public:
    virtual ~FloatingButtonNotch() = default;
    // The button's box in the bar's coordinates; none when there is no button.
    virtual void setFloatingButtonArea(const std::optional<QRectF>& area) = 0;
};

// The frame of a view: the app bar across the top, the bottom bar across the bottom, the body
// filling what is between, the floating action button over them and the drawers' layers over
// everything. Every part is optional.
// The frame takes the largest size it is allowed.
class ViewFrameLayout : public LayoutBox {
public:
    struct Parts {
        LayoutBox* appBar = nullptr;
        LayoutBox* body = nullptr;
        LayoutBox* bottomBar = nullptr;
        LayoutBox* fab = nullptr;
        // Layers over the whole frame (the drawers), in paint order.
        std::vector<LayoutBox*> layers;
        bool operator==(const Parts&) const = default;
    };
    // The parts must be children of this node.
    const Parts& parts() const { return parts_; }
    void setParts(const Parts& parts) { updateSetting(parts_, parts); }
    void setFabLocation(const FabLocation& location) { updateSetting(fabLocation_, location); }
    void setRightToLeft(bool rtl) { updateSetting(rtl_, rtl); }
    // The body runs from the top, behind the app bar.
    void setAppBarOverlapsBody(bool overlaps) { updateSetting(appBarOverlapsBody_, overlaps); }

    static constexpr double fabMargin = 16;

    // How far the app bar reaches down and the bottom bar up, after the last layout: where
    // the page's messages go so that they do not cover the bars.
    EdgeInsets barInsets() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;

private:
    QPointF fabOffset(QSizeF frame, QSizeF fab, double appBarBottom, double bottomBarTop) const;
    // Tells a bottom bar that notches itself (under the wrappers of its control) where the
    // floating action button lies.
    void showFabToBottomBar() const;

    Parts parts_;
    FabLocation fabLocation_;
    bool rtl_ = false;
    bool appBarOverlapsBody_ = false;
};
