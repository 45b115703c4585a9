#pragma once

#include <QStringList>
#include <functional>
#include <optional>

#include "services/file_dialog_request.h"

// Opens the platform's file dialogs.
class FileDialogs {
public:
    // The chosen local paths (one for saving and for directories), or none when the user
    // cancelled.
    using Done = std::function<void(std::optional<QStringList> paths)>;

    virtual ~FileDialogs() = default;
    // Shows a dialog and calls `done` once when it closes (possibly later). A dialog that cannot
    // be opened throws ControlBuildError.
    virtual void open(const FileDialogRequest& request, Done done) = 0;
};
