#include "controls/services/file_picker_control.h"

#include "controls/services/file_picker_service.h"
#include "controls/services/item_window_file_dialogs.h"

FilePickerControl::FilePickerControl() : dialogs_(std::make_unique<ItemWindowFileDialogs>()) {}

// The service goes before the dialogs it uses.
FilePickerControl::~FilePickerControl() {
    service_.reset();
}

ItemNode FilePickerControl::build(const ControlBuild& build) {
    if (!service_) {
        service_ = std::make_unique<FilePickerService>(build.env.backend, *dialogs_);
    }
    const ItemNode shown = body_.show(build);
    // Dialogs open over the window that shows the page.
    dialogs_->setItem(shown.item);
    service_->update(build.control());
    return shown;
}
