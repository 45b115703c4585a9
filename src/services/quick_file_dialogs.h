#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include "services/file_dialogs.h"

class QQmlEngine;

// File dialogs of QtQuick.Dialogs: the platform's own dialogs where Qt has them, else Qt Quick
// dialogs drawn inside the parent window.
class QuickFileDialogs final : public QObject, public FileDialogs {
    Q_OBJECT
public:
    // The engine must outlive this object; dialogs are shown over `parentWindow`.
    QuickFileDialogs(QQmlEngine& engine, QQuickWindow* parentWindow, QObject* parent = nullptr);

    void open(const FileDialogRequest& request, Done done) override;

private:
    QQmlEngine& engine_;
    QPointer<QQuickWindow> parentWindow_;
};
