#pragma once

#include <QSizeF>

#include <functional>
#include <optional>

#include "state/store.h"
#include "base/scheduler.h"

class WindowManager;

// Reports the page's size, the platform brightness and the page media to the store, as the
// window changes. Size changes after the first are debounced (250 ms) so that a drag of the
// window edge sends one "resized", and media reports closer than 50 ms apart are dropped.
class PageMedia {
public:
    static constexpr int sizeDebounceMs = 250;
    static constexpr int mediaThrottleMs = 50;

    PageMedia(Store& store, Scheduler& scheduler, WindowManager* windowManager);
    ~PageMedia();

    // Called whenever the window's media values may have changed.
    void update(const QSizeF& size, Brightness brightness, const PageMediaData& media);

private:
    Store& store_;
    Scheduler& scheduler_;
    WindowManager* windowManager_;
    std::optional<Scheduler::Token> pendingSize_;
    QSizeF pendingSizeValue_;
    qint64 lastMediaReport_ = 0;
};

// Light or dark, from the desktop palette: Qt 6.4 has no color-scheme API, so a dark window
// background means a dark desktop.
Brightness platformBrightness();
