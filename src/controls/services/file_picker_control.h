#pragma once

#include <memory>

#include "controls/core/control_widget.h"
#include "controls/core/next_child_body.h"

class FilePickerService;
class ItemWindowFileDialogs;

// "filepicker": opens the file dialogs its "state" asks for, reports their outcome and sends
// picked files where "upload" says; shows its next child in its place.
class FilePickerControl final : public ControlWidget {
public:
    FilePickerControl();
    ~FilePickerControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    NextChildBody body_;
    std::unique_ptr<ItemWindowFileDialogs> dialogs_;
    std::unique_ptr<FilePickerService> service_;
};
