#pragma once

#include "platform/window_manager.h"

// Decides whether the window is shown at start: VANU_HIDE_WINDOW_ON_START keeps it hidden,
// VANU_HIDE_APP_ON_START also keeps it off the task bar. Only their presence counts.
void setupDesktop(WindowManager& windowManager);
