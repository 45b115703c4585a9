#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Control;

enum class FileDialogKind { PickFiles, SaveFile, DirectoryPath };

// What a file dialog is opened with, read from a file picker's attributes.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::PickFiles;
    std::optional<QString> title;             // "dialogTitle"
    std::optional<QString> initialDirectory;  // "initialDirectory"
    std::optional<QString> fileName;          // "fileName": the proposed name when saving
    bool allowMultiple = false;               // "allowMultiple"
    // Dialog filters such as "Images (*.png *.jpg)"; empty shows every file.
    QStringList nameFilters;

    friend bool operator==(const FileDialogRequest&, const FileDialogRequest&) = default;
};

// The dialog that a "state" value asks for ("pickfiles", "savefile", "getdirectorypath" in any
// letter case); none for any other value.
std::optional<FileDialogKind> fileDialogKindFromState(const QString& state);

// Reads the dialog settings of a file picker: "fileType" ("any", "media", "image", "video",
// "audio" or "custom") chooses the filter, "custom" with "allowedExtensions" (a JSON list of
// texts). Malformed "allowedExtensions" fails the control's build.
FileDialogRequest fileDialogRequestFrom(const Control& control, FileDialogKind kind);
