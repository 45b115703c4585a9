/*
 * Creates a QtQuick.Dialogs FileDialog or FolderDialog from inline QML, fills its properties from
 * the request, opens it and hands its outcome to the caller's Done exactly once. Before creating
 * the dialog, open checks that the declaration compiles and, when Qt will draw its own Qt Quick
 * dialog, that the implementation QML loads; otherwise it throws FileDialogError. Each open dialog
 * is owned by a DialogWatch that is a child of the QuickFileDialogs, so destroying that object
 * drops pending dialogs without calling their callbacks.
 */
#include "controls/services/quick_file_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

namespace {

// The values of FileDialog.fileMode.
enum FileMode { OpenFile = 0, OpenFiles = 1, SaveFile = 2 };

// Whether Qt shows the platform's own file dialogs rather than drawing its Qt Quick ones.
bool platformHasFileDialogs() {
    if (QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs)) {
        return false;
    }
    // A null theme is read as having no platform dialogs.
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    return theme && theme->usePlatformNativeDialog(QPlatformTheme::FileDialog);
}

// Why the QML at `url` does not load in `engine`; "" when it does. Resource and local files load
// at once.
QString loadError(QQmlEngine& engine, const QUrl& url) {
    QQmlComponent component(&engine, url);
    return component.isError() ? component.errorString().trimmed() : QString();
}

QString cannotOpen(const QString& reason) {
    return QStringLiteral("The file dialog could not be opened: ") + reason;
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
    // An absent or empty folder keeps the dialog's default folder; the same value also anchors the
    // save file name below.
    const QString folder = request.initialDirectory.value_or(QString());
    if (!folder.isEmpty()) {
        properties.insert(QStringLiteral("currentFolder"), QUrl::fromLocalFile(folder));
    }
    // Folder dialogs take no name filters or file mode, so the properties stop here.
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

// Empty URLs are dropped, so an accepted dialog with nothing selected gives an empty list rather
// than nullopt; non-local URLs are kept as text.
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
        // Making the dialog the watch's child means deleting the watch also deletes the dialog.
        dialog->setParent(this);
    }

public slots:
    void accept() { finish(chosenPaths(dialog_, kind_)); }
    void reject() { finish(std::nullopt); }

private:
    // The first close wins: done_ is cleared before calling, so a second signal returns early.
    // deleteLater keeps the watch and its dialog alive while done runs.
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

QuickDialogQml quickDialogQml(FileDialogKind kind) {
    const QString implementations =
        QStringLiteral("qrc:/qt-project.org/imports/QtQuick/Dialogs/quickimpl/qml/");
    if (kind == FileDialogKind::DirectoryPath) {
        return {QByteArrayLiteral("import QtQuick.Dialogs\nFolderDialog {}\n"),
                QUrl(implementations + QStringLiteral("FolderDialog.qml"))};
    }
    return {QByteArrayLiteral("import QtQuick.Dialogs\nFileDialog {}\n"),
            QUrl(implementations + QStringLiteral("FileDialog.qml"))};
}

QuickFileDialogs::QuickFileDialogs(QQmlEngine& engine, QQuickWindow* parentWindow, QObject* parent,
                                   DialogQml qml)
    : QObject(parent), engine_(engine), parentWindow_(parentWindow), qml_(std::move(qml)) {}

void QuickFileDialogs::open(const FileDialogRequest& request, Done done) {
    const QuickDialogQml qml = qml_(request.kind);
    QQmlComponent component(&engine_);
    // An empty URL compiles the declaration from the inline data.
    component.setData(qml.declaration, QUrl());
    if (!component.isReady()) {
        throw FileDialogError(cannotOpen(component.errorString().trimmed()));
    }
    // Loaded after the declaration, whose module brings the implementations' resources.
    if (!platformHasFileDialogs()) {
        // The implementation is a resource, so it loads synchronously and isError is final.
        if (const QString error = loadError(engine_, qml.implementation); !error.isEmpty()) {
            throw FileDialogError(cannotOpen(error));
        }
    }
    QObject* dialog = component.createWithInitialProperties(
        dialogProperties(request, parentWindow_), engine_.rootContext());
    if (!dialog) {
        throw FileDialogError(cannotOpen(component.errorString().trimmed()));
    }
    // Keeps the QML engine from collecting a dialog that the watch owns.
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    // The watch owns the dialog, and both go when the dialog closes or this object goes.
    auto* watch = new DialogWatch(dialog, request.kind, std::move(done), this);
    connect(dialog, SIGNAL(accepted()), watch, SLOT(accept()));
    connect(dialog, SIGNAL(rejected()), watch, SLOT(reject()));
    QMetaObject::invokeMethod(dialog, "open");
    // If the platform declines to show the dialog, deleting the watch removes it with its done
    // uncalled; the caller learns of the failure only through the exception.
    if (!dialog->property("visible").toBool()) {
        delete watch;
        throw FileDialogError(cannotOpen(QStringLiteral("the platform did not show it")));
    }
}

#include "quick_file_dialogs.moc"
