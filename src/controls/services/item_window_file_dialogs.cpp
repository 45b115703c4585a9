/*
 * Opens file dialogs over whichever window holds the item when a dialog is requested. A
 * QuickFileDialogs object is made for that window and is replaced whenever the window changes.
 */
#include "controls/services/item_window_file_dialogs.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include "controls/services/quick_file_dialogs.h"

ItemWindowFileDialogs::ItemWindowFileDialogs() = default;

// Open dialogs go with the dialogs object, before the engine that made them.
ItemWindowFileDialogs::~ItemWindowFileDialogs() {
    dialogs_.reset();
}

QQmlEngine& ItemWindowFileDialogs::engine() {
    for (QQuickItem* item = item_; item != nullptr; item = item->parentItem()) {
        if (QQmlEngine* found = qmlEngine(item)) {
            return *found;
        }
    }
    if (!ownEngine_) {
        ownEngine_ = std::make_unique<QQmlEngine>();
    }
    return *ownEngine_;
}

void ItemWindowFileDialogs::open(const FileDialogRequest& request, Done done) {
    QQuickWindow* window = item_ ? item_->window() : nullptr;
    // Replacing the dialogs object deletes the previous one together with any dialog it still has
    // open, and that dialog's done is never called; a missing item gives a null window, and the
    // dialogs then have no parent window.
    if (!dialogs_ || window != window_) {
        dialogs_ = std::make_unique<QuickFileDialogs>(engine(), window);
        window_ = window;
    }
    dialogs_->open(request, std::move(done));
}
