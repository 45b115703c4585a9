#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// A file that the user picked.
struct PickedFile {
    QString name;  // the file name without its folder
    QString path;
    qint64 size = 0;

    friend bool operator==(const PickedFile&, const PickedFile&) = default;
};

// One file to upload, as the "upload" attribute lists it.
struct UploadRequest {
    QString name;  // a picked file's name
    QString url;
    QString method;  // "PUT" or "POST"

    friend bool operator==(const UploadRequest&, const UploadRequest&) = default;
};

// The data of the "result" event:
//   {"path": text or null, "files": [{"name": text, "path": text, "size": integer}] or null}
// Picking gives the files, saving and choosing a directory give the path, cancelling gives
// null for both.
QString filePickerResultJson(const std::optional<QString>& path,
                             const std::optional<std::vector<PickedFile>>& files);

// The data of the "upload" event: {"file_name": text, "progress": real or null,
// "error": text or null}. Progress runs from 0 to 1; a failed upload has an error and no
// progress.
QString uploadProgressJson(const QString& fileName, std::optional<double> progress,
                           const std::optional<QString>& error);

// Reads the "upload" attribute: a JSON list of {"name": text, "upload_url": text,
// "method": "PUT" (default) or "POST"}. Malformed JSON or a wrong shape fails the build.
std::vector<UploadRequest> uploadRequestsFromJson(const QString& text);
