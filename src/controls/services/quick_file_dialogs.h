#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>
#include <functional>

#include "controls/services/file_dialogs.h"

class QQmlEngine;

// The QML behind one kind of dialog: the declaration created here, and the implementation Qt
// Quick draws for it inside the window when the platform has no dialog of its own.
struct QuickDialogQml {
    QByteArray declaration;  // QML source whose root is a dialog of QtQuick.Dialogs
    QUrl implementation;
};

// The FileDialog and FolderDialog of QtQuick.Dialogs and their Qt Quick implementations.
QuickDialogQml quickDialogQml(FileDialogKind kind);

// File dialogs of QtQuick.Dialogs: the platform's own dialogs where Qt has them, else Qt Quick
// dialogs drawn inside the parent window.
class QuickFileDialogs final : public QObject, public FileDialogs {
    Q_OBJECT
public:
    using DialogQml = std::function<QuickDialogQml(FileDialogKind)>;

    // The engine must outlive this object; dialogs are shown over `parentWindow`.
    QuickFileDialogs(QQmlEngine& engine, QQuickWindow* parentWindow, QObject* parent = nullptr,
                     DialogQml qml = quickDialogQml);

    // Throws FileDialogError, with the QML errors, when the dialog or the implementation it
    // needs does not load: Qt itself would end the process on opening such a dialog.
    void open(const FileDialogRequest& request, Done done) override;

private:
    QQmlEngine& engine_;
    QPointer<QQuickWindow> parentWindow_;
    DialogQml qml_;
};
