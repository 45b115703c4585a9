#pragma once

#include <memory>

#include "controls/common/common_wrappers.h"
#include "controls/core/control_widget.h"

class TextLayoutItem;

// "text": a paragraph in one style, merged from the theme's text style (by "style" or
// "theme_style" name), then the "style" JSON, then "size", "weight", "italic", "fontFamily",
// "color" and "bgcolor".
class TextControl final : public ControlWidget {
public:
    TextControl();
    ~TextControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<TextLayoutItem> text_;
    CommonWrappers wrappers_;
};
