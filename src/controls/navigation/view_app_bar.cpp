/*
 * Picks the app bar a view shows, preferring an "appbar" child over a "cupertinoappbar" one, and
 * works out its style and height. An "appbar" is iOS-style when its own adaptive flag, or else the
 * view's, gives the Cupertino design on the page platform; a "cupertinoappbar" always is. Height
 * comes from the Cupertino bar's preferred height, or from "toolbarHeight" (56 by default), and
 * only a non-obstructing iOS-style bar overlaps the body.
 */
#include "controls/navigation/view_app_bar.h"

#include "controls/core/control_widget.h"
#include "controls/navigation/cupertino_appbar_control.h"
#include "controls/core/page_design.h"

namespace {

// The Material toolbar's height unless "toolbarHeight" says.
constexpr double kToolbarHeight = 56;

}  // namespace

ViewAppBar ViewAppBar::choose(const ControlBuild& view, const std::optional<Control>& appBar,
                              const std::optional<Control>& cupertinoAppBar) {
    ViewAppBar chosen;
    if (appBar) {
        const std::optional<bool> own = appBar->isAdaptive();
        chosen.bar = appBar;
        // The bar's own adaptive flag wins whenever it is set, true or false; only an unset one
        // falls back to the view's.
        chosen.iosStyle = pageDesign(own ? own : view.adaptive(), pagePlatform(view.env.store)) ==
                          PageDesign::cupertino;
    } else if (cupertinoAppBar) {
        chosen.bar = cupertinoAppBar;
        chosen.iosStyle = true;
    } else {
        return chosen;
    }
    if (chosen.iosStyle) {
        chosen.height = CupertinoAppBarControl::preferredHeight(*chosen.bar);
        chosen.overlapsBody = !CupertinoAppBarControl::obstructs(*chosen.bar, view.theme);
    } else {
        chosen.height = chosen.bar->attrDouble(QStringLiteral("toolbarHeight"), kToolbarHeight)
                            .value_or(kToolbarHeight);
    }
    return chosen;
}
