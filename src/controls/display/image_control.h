#pragma once

#include <memory>

#include "controls/wrappers/common_wrappers.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class ErrorItem;
class ImageItem;
class PaddingBox;
template <typename Node>
class LayoutItem;

// "image": a raster or SVG picture from "srcBase64" or "src" (file, app asset, network
// address or inline SVG), with fit, alignment, repeat, tint, rounded corners and decode size;
// a file or network raster picture that fails to load shows the "error_content" child.
class ImageControl final : public ControlWidget {
public:
    ImageControl();
    ~ImageControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    void showStatus();

    std::unique_ptr<ImageItem> image_;
    // Holds the picture or, after a failure, the error content.
    std::unique_ptr<LayoutItem<PaddingBox>> holder_;
    std::unique_ptr<LayoutItem<PaddingBox>> errorHolder_;
    ChildSlots errorContent_;
    bool errorContentApplies_ = false;
    std::unique_ptr<ErrorItem> error_;
    CommonWrappers wrappers_;
};
