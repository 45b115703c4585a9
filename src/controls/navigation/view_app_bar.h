#pragma once

#include <optional>

#include "base/control.h"

class ThemeScope;
struct ControlBuild;

// Which app bar a view shows and how: an "appbar" child (iOS-style when its effective adaptive
// flag is on with an Apple page platform), else a "cupertinoappbar" child.
struct ViewAppBar {
    std::optional<Control> bar;
    bool iosStyle = false;
    double height = 0;
    // A translucent iOS-style bar lets the content run on behind it.
    bool overlapsBody = false;

    static ViewAppBar choose(const ControlBuild& view, const std::optional<Control>& appBar,
                             const std::optional<Control>& cupertinoAppBar);
};
