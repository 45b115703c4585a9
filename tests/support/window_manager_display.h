#pragma once

// Tests of the real window need an X11 window manager: without one, maximizing and moving are
// not honoured. Such a test starts with RUN_UNDER_WINDOW_MANAGER(): the test executable then
// runs that one test again on a private Xvfb display managed by openbox and reports its result;
// inside that run the macro does nothing. Without openbox the test is skipped.
#define RUN_UNDER_WINDOW_MANAGER()     \
    do {                               \
        if (runUnderWindowManager()) { \
            return;                    \
        }                              \
    } while (false)

// True when the current test was run elsewhere (or skipped) and its body must not run here.
bool runUnderWindowManager();
