#include "utils/window_manager.h"

#include <QTimer>
#include <QWindow>

void QtWindowManager::waitUntilReadyToShow(std::function<void()> onReady) {
    // The window exists once the root scene is loaded; showing waits for the event loop so
    // that the first screen is in place before the window maps.
    QTimer::singleShot(0, window_, std::move(onReady));
}

void QtWindowManager::show() { window_->show(); }

void QtWindowManager::focus() { window_->requestActivate(); }

void QtWindowManager::setSkipTaskbar(bool skip) {
    // On X11 a tool window gets no task-bar entry.
    window_->setFlag(Qt::Tool, skip);
}

void QtWindowManager::bringToFront() {
    window_->show();
    window_->raise();
    window_->requestActivate();
}

void QtWindowManager::startDragging() { window_->startSystemMove(); }

WindowMediaData QtWindowManager::windowMediaData() const {
    WindowMediaData data;
    const Qt::WindowStates states = window_->windowStates();
    data.isMaximized = states.testFlag(Qt::WindowMaximized);
    data.isMinimized = states.testFlag(Qt::WindowMinimized);
    data.isFocused = window_->isActive();
    data.isFullScreen = states.testFlag(Qt::WindowFullScreen);
    const QRect frame = window_->frameGeometry();
    data.width = frame.width();
    data.height = frame.height();
    data.top = frame.top();
    data.left = frame.left();
    return data;
}
