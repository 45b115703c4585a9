#pragma once

#include <memory>
#include <vector>

#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"
#include "controls/markdown/markdown_document.h"
#include "controls/wrappers/common_wrappers.h"

class MarkdownView;

// "markdown": a markdown text parsed with md4c and drawn by our own element builders, styled
// from "mdStyleSheet" and the theme; fenced code is highlighted off the GUI thread in the
// "codeTheme" colors. Taps on text and links and selection changes go to the server.
class MarkdownControl final : public ControlWidget {
public:
    MarkdownControl();
    ~MarkdownControl() override;
    ItemNode build(const ControlBuild& build) override;
    // The rendered document (tests).
    MarkdownView* view() const { return view_.get(); }

private:
    struct Parsed {
        QString source;
        MarkdownParseOptions options;
        std::shared_ptr<const MarkdownBlock> document;
    };
    std::shared_ptr<const MarkdownBlock> parse(const QString& source,
                                               const MarkdownParseOptions& options);

    Parsed parsed_;
    std::unique_ptr<MarkdownView> view_;
    // The "error" child of each image that failed to load.
    std::vector<std::unique_ptr<ChildSlots>> errorSlots_;
    CommonWrappers wrappers_;
};
