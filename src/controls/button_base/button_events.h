#pragma once

#include <QString>
#include <functional>

#include "controls/button_base/button_body_item.h"
#include "controls/core/control_events.h"
#include "controls/core/control_widget.h"

// The press of an enabled button: the "<prefix><id> clicked!" line, then "url" (when set)
// opened with "urlTarget", then "click".
std::function<void()> buttonPressHandler(const ControlBuild& build, const QString& logPrefix);

// Sends "hover" with "true" or "false".
std::function<void(bool)> hoverEventHandler(const ControlBuild& build);
