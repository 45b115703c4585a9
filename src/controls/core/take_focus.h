#pragma once

#include <QQuickItem>

#include "base/control.h"
#include "controls/core/focus_request.h"

// Focuses `item` on its first build when "autofocus" is true.
void takeAutofocus(QQuickItem& item, const Control& control, bool firstBuild);

// The same, and whenever the server sets "focus" to a new value.
void takeRequestedFocus(QQuickItem& item, const Control& control, FocusRequest& request,
                        bool firstBuild);
