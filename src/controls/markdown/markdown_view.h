#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "base/asset_source.h"
#include "controls/markdown/code_theme.h"
#include "controls/markdown/markdown_document.h"
#include "controls/markdown/markdown_style_sheet.h"
#include "items/layout_item.h"
#include "items/text/text_selection.h"
#include "layout/flex_layout.h"
#include "layout/padding_box.h"

class HighlightView;
class ImageItem;
class InteractiveTextItem;
class QTimer;
class ThemeScope;

// What the view tells its control.
struct MarkdownCallbacks {
    std::function<void()> tapText;
    // The link's target; "" for a link without one.
    std::function<void(const QString& href)> tapLink;
    // The paragraph's whole text, the new selection in it and its cause.
    std::function<void(const QString& text, TextSelection selection, SelectionCause cause)>
        selectionChanged;
    // An image failed to load: fill `holder` with the error content and return true, or return
    // false for the error box.
    std::function<bool(LayoutItem<PaddingBox>* holder)> imageFailed;
};

struct MarkdownViewSettings {
    MarkdownStyleSheet sheet;
    // Code blocks take their text style, padding and decoration from it.
    MarkdownStyleSheet codeSheet;
    CodeTheme codeTheme;
    bool selectable = false;
    // Relative image paths resolve against it.
    AssetLocation images;
};

// The items of a rendered document: a column of blocks, each styled from the sheet. The first
// blocks are built at once and the rest in slices from the event loop, so a long document does
// not hold the window up.
class MarkdownView {
public:
    MarkdownView();
    ~MarkdownView();

    // Builds the items of `document` (which must outlive the view's build) and returns the
    // column that holds them.
    ItemNode build(std::shared_ptr<const MarkdownBlock> document,
                   const MarkdownViewSettings& settings, const ThemeScope& theme,
                   MarkdownCallbacks callbacks);
    // Builds every block still waiting (tests, benchmarks).
    void finishBuild();
    bool built() const { return next_ >= total_; }

    const std::vector<InteractiveTextItem*>& texts() const { return texts_; }
    const std::vector<HighlightView*>& codeViews() const { return codeViews_; }
    const std::vector<ImageItem*>& images() const { return images_; }

private:
    struct Context;
    template <typename T>
    T* make();
    void buildSlice();
    ItemNode block(const MarkdownBlock& block, const Context& context);
    ItemNode blocks(const std::vector<std::unique_ptr<MarkdownBlock>>& children,
                    const Context& context, double spacing);
    ItemNode paragraph(const std::vector<MarkdownRun>& runs, const TextStyle& style,
                       TextAlign align, const EdgeInsets& padding);
    InteractiveTextItem* text(const std::vector<MarkdownRun>& runs, size_t from, size_t to,
                              const TextStyle& style, TextAlign align);
    ItemNode image(const MarkdownRun& run);
    ItemNode list(const MarkdownBlock& list, const Context& context);
    ItemNode table(const MarkdownBlock& table, const Context& context);
    ItemNode codeBlock(const MarkdownBlock& code);
    ItemNode padded(ItemNode child, const EdgeInsets& padding);

    std::vector<std::unique_ptr<QQuickItem>> items_;
    std::vector<InteractiveTextItem*> texts_;
    std::vector<HighlightView*> codeViews_;
    std::vector<ImageItem*> images_;
    std::shared_ptr<const MarkdownBlock> document_;
    MarkdownViewSettings settings_;
    const ThemeScope* theme_ = nullptr;
    MarkdownCallbacks callbacks_;
    LayoutItem<FlexLayout>* root_ = nullptr;
    std::vector<ItemNode> shown_;
    size_t next_ = 0;
    size_t total_ = 0;
    std::unique_ptr<QTimer> slices_;
};
