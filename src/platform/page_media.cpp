/*
 * Turns each update call into store actions for size, brightness and page media, comparing each
 * value with the store's current state so that an unchanged value dispatches nothing. While the
 * state is registered, size changes share one pending scheduler token that is replaced on every
 * new size, and its callback sends the latest size together with the window manager's media data,
 * if there is a manager. Before registration a size change is dispatched at once, without window
 * data. The destructor cancels a pending token because the callback captures this.
 */
#include "platform/page_media.h"

#include <QGuiApplication>
#include <QPalette>

#include "base/debug_print.h"
#include "base/number_text.h"
#include "platform/window_manager.h"

PageMedia::PageMedia(Store& store, Scheduler& scheduler, WindowManager* windowManager)
    : store_(store), scheduler_(scheduler), windowManager_(windowManager) {}

// Without this cancel, a debounced size callback could run against a destroyed object.
PageMedia::~PageMedia() {
    if (pendingSize_) {
        scheduler_.cancel(*pendingSize_);
    }
}

void PageMedia::update(const QSizeF& size, Brightness brightness, const PageMediaData& media) {
    debugPrint(QStringLiteral("Page media build"));
    const AppState& state = store_.state();
    if (size != state.size) {
        if (state.isRegistered) {
            // The size is kept in a member, not captured, so a callback that is already scheduled
            // would still send the newest value.
            pendingSizeValue_ = size;
            // Cancelling the previous token means only the last size of a burst is dispatched:
            // sizes at 0, 100 and 200 ms give one dispatch at 450 ms.
            if (pendingSize_) {
                scheduler_.cancel(*pendingSize_);
            }
            pendingSize_ = scheduler_.schedule(sizeDebounceMs, [this] {
                // Clearing the token first keeps the destructor from cancelling a task that has
                // already run.
                pendingSize_.reset();
                debugPrint(QStringLiteral("Send current size to reducer: Size(%1, %2)")
                               .arg(realToText(pendingSizeValue_.width()),
                                    realToText(pendingSizeValue_.height())));
                std::optional<WindowMediaData> window;
                if (windowManager_) {
                    window = windowManager_->windowMediaData();
                }
                store_.dispatch(PageSizeChangeAction{pendingSizeValue_, window});
            });
        } else {
            store_.dispatch(PageSizeChangeAction{size, std::nullopt});
        }
    } else {
        debugPrint(QStringLiteral("Page size did not change."));
    }

    if (brightness != store_.state().displayBrightness) {
        debugPrint(QStringLiteral("Send new brightness to reducer: %1")
                       .arg(brightness == Brightness::dark ? "dark" : "light"));
        store_.dispatch(PageBrightnessChangeAction{brightness});
    } else {
        debugPrint(QStringLiteral("Page brightness did not change."));
    }

    if (media == store_.state().media) {
        debugPrint(QStringLiteral("Page media data did not change."));
        return;
    }
    const qint64 now = scheduler_.nowMs();
    // A report at most 50 ms after the last one sent is dropped and not retried. With the last
    // report at 1000, a change at 1040 is dropped and one at 1051 is sent.
    if (now - lastMediaReport_ <= mediaThrottleMs) {
        return;
    }
    lastMediaReport_ = now;
    debugPrint(QStringLiteral("Send new page media data to reducer: %1").arg(media.toJson()));
    store_.dispatch(PageMediaChangeAction{media});
}

Brightness platformBrightness() {
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    // A lightness below 0.5 counts as dark, so 0.2 is dark and exactly 0.5 is light.
    return window.lightnessF() < 0.5 ? Brightness::dark : Brightness::light;
}
