/*
 * Watches one window's key presses and never consumes them. eventFilter is the only path: each
 * first press is turned into a "keyboard_event" report once reporting is on, and Escape or
 * Alt+Left calls back. watch moves the filter between windows, and the destructor detaches it.
 */
#include "controls/navigation/page_key_filter.h"

#include <QKeyEvent>

#include "controls/navigation/key_labels.h"

PageKeyFilter::PageKeyFilter(Callbacks callbacks) : callbacks_(std::move(callbacks)) {}

PageKeyFilter::~PageKeyFilter() {
    // Detaches from the current window so it cannot call into a destroyed filter.
    watch(nullptr);
}

void PageKeyFilter::watch(QWindow* window) {
    // Re-watching the same window returns here, so the filter is never installed twice.
    if (window == window_) {
        return;
    }
    if (window_) {
        window_->removeEventFilter(this);
    }
    window_ = window;
    if (window_) {
        window_->installEventFilter(this);
    }
}

bool PageKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // A held key reports and navigates only on its first press.
    if (key->isAutoRepeat()) {
        return false;
    }
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (reporting_ && callbacks_.report) {
        // Keys with no label are not reported, but they can still navigate back.
        if (const std::optional<QString> label = keyLabel(key->key())) {
            callbacks_.report(keyboardEventData(*label, modifiers.testFlag(Qt::ShiftModifier),
                                                modifiers.testFlag(Qt::ControlModifier),
                                                modifiers.testFlag(Qt::AltModifier),
                                                modifiers.testFlag(Qt::MetaModifier)));
        }
    }
    // Escape counts only with no modifier, except the keypad flag: Shift+Escape does not go back.
    const bool escape = key->key() == Qt::Key_Escape && (modifiers & ~Qt::KeypadModifier) == 0;
    const bool altLeft = key->key() == Qt::Key_Left && modifiers == Qt::AltModifier;
    if ((escape || altLeft) && callbacks_.back) {
        callbacks_.back();
    }
    // Focused controls still get the key.
    return false;
}
