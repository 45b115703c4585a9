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
