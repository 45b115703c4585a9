#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "controls/core/control_widget.h"

class VanuControlBackend;

// The event senders that controls of every family share.

// Sends `name` without data (the button kinds' "long_press" or "longPress").
std::function<void()> sendEventHandler(const ControlBuild& build, const QString& name);

// Sends "focus" and "blur".
std::function<void(bool)> focusEventHandler(const ControlBuild& build);

// Writes `attribute` back (local store and server), then sends `event` with the data (none
// when absent): how a control that changes its own value reports it.
using ValueChangeHandler =
    std::function<void(const QString& value, const std::optional<QString>& data)>;
ValueChangeHandler valueChangeHandler(const ControlBuild& build, const QString& attribute,
                                      const QString& event);
// The same for another control than the one built (a radio writes its group's value).
ValueChangeHandler valueChangeHandler(VanuControlBackend& backend, const QString& targetId,
                                      const QString& attribute, const QString& event);
