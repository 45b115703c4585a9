/*
 * Tests the functions that turn a file picker control into a dialog request.
 * fileDialogKindFromState maps "state" text to a dialog kind regardless of letter case.
 * fileDialogRequestFrom reads the title, directory, file name, multiple flag and name filters, and
 * throws ControlBuildError on a malformed extension list. picker wraps the given attributes in a
 * control "fp".
 */
#include "controls/services/file_dialog_request.h"

#include <gtest/gtest.h>

#include "base/control.h"
#include "base/control_build_error.h"
#include "support/qt_printers.h"

namespace {

Control picker(ControlAttrs attrs) {
    return Control("fp", "offstage", "filepicker", std::nullopt, {}, std::move(attrs));
}

TEST(FileDialogRequest, StateNamesTheDialogInAnyLetterCase) {
    // Case is ignored but the spelling must match: the underscored form and the empty string give
    // no kind.
    const std::pair<const char*, std::optional<FileDialogKind>> cases[] = {
        {"pickFiles", FileDialogKind::PickFiles},
        {"PICKFILES", FileDialogKind::PickFiles},
        {"saveFile", FileDialogKind::SaveFile},
        {"getDirectoryPath", FileDialogKind::DirectoryPath},
        {"", std::nullopt},
        {"pick_files", std::nullopt},
    };
    for (const auto& [state, kind] : cases) {
        EXPECT_EQ(fileDialogKindFromState(state), kind) << state;
    }
}

TEST(FileDialogRequest, ReadsTheSettings) {
    const FileDialogRequest request =
        fileDialogRequestFrom(picker({{"dialogtitle", "Choose a report"},
                                      {"initialdirectory", "/tmp/reports"},
                                      {"filename", "report.pdf"},
                                      {"allowmultiple", "True"}}),
                              FileDialogKind::SaveFile);
    EXPECT_EQ(
        request,
        (FileDialogRequest{
            FileDialogKind::SaveFile, "Choose a report", "/tmp/reports", "report.pdf", true, {}}));
    // With no attributes the result equals a default FileDialogRequest, so the default request has
    // kind PickFiles.
    EXPECT_EQ(fileDialogRequestFrom(picker({}), FileDialogKind::PickFiles), FileDialogRequest{});
}

TEST(FileDialogRequest, FileTypeChoosesTheFilter) {
    // "any" ignores allowedextensions, and filetype ignores case ("IMAGE"). Custom extensions lose
    // a leading "." or "*." and blank entries are dropped. A custom type with no list or with
    // "null" gives no filter, and so does an unknown type.
    const std::pair<ControlAttrs, QStringList> cases[] = {
        {{}, {}},
        {{{"filetype", "any"}, {"allowedextensions", R"(["pdf"])"}}, {}},
        {{{"filetype", "IMAGE"}}, {"Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.heic *.svg)"}},
        {{{"filetype", "video"}}, {"Videos (*.mp4 *.mov *.avi *.mkv *.webm *.m4v)"}},
        {{{"filetype", "audio"}}, {"Audio (*.mp3 *.wav *.ogg *.flac *.m4a *.aac *.opus)"}},
        {{{"filetype", "media"}},
         {"Images and videos (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.heic *.svg *.mp4 *.mov "
          "*.avi *.mkv *.webm *.m4v)"}},
        {{{"filetype", "custom"}, {"allowedextensions", R"(["pdf", ".csv", "*.txt", " ", ""])"}},
         {"Files (*.pdf *.csv *.txt)"}},
        {{{"filetype", "custom"}}, {}},
        {{{"filetype", "custom"}, {"allowedextensions", "null"}}, {}},
        {{{"filetype", "spreadsheets"}}, {}},
    };
    for (const auto& [attrs, filters] : cases) {
        EXPECT_EQ(fileDialogRequestFrom(picker(attrs), FileDialogKind::PickFiles).nameFilters,
                  filters)
            << attrs.value(u"filetype").toStdString();
    }
}

TEST(FileDialogRequest, MalformedExtensionsFailTheBuild) {
    // An unclosed array, a JSON object and a bare string all fail the build.
    for (const char* extensions : {"[\"pdf\"", R"({"ext": "pdf"})", R"("pdf")"}) {
        EXPECT_THROW(fileDialogRequestFrom(
                         picker({{"filetype", "custom"}, {"allowedextensions", extensions}}),
                         FileDialogKind::PickFiles),
                     ControlBuildError)
            << extensions;
    }
}

}  // namespace
