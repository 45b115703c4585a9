#pragma once

#include "platform/window_manager.h"

class Store;

// Turns the window manager's events into store actions while it exists: each event but the
// continuous "resize" and "move" of a drag dispatches WindowEventAction with a fresh snapshot
// of the window, which updates the page's window attributes and tells the server.
class WindowMedia {
public:
    WindowMedia(WindowManager& windowManager, Store& store);
    ~WindowMedia();

    WindowMedia(const WindowMedia&) = delete;
    WindowMedia& operator=(const WindowMedia&) = delete;

private:
    void onWindowEvent(const QString& eventName);

    WindowManager& windowManager_;
    Store& store_;
    WindowManager::ListenerId listener_ = 0;
};
