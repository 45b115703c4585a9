/*
 * Writes the file picker's result and upload event data as JSON, and reads the upload attribute
 * into a list of upload requests.
 */
#include "controls/services/file_picker_messages.h"

#include "base/control_build_error.h"
#include "base/json_writer.h"
#include "base/json_value.h"

QString filePickerResultJson(const std::optional<QString>& path,
                             const std::optional<std::vector<PickedFile>>& files) {
    JsonWriter writer;
    writer.startObject();
    writer.key("path");
    writer.text(path);
    writer.key("files");
    // Files are written as a list, even an empty one, and absent files as an explicit null, so the
    // "files" key is always present.
    if (files) {
        writer.startArray();
        for (const PickedFile& file : *files) {
            writer.startObject();
            writer.key("name");
            writer.text(file.name);
            writer.key("path");
            writer.text(file.path);
            writer.key("size");
            writer.integer(file.size);
            writer.endObject();
        }
        writer.endArray();
    } else {
        writer.null();
    }
    writer.endObject();
    return writer.toString();
}

QString uploadProgressJson(const QString& fileName, std::optional<double> progress,
                           const std::optional<QString>& error) {
    JsonWriter writer;
    writer.startObject();
    writer.key("file_name");
    writer.text(fileName);
    writer.key("progress");
    // A missing progress, as in a failed upload, is written as null.
    if (progress) {
        writer.real(*progress);
    } else {
        writer.null();
    }
    writer.key("error");
    writer.text(error);
    writer.endObject();
    return writer.toString();
}

std::vector<UploadRequest> uploadRequestsFromJson(const QString& text) {
    const auto document = decodeJsonText(text);
    if (!isJsonArray(document->root)) {
        throw ControlBuildError(QStringLiteral("upload must be a list of files to upload"));
    }
    std::vector<UploadRequest> requests;
    for (const JsonValue item : jsonArray(document->root)) {
        // Items are checked in order and the first bad one throws, so a partly valid list returns
        // no requests.
        requireJsonObject(item, "upload item");
        const auto name = textField(item, "name");
        const auto url = textField(item, "upload_url");
        if (!name || !url) {
            throw ControlBuildError(QStringLiteral("upload items need a name and an upload_url"));
        }
        // The method defaults to PUT and is upper-cased with no further check: "post" becomes
        // POST, and any other word is kept, upper-cased.
        requests.push_back(
            {*name, *url, textField(item, "method").value_or(QStringLiteral("PUT")).toUpper()});
    }
    return requests;
}
