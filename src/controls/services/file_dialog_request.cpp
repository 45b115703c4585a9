/*
 * Turns a file picker's attributes into a dialog request. The state text picks the dialog kind,
 * and fileType, with allowedExtensions for custom, becomes the dialog's name filters.
 */
#include "controls/services/file_dialog_request.h"

#include "base/control.h"
#include "base/control_build_error.h"
#include "base/json_value.h"

namespace {

const QStringList kImagePatterns = {"*.png", "*.jpg",  "*.jpeg", "*.gif",
                                    "*.bmp", "*.webp", "*.heic", "*.svg"};
const QStringList kVideoPatterns = {"*.mp4", "*.mov", "*.avi", "*.mkv", "*.webm", "*.m4v"};
const QStringList kAudioPatterns = {"*.mp3", "*.wav", "*.ogg", "*.flac",
                                    "*.m4a", "*.aac", "*.opus"};

QString filter(const QString& label, const QStringList& patterns) {
    return QStringLiteral("%1 (%2)").arg(label, patterns.join(u' '));
}

// "pdf", ".pdf" and "*.pdf" all mean files ending in ".pdf".
QStringList extensionPatterns(const Control& control) {
    const auto text = control.attrString(QStringLiteral("allowedExtensions"));
    // An absent or empty attribute, or a JSON null, gives no patterns, and so no filter.
    if (!text || text->isEmpty()) {
        return {};
    }
    const auto document = decodeJsonText(*text);
    if (isJsonNull(document->root)) {
        return {};
    }
    if (!isJsonArray(document->root)) {
        throw ControlBuildError(QStringLiteral("allowedExtensions must be a list of texts"));
    }
    QStringList patterns;
    for (const JsonValue item : jsonArray(document->root)) {
        QString extension = jsonToText(item).trimmed();
        // Every leading star and dot is stripped, so "*.pdf", "..pdf" and "pdf" all become
        // "*.pdf". An entry made only of stars and dots is dropped.
        while (extension.startsWith(u'*') || extension.startsWith(u'.')) {
            extension.remove(0, 1);
        }
        if (!extension.isEmpty()) {
            patterns.append(QStringLiteral("*.") + extension);
        }
    }
    return patterns;
}

QStringList nameFiltersFor(const Control& control) {
    // Letter case is ignored because the type is lowered first. An absent fileType reads as empty
    // and falls through to the end.
    const QString fileType = control.attrString(QStringLiteral("fileType"), QString())->toLower();
    if (fileType == u"image") {
        return {filter(QStringLiteral("Images"), kImagePatterns)};
    }
    if (fileType == u"video") {
        return {filter(QStringLiteral("Videos"), kVideoPatterns)};
    }
    if (fileType == u"audio") {
        return {filter(QStringLiteral("Audio"), kAudioPatterns)};
    }
    if (fileType == u"media") {
        return {filter(QStringLiteral("Images and videos"), kImagePatterns + kVideoPatterns)};
    }
    if (fileType == u"custom") {
        // A custom type with no usable extensions gives no filter at all rather than an empty one,
        // so every file shows.
        const QStringList patterns = extensionPatterns(control);
        return patterns.isEmpty() ? QStringList()
                                  : QStringList{filter(QStringLiteral("Files"), patterns)};
    }
    return {};  // "any", and names this shell does not know
}

}  // namespace

std::optional<FileDialogKind> fileDialogKindFromState(const QString& state) {
    // Only letter case is ignored; surrounding spaces make a state unknown.
    const QString lower = state.toLower();
    if (lower == u"pickfiles") {
        return FileDialogKind::PickFiles;
    }
    if (lower == u"savefile") {
        return FileDialogKind::SaveFile;
    }
    if (lower == u"getdirectorypath") {
        return FileDialogKind::DirectoryPath;
    }
    return std::nullopt;
}

FileDialogRequest fileDialogRequestFrom(const Control& control, FileDialogKind kind) {
    FileDialogRequest request;
    request.kind = kind;
    request.title = control.attrString(QStringLiteral("dialogTitle"));
    request.initialDirectory = control.attrString(QStringLiteral("initialDirectory"));
    request.fileName = control.attrString(QStringLiteral("fileName"));
    // Unset text attributes stay empty optionals. The filters are read last, so a malformed
    // allowedExtensions throws and no request is returned.
    request.allowMultiple = *control.attrBool(QStringLiteral("allowMultiple"), false);
    request.nameFilters = nameFiltersFor(control);
    return request;
}
