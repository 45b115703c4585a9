/*
 * Keeps one message on a page's messenger layer. showAfterBuild waits until the current build
 * ends, finds the messenger around the anchor, and stores it with the handle that `show` returns.
 * hide and the destructor act on that stored pair. The messenger is held through a QPointer, so a
 * layer that is gone leaves both of them doing nothing.
 */
#include "controls/overlays/message_slot.h"

#include "base/debug_print.h"
#include "items/overlay_stack.h"

MessageSlot::~MessageSlot() {
    if (messenger_) {
        messenger_->remove(handle_);
    }
}

void MessageSlot::showAfterBuild(QQuickItem* anchor, const QString& what, Show show,
                                 std::function<void()> shown) {
    OverlayStack::runAfterBuild(&guard_, [this, anchor = QPointer<QQuickItem>(anchor), what,
                                          show = std::move(show), shown = std::move(shown)] {
        MessengerLayer* messenger = anchor ? MessengerLayer::around(anchor) : nullptr;
        if (messenger == nullptr) {
            debugPrint(QStringLiteral("No page to show the ") + what + QStringLiteral(" in"));
            return;
        }
        messenger_ = messenger;
        handle_ = show(*messenger);
        if (shown) {
            shown();
        }
    });
}

void MessageSlot::hide(bool afterBuild) {
    // Before a successful show, messenger_ is empty and a hide does nothing.
    const auto hideNow = [this] {
        if (messenger_) {
            messenger_->hide(handle_);
        }
    };
    if (afterBuild) {
        OverlayStack::runAfterBuild(&guard_, hideNow);
    } else {
        hideNow();
    }
}
