#pragma once

#include <QString>

#include <optional>

#include "base/control_attrs.h"

// A snapshot of the window; a value the window manager could not tell is none.
struct WindowMediaData {
    std::optional<bool> isMaximized;
    std::optional<bool> isMinimized;
    std::optional<bool> isFullScreen;
    std::optional<bool> isFocused;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> top;
    std::optional<double> left;

    QString toString() const;

    friend bool operator==(const WindowMediaData&, const WindowMediaData&) = default;
};

// The eight page attributes that mirror the window's state: "windowwidth", "windowheight",
// "windowtop", "windowleft", "windowminimized", "windowmaximized", "windowfocused" and
// "windowfullscreen". Reals as decimal text, Booleans as "true"/"false", unknown as "".
std::vector<ControlAttr> windowMediaEventProps(const WindowMediaData& data);
