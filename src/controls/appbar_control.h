#pragma once

#include <functional>
#include <memory>

#include "controls/common/common_wrappers.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class AppBarLayout;
class BackButtonItem;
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
};

// "appbar", the Material top bar of a view: the "leading", "title" and "action" children,
// the automatic back button, the colors and the title placement.
class AppBarControl final : public ControlWidget {
public:
    explicit AppBarControl(const AppBarHost& host);
    ~AppBarControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    ItemNode leading(const ControlBuild& build, const QColor& foreground);

    const AppBarHost& host_;
    std::unique_ptr<FilledItem<AppBarLayout>> bar_;
    std::unique_ptr<LayoutItem<PaddingBox>> leadingBox_;
    std::unique_ptr<LayoutItem<PaddingBox>> titleBox_;
    std::unique_ptr<LayoutItem<FlexLayout>> actions_;
    std::unique_ptr<BackButtonItem> backButton_;
    ChildSlots leadingSlot_;
    ChildSlots titleSlot_;
    ChildSlots actionSlots_;
    CommonWrappers wrappers_;
};
