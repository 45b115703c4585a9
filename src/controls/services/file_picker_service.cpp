#include "controls/services/file_picker_service.h"

#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>

#include "base/control.h"
#include "base/debug_print.h"
#include "base/vanu_control_backend.h"
#include "controls/services/file_dialogs.h"
#include "controls/services/file_uploads.h"

namespace {

const QString kState = QStringLiteral("state");
const QString kUpload = QStringLiteral("upload");

QString orNull(const QString& text) {
    return text.isEmpty() ? QStringLiteral("null") : text;
}

std::vector<PickedFile> pickedFilesAt(const QStringList& paths) {
    std::vector<PickedFile> files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        files.push_back({info.fileName(), path, info.size()});
    }
    return files;
}

}  // namespace

FilePickerService::FilePickerService(VanuControlBackend& backend, FileDialogs& dialogs,
                                     QObject* parent)
    : QObject(parent), backend_(backend), dialogs_(dialogs), uploads_(new FileUploads(this)) {}

FilePickerService::~FilePickerService() = default;

void FilePickerService::update(const Control& control) {
    controlId_ = control.id();
    // An absent attribute and "" both mean "no request".
    const QString state = control.attrString(kState, QString())->trimmed();
    const QString upload = control.attrString(kUpload, QString())->trimmed();
    debugPrint(
        QStringLiteral("FilePicker _state: %1, state: %2").arg(orNull(state_), orNull(state)));
    const quint64 build = ++builds_;
    if (state != state_) {
        handleState(control, state);
    }
    // Consuming the state may have built the control again with its newer record, which then
    // served the rest; this record is out of date.
    if (build != builds_) {
        return;
    }
    if (!upload.isEmpty()) {
        handleUpload(upload);
    }
}

void FilePickerService::handleState(const Control& control, const QString& state) {
    pickedFiles_.clear();
    uploads_->cancelAll();
    const std::optional<FileDialogKind> kind = fileDialogKindFromState(state);
    // Read before anything is consumed: a malformed attribute fails this build and the request
    // stays where it is.
    const std::optional<FileDialogRequest> request =
        kind ? std::optional(fileDialogRequestFrom(control, *kind)) : std::nullopt;
    // Consumed: the same request can be made again. Remembered first, because writing the
    // attribute may build the control again at once.
    state_.clear();
    backend_.updateControlState(controlId_, {{kState, QString()}});
    if (!request) {
        return;
    }
    const quint64 thisRequest = ++request_;
    QPointer<FilePickerService> self(this);
    try {
        dialogs_.open(*request, [self, thisRequest, kind](std::optional<QStringList> paths) {
            if (self && self->request_ == thisRequest) {
                self->dialogClosed(*kind, paths);
            }
        });
    } catch (const FileDialogError& error) {
        // The program waits for an answer: it gets the one of a cancelled dialog, and the
        // reason goes to the log, whatever the debug setting.
        qWarning().noquote() << "File picker" << controlId_ << "answers" << state
                             << "as cancelled:" << error.what();
        sendResult(std::nullopt, std::nullopt);
    }
}

void FilePickerService::dialogClosed(FileDialogKind kind, const std::optional<QStringList>& paths) {
    if (!paths || paths->isEmpty()) {
        sendResult(std::nullopt, std::nullopt);
    } else if (kind == FileDialogKind::PickFiles) {
        pickedFiles_ = pickedFilesAt(*paths);
        sendResult(std::nullopt, pickedFiles_);
    } else {
        sendResult(paths->first(), std::nullopt);
    }
}

void FilePickerService::sendResult(const std::optional<QString>& path,
                                   const std::optional<std::vector<PickedFile>>& files) {
    backend_.triggerControlEvent(controlId_, QStringLiteral("result"),
                                 filePickerResultJson(path, files));
}

void FilePickerService::handleUpload(const QString& upload) {
    const std::vector<UploadRequest> requests = uploadRequestsFromJson(upload);
    backend_.updateControlState(controlId_, {{kUpload, QString()}});
    const QString id = controlId_;
    VanuControlBackend& backend = backend_;
    const auto report = [&backend, id](const QString& name, std::optional<double> progress,
                                       const std::optional<QString>& error) {
        backend.triggerControlEvent(id, QStringLiteral("upload"),
                                    uploadProgressJson(name, progress, error));
    };
    for (const UploadRequest& request : requests) {
        const auto file = std::find_if(pickedFiles_.begin(), pickedFiles_.end(),
                                       [&](const PickedFile& f) { return f.name == request.name; });
        // Only files the user picked leave the machine.
        if (file == pickedFiles_.end()) {
            report(request.name, std::nullopt,
                   QStringLiteral("Not a picked file: ") + request.name);
            continue;
        }
        uploads_->start(request, file->path, report);
    }
}
