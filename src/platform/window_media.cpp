/*
 * Forwards the window manager's events into the store for as long as the object lives. Each event
 * other than a drag's running "resize" or "move" is dispatched with its name and a fresh snapshot
 * of the window.
 */
#include "platform/window_media.h"

#include "state/store.h"
#include "base/debug_print.h"

WindowMedia::WindowMedia(WindowManager& windowManager, Store& store)
    : windowManager_(windowManager), store_(store) {
    listener_ = windowManager_.addEventListener(
        [this](const QString& eventName) { onWindowEvent(eventName); });
}

WindowMedia::~WindowMedia() {
    // The registered lambda captures this, so it has to be removed before the object goes away.
    windowManager_.removeEventListener(listener_);
}

void WindowMedia::onWindowEvent(const QString& eventName) {
    // A drag reports these continuously; "resized" and "moved" follow when it pauses.
    if (eventName == QLatin1String("resize") || eventName == QLatin1String("move")) {
        return;
    }
    debugPrint(QStringLiteral("[WindowManager] onWindowEvent: ") + eventName);
    const WindowMediaData data = windowManager_.windowMediaData();
    debugPrint(QStringLiteral("WindowMediaData: ") + data.toString());
    store_.dispatch(WindowEventAction{eventName, data});
}
