#pragma once

#include <functional>

#include "models/window_media_data.h"

class QWindow;

// The window-manager facility start-up needs: waiting until the window can be shown, showing
// and focusing it, and keeping it off the task bar.
class WindowManager {
public:
    virtual ~WindowManager() = default;
    virtual void waitUntilReadyToShow(std::function<void()> onReady) = 0;
    virtual void show() = 0;
    virtual void focus() = 0;
    virtual void setSkipTaskbar(bool skip) = 0;
    virtual void bringToFront() = 0;
    // Moves the window with the pointer until the button is released.
    virtual void startDragging() = 0;
    virtual WindowMediaData windowMediaData() const = 0;
};

// The window manager of one Qt window.
class QtWindowManager final : public WindowManager {
public:
    explicit QtWindowManager(QWindow* window) : window_(window) {}
    void waitUntilReadyToShow(std::function<void()> onReady) override;
    void show() override;
    void focus() override;
    void setSkipTaskbar(bool skip) override;
    void bringToFront() override;
    void startDragging() override;
    WindowMediaData windowMediaData() const override;

private:
    QWindow* window_;
};
