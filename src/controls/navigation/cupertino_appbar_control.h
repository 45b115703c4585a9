#pragma once

#include <memory>

#include "controls/navigation/appbar_control.h"
#include "controls/navigation/appbar_leading.h"
#include "controls/wrappers/common_wrappers.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class AlignBox;
class AppBarLayout;
class ConstrainedBox;
class CupertinoBarItem;
class PaddingBox;
class ThemeScope;

// "cupertinoappbar", the iOS-style navigation bar of a view (also what an "appbar" becomes in
// an iOS-style page): "leading", the centred "title" or "middle", the "trailing" or "action"
// controls at the end (in a row when there are several), and in the "large" form the title as
// a large title below the toolbar row. 44 high, 96 in the large form.
class CupertinoAppBarControl final : public ControlWidget {
public:
    static constexpr double kToolbarHeight = 44;
    static constexpr double kLargeTitleHeight = 52;

    explicit CupertinoAppBarControl(const AppBarHost& host);
    ~CupertinoAppBarControl() override;
    ItemNode build(const ControlBuild& build) override;

    // The bar's height for a record of it.
    static double preferredHeight(const Control& bar);
    // Whether the bar hides what lies behind it, so that the content starts below it: exactly
    // when its background is fully opaque.
    static bool obstructs(const Control& bar, const ThemeScope& theme);

private:
    const AppBarHost& host_;
    std::unique_ptr<CupertinoBarItem> bar_;
    std::unique_ptr<LayoutItem<AppBarLayout>> toolbar_;
    std::unique_ptr<LayoutItem<PaddingBox>> middleBox_;
    std::unique_ptr<LayoutItem<FlexLayout>> trailing_;
    // The large title: a row of its height, the title at its start, inset from the edges.
    std::unique_ptr<LayoutItem<ConstrainedBox>> largeTitleRow_;
    std::unique_ptr<LayoutItem<AlignBox>> largeTitleAlign_;
    std::unique_ptr<LayoutItem<PaddingBox>> largeTitleBox_;
    AppBarLeading leading_;
    ChildSlots middleSlot_;
    ChildSlots largeTitleSlot_;
    ChildSlots trailingSlots_;
    CommonWrappers wrappers_;
};
