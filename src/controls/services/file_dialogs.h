#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

#include "controls/services/file_dialog_request.h"

// A file dialog that cannot be shown: its QML does not load (a module is missing), or the
// platform refused to show it.
class FileDialogError : public std::runtime_error {
public:
    explicit FileDialogError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Opens the platform's file dialogs.
class FileDialogs {
public:
    // The chosen local paths (one for saving and for directories), or none when the user
    // cancelled.
    using Done = std::function<void(std::optional<QStringList> paths)>;

    virtual ~FileDialogs() = default;
    // Shows a dialog and calls `done` once when it closes (possibly later). A dialog that cannot
    // be shown throws FileDialogError, and `done` is never called.
    virtual void open(const FileDialogRequest& request, Done done) = 0;
};
