#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "controls/services/file_dialog_request.h"
#include "controls/services/file_picker_messages.h"

class Control;
class FileDialogs;
class FileUploads;
class VanuControlBackend;

// The engine of a "filepicker" control.
//
// Requests arrive as one-shot attributes that this engine consumes (sets back to "") so the
// same request can be made again:
// - "state": "pickFiles", "saveFile" or "getDirectoryPath" (any letter case) opens that
//   dialog; its outcome is the event "result" (see filePickerResultJson). A dialog that
//   cannot be shown answers as cancelled.
// - "upload": a JSON list of picked files to send to web addresses (see
//   uploadRequestsFromJson); each reports through the event "upload" (uploadProgressJson).
// A new "state" forgets the picked files and stops the uploads in progress.
class FilePickerService final : public QObject {
    Q_OBJECT
public:
    // The dialogs must outlive this service.
    FilePickerService(VanuControlBackend& backend, FileDialogs& dialogs, QObject* parent = nullptr);
    ~FilePickerService() override;

    // Called on every build. Throws ControlBuildError for malformed attributes. A dialog that
    // cannot be shown is answered as cancelled, with a warning that says why.
    void update(const Control& control);

    const std::vector<PickedFile>& pickedFiles() const { return pickedFiles_; }

private:
    void handleState(const Control& control, const QString& state);
    void handleUpload(const QString& upload);
    void dialogClosed(FileDialogKind kind, const std::optional<QStringList>& paths);
    void sendResult(const std::optional<QString>& path,
                    const std::optional<std::vector<PickedFile>>& files);

    VanuControlBackend& backend_;
    FileDialogs& dialogs_;
    FileUploads* uploads_ = nullptr;
    QString controlId_;
    QString state_;  // the request being served; "" once consumed
    // Counts dialog requests, so that a dialog that closes after a newer request is ignored.
    quint64 request_ = 0;
    // Counts builds, to notice one that ran inside another.
    quint64 builds_ = 0;
    std::vector<PickedFile> pickedFiles_;
};
