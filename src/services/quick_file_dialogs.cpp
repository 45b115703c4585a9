/*
 * Implements FileDialogs with QML dialogs built at run time from a one-line QML source. open()
 * compiles a FolderDialog or FileDialog, creates it with initial properties taken from the
 * request, and hands it to a DialogWatch that waits for its accepted or rejected signal. The watch
 * turns the selection into paths and calls the Done callback once. Each dialog is owned by its
 * watch, which is a child of this object, so it lives until it closes or this object is destroyed.
 */
#include "services/quick_file_dialogs.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include "models/control_build_error.h"

namespace {

// The values of FileDialog.fileMode.
enum FileMode { OpenFile = 0, OpenFiles = 1, SaveFile = 2 };

// Directory requests get a FolderDialog; every other kind gets a FileDialog.
QByteArray dialogSource(FileDialogKind kind) {
    return kind == FileDialogKind::DirectoryPath
               ? QByteArrayLiteral("import QtQuick.Dialogs\nFolderDialog {}\n")
               : QByteArrayLiteral("import QtQuick.Dialogs\nFileDialog {}\n");
}

QVariantMap dialogProperties(const FileDialogRequest& request, QQuickWindow* parentWindow) {
    QVariantMap properties;
    if (parentWindow) {
        properties.insert(QStringLiteral("parentWindow"),
                          QVariant::fromValue<QWindow*>(parentWindow));
    }
    if (request.title) {
        properties.insert(QStringLiteral("title"), *request.title);
    }
    // An absent or empty initial directory leaves currentFolder unset, so the dialog picks its own
    // starting folder.
    const QString folder = request.initialDirectory.value_or(QString());
    if (!folder.isEmpty()) {
        properties.insert(QStringLiteral("currentFolder"), QUrl::fromLocalFile(folder));
    }
    // FolderDialog takes no nameFilters or fileMode, so a directory request carries only the
    // parent window, title and folder.
    if (request.kind == FileDialogKind::DirectoryPath) {
        return properties;
    }
    properties.insert(QStringLiteral("nameFilters"), request.nameFilters);
    if (request.kind == FileDialogKind::SaveFile) {
        properties.insert(QStringLiteral("fileMode"), SaveFile);
        if (request.fileName && !request.fileName->isEmpty()) {
            const QDir dir(folder.isEmpty() ? QDir::currentPath() : folder);
            properties.insert(QStringLiteral("selectedFile"),
                              QUrl::fromLocalFile(dir.filePath(*request.fileName)));
        }
    } else {
        properties.insert(QStringLiteral("fileMode"), request.allowMultiple ? OpenFiles : OpenFile);
    }
    return properties;
}

// Reads the property that matches the dialog type, so a folder or save dialog yields at most one
// path. Empty URLs are skipped, so an accepted dialog can still yield an empty list. Non-local
// URLs are passed on as URL text.
QStringList chosenPaths(QObject* dialog, FileDialogKind kind) {
    QList<QUrl> urls;
    if (kind == FileDialogKind::DirectoryPath) {
        urls = {dialog->property("selectedFolder").toUrl()};
    } else if (kind == FileDialogKind::SaveFile) {
        urls = {dialog->property("selectedFile").toUrl()};
    } else {
        urls = dialog->property("selectedFiles").value<QList<QUrl>>();
    }
    QStringList paths;
    for (const QUrl& url : urls) {
        if (!url.isEmpty()) {
            paths.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
        }
    }
    return paths;
}

// Waits for one dialog to close. The dialog types are known only to QML, so their signals are
// connected by name to these slots.
class DialogWatch : public QObject {
    Q_OBJECT
public:
    DialogWatch(QObject* dialog, FileDialogKind kind, FileDialogs::Done done, QObject* parent)
        : QObject(parent), dialog_(dialog), kind_(kind), done_(std::move(done)) {
        // Reparenting ties the dialog's lifetime to the watch, so deleting the watch deletes the
        // dialog too.
        dialog->setParent(this);
    }

public slots:
    void accept() { finish(chosenPaths(dialog_, kind_)); }
    void reject() { finish(std::nullopt); }

private:
    // done_ is emptied before the call, so any later accepted or rejected signal is ignored and
    // the callback runs only once. deleteLater waits for the event loop, so the watch and the
    // dialog stay valid while done runs.
    void finish(std::optional<QStringList> paths) {
        if (!done_) {
            return;
        }
        const FileDialogs::Done done = std::exchange(done_, nullptr);
        deleteLater();
        done(std::move(paths));
    }

    QObject* dialog_;
    FileDialogKind kind_;
    FileDialogs::Done done_;
};

}  // namespace

QuickFileDialogs::QuickFileDialogs(QQmlEngine& engine, QQuickWindow* parentWindow, QObject* parent)
    : QObject(parent), engine_(engine), parentWindow_(parentWindow) {}

void QuickFileDialogs::open(const FileDialogRequest& request, Done done) {
    QQmlComponent component(&engine_);
    component.setData(dialogSource(request.kind), QUrl());
    // An instance is created only when the component compiled. A source that fails to compile, and
    // a creation that returns null, both end in the throw with the component's error text.
    QObject* dialog = component.isReady()
                          ? component.createWithInitialProperties(
                                dialogProperties(request, parentWindow_), engine_.rootContext())
                          : nullptr;
    if (!dialog) {
        throw ControlBuildError(QStringLiteral("The file dialog could not be opened: ") +
                                component.errorString().trimmed());
    }
    // The created dialog has no QML parent, so without C++ ownership the engine's garbage
    // collector could delete it while the watch still points to it.
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    // The watch owns the dialog, and both go when the dialog closes or this object goes.
    auto* watch = new DialogWatch(dialog, request.kind, std::move(done), this);
    // The connections use signal and slot names because the dialog's class is known only through
    // its meta-object. A wrong name fails only at run time, with a warning.
    connect(dialog, SIGNAL(accepted()), watch, SLOT(accept()));
    connect(dialog, SIGNAL(rejected()), watch, SLOT(reject()));
    // The dialog is opened only after both signals are connected, so no close can be missed.
    QMetaObject::invokeMethod(dialog, "open");
}

#include "quick_file_dialogs.moc"
