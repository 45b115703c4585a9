#pragma once

#include <functional>
#include <memory>

#include "controls/navigation/appbar_leading.h"
#include "controls/wrappers/common_wrappers.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class AppBarLayout;
class FlexLayout;
class PaddingBox;
template <typename Node>
class FilledItem;

// What the view that hosts an app bar tells it.
struct AppBarHost {
    // The bar's height, from its "toolbarHeight" as the view read it.
    double toolbarHeight = 56;
    // The view can go back: an app bar without a leading control shows a back button.
    bool canGoBack = false;
    std::function<void()> goBack;
    // The view's content is scrolled under the bar.
    bool scrolledUnder = false;
};

// "appbar", the Material top bar of a view: the "leading", "title" and "action" children,
// the automatic back button, the colors, the title placement and the elevation ("elevation",
// "elevationOnScroll" while content scrolls under it), shown as the surface tint.
class AppBarControl final : public ControlWidget {
public:
    // The elevation while content scrolls under the bar, unless "elevationOnScroll" says.
    static constexpr double kScrolledUnderElevation = 3;

    explicit AppBarControl(const AppBarHost& host);
    ~AppBarControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    const AppBarHost& host_;
    std::unique_ptr<FilledItem<AppBarLayout>> bar_;
    std::unique_ptr<LayoutItem<PaddingBox>> titleBox_;
    std::unique_ptr<LayoutItem<FlexLayout>> actions_;
    AppBarLeading leading_;
    ChildSlots titleSlot_;
    ChildSlots actionSlots_;
    CommonWrappers wrappers_;
};
