#pragma once

#include <QPointer>
#include <QQuickItem>
#include <memory>

#include "controls/services/file_dialogs.h"

class QQmlEngine;
class QQuickWindow;
class QuickFileDialogs;

// File dialogs over the window that shows an item. The window and the QML engine are found
// when a dialog opens, since a control's item enters its window only after the first build:
// the engine is the one that made an ancestor item (the app root), else one of its own.
class ItemWindowFileDialogs final : public FileDialogs {
public:
    ItemWindowFileDialogs();
    ~ItemWindowFileDialogs() override;

    void setItem(QQuickItem* item) { item_ = item; }
    void open(const FileDialogRequest& request, Done done) override;

private:
    QQmlEngine& engine();

    QPointer<QQuickItem> item_;
    std::unique_ptr<QQmlEngine> ownEngine_;
    QPointer<QQuickWindow> window_;
    std::unique_ptr<QuickFileDialogs> dialogs_;
};
