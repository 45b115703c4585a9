#pragma once

#include <QColor>
#include <memory>

#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class BackButtonItem;
class PaddingBox;
struct AppBarHost;

// The leading slot of an app bar: its "leading" control, else (with
// "automaticallyImplyLeading", default true, on a view that can go back) a back button.
class AppBarLeading {
public:
    AppBarLeading();
    ~AppBarLeading();
    AppBarLeading(const AppBarLeading&) = delete;
    AppBarLeading& operator=(const AppBarLeading&) = delete;

    // What to show, or none.
    ItemNode update(const ControlBuild& build, const ControlInputs& inputs, const AppBarHost& host,
                    const QColor& foreground);

private:
    std::unique_ptr<LayoutItem<PaddingBox>> box_;
    std::unique_ptr<BackButtonItem> backButton_;
    ChildSlots slot_;
};
