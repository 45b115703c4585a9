#pragma once

#include <QString>
#include <functional>

#include "controls/buttons/button_body_item.h"
#include "controls/core/control_widget.h"

// The press of an enabled button: the "<prefix><id> clicked!" line, then "url" (when set)
// opened with "urlTarget", then "click".
std::function<void()> buttonPressHandler(const ControlBuild& build, const QString& logPrefix);

// Sends `name` without data (the button kinds' "long_press" or "longPress").
std::function<void()> sendEventHandler(const ControlBuild& build, const QString& name);

// Sends "hover" with "true" or "false".
std::function<void(bool)> hoverEventHandler(const ControlBuild& build);

// Sends "focus" and "blur".
std::function<void(bool)> focusEventHandler(const ControlBuild& build);

// Writes `attribute` back (local store and server), then sends `event` with the data (none
// when absent): how a control that changes its own value reports it.
using ValueChangeHandler =
    std::function<void(const QString& value, const std::optional<QString>& data)>;
ValueChangeHandler valueChangeHandler(const ControlBuild& build, const QString& attribute,
                                      const QString& event);
