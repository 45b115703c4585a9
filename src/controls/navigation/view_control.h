#pragma once

#include <memory>

#include "controls/core/awaited_answer.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"
#include "controls/navigation/appbar_control.h"
#include "controls/wrappers/scroll_wrappers.h"

class DecoratedBoxItem;
class FlexLayout;
class Navigator;
class PaddingBox;
class ScrollPosition;
class ViewDrawers;
struct ViewAppBar;
class ViewFrameLayout;
template <typename Node>
class FilledItem;

// "view", one screen of the page: its content as a column (spacing, alignments, "expand",
// padding, scrolling) in a frame with the app bar, the floating action button and the bottom
// bar, over its background. Back navigation asks it first: "canPop", and "confirm_pop" with
// the server when "onConfirmPop" is on.
class ViewControl final : public ControlWidget {
public:
    ViewControl(Navigator& navigator, QString viewId);
    ~ViewControl() override;
    ItemNode build(const ControlBuild& build) override;

    // A back navigation reached this view (the top one).
    void requestPop();
    // Closes an open drawer, as the user does; false when none is open.
    bool closeDrawer();
    // The room its app bar and bottom bar take at the top and the bottom.
    EdgeInsets barInsets() const;

private:
    struct Slots;

    void subscribeMethods();
    ItemNode content(const ControlBuild& build, const std::vector<Control>& children,
                     double topInset);
    void buildAppBar(const ControlBuild& build, const ViewAppBar& bar, const ControlInputs& inputs);
    // The frame inside the view's "decoration" and "foregroundDecoration", when it has any.
    ItemNode decorate(const ControlBuild& build, ItemNode frame);
    // The content scrolled: the app bar shows whether anything is under it.
    void scrolled(double offset);
    void watchScrolling(ScrollPosition* position);
    void buildSlot(const ControlBuild& build, std::unique_ptr<ControlSlot>& slot,
                   const std::optional<Control>& child, const ControlInputs& inputs,
                   ControlSlot::WidgetMaker maker = {});

    Navigator& navigator_;
    QString viewId_;
    VanuControlBackend* backend_ = nullptr;
    bool canPop_ = true;
    bool onConfirmPop_ = false;
    AwaitedAnswer confirmation_;
    AppBarHost appBarHost_;
    bool appBarIosStyle_ = false;

    std::unique_ptr<FilledItem<ViewFrameLayout>> frame_;
    std::unique_ptr<LayoutItem<PaddingBox>> body_;
    ScrollWrappers scroll_;
    // The content's scrolling raises the app bar.
    ScrollSubscription scrolling_{
        [this](const ScrollNotification& notification) { scrolled(notification.metrics.pixels); }};
    std::unique_ptr<LayoutItem<FlexLayout>> column_;
    ChildSlots content_;
    std::unique_ptr<ControlSlot> appBar_;
    std::unique_ptr<ControlSlot> fab_;
    std::unique_ptr<ControlSlot> bottomBar_;
    std::unique_ptr<ViewDrawers> drawers_;
    std::unique_ptr<DecoratedBoxItem> decorated_;
};
