/*
 * Turns a parsed markdown block tree into a tree of layout items that this view owns. The
 * top-level blocks go into one root column, a few per slice, and the rest are built from a
 * zero-interval timer. `block` sends each kind to its own builder (paragraph, list, table, code,
 * quote, rule), and these recurse through `blocks` with a Context that carries the inherited text
 * style and alignment. Every item comes from `make`, which keeps ownership in creation order.
 * Text, image and code items are also recorded for the accessors, and the link, tap, selection and
 * image-failure callbacks are wired into them.
 */
#include "controls/markdown/markdown_view.h"

#include <QElapsedTimer>
#include <QTimer>

#include "controls/core/error_item.h"
#include "controls/core/semantics_label.h"
#include "controls/markdown/highlight_view.h"
#include "controls/markdown/markdown_images.h"
#include "items/decorated_box_item.h"
#include "items/image/image_item.h"
#include "items/text/interactive_text_item.h"
#include "layout/constrained_box.h"
#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"

namespace {

// Blocks built per slice of the event loop after the first, and how long a slice may take.
constexpr int kSliceMilliseconds = 8;
// Marker text for list rows: plain bullets, then the two task states chosen by `item->checked`.
const QString kBullet = QStringLiteral("\u2022");
const QString kChecked = QStringLiteral("\u2611");
const QString kUnchecked = QStringLiteral("\u2610");
// The selection highlight is the primary color at this opacity, as in text.
constexpr double kSelectionOpacity = 0.4;

// Converts insets into the left, top, right, bottom order that QMarginsF takes.
QMarginsF margins(const EdgeInsets& insets) {
    return {insets.left, insets.top, insets.right, insets.bottom};
}

// True only when every side equals a default EdgeInsets; `padded` uses it to skip the extra box.
bool isZero(const EdgeInsets& insets) {
    return insets == EdgeInsets{};
}

// A vertical column that is only as tall as its children (Min) and stretches each child to the
// full width, with `spacing` between children.
FlexSettings columnSettings(double spacing) {
    FlexSettings settings;
    settings.direction = Axis::Vertical;
    settings.mainAxisSize = MainAxisSize::Min;
    settings.crossAxisAlignment = CrossAxisAlignment::Stretch;
    settings.spacing = spacing;
    return settings;
}

// Unspecified or unknown cell alignments fall back, so header cells can take the sheet's head
// alignment.
TextAlign cellAlign(MarkdownCellAlign align, TextAlign fallback) {
    switch (align) {
    case MarkdownCellAlign::left:
        return TextAlign::left;
    case MarkdownCellAlign::center:
        return TextAlign::center;
    case MarkdownCellAlign::right:
        return TextAlign::right;
    default:
        return fallback;
    }
}

}  // namespace

// The text style and alignment that paragraphs take where they are (a quote, a list).
struct MarkdownView::Context {
    // Paragraphs compare this against `sheet.p` to decide whether they get the top-level paragraph
    // padding.
    TextStyle style;
    TextAlign align = TextAlign::start;
};

MarkdownView::MarkdownView() = default;

MarkdownView::~MarkdownView() {
    // Destroying the timer first means no timeout can run `buildSlice` while the items are being
    // freed.
    slices_.reset();
    // Children were made after their parents: the deepest go first.
    while (!items_.empty()) {
        items_.pop_back();
    }
}

template <typename T>
T* MarkdownView::make() {
    // The view owns every item it creates; the raw pointer stays valid for the view's lifetime,
    // and items_ keeps creation order for the destructor.
    auto item = std::make_unique<T>();
    T* raw = item.get();
    items_.push_back(std::move(item));
    return raw;
}

ItemNode MarkdownView::build(std::shared_ptr<const MarkdownBlock> document,
                             const MarkdownViewSettings& settings, const ThemeScope& theme,
                             MarkdownCallbacks callbacks) {
    document_ = std::move(document);
    settings_ = settings;
    theme_ = &theme;
    callbacks_ = std::move(callbacks);
    // The root exists before any block is built, so the caller gets a node now and the blocks fill
    // it in slice by slice.
    root_ = make<LayoutItem<FlexLayout>>();
    root_->setSettings(columnSettings(settings_.sheet.blockSpacing));
    next_ = 0;
    // A null document gives zero blocks, so `built()` is already true and no timer is made.
    total_ = document_ ? document_->children.size() : 0;
    buildSlice();
    if (!built()) {
        // With a zero interval the timer fires on each pass of the event loop, building one
        // time-limited slice each time until all blocks are done.
        slices_ = std::make_unique<QTimer>();
        slices_->setInterval(0);
        QObject::connect(slices_.get(), &QTimer::timeout, [this] {
            buildSlice();
            if (built()) {
                slices_->stop();
            }
        });
        slices_->start();
    }
    return ItemNode::of(root_);
}

void MarkdownView::finishBuild() {
    // Builds the rest synchronously, then stops the timer so no late timeout runs.
    while (!built()) {
        buildSlice();
    }
    if (slices_) {
        slices_->stop();
    }
}

void MarkdownView::buildSlice() {
    QElapsedTimer clock;
    clock.start();
    // Top-level blocks take the plain paragraph style and the sheet's alignment, which also marks
    // their paragraphs for `pPadding`.
    const Context context{settings_.sheet.p, settings_.sheet.textAlign};
    // At least one block per slice, so that the build always ends; an empty document has none.
    while (next_ < total_) {
        const MarkdownBlock& child = *document_->children[next_++];
        if (ItemNode node = block(child, context)) {
            shown_.push_back(node);
        }
        // The check comes after each block. If every block takes about 1 ms, a slice holds 8 of
        // them, so 100 blocks need 13 slices including the first.
        if (clock.elapsed() >= kSliceMilliseconds) {
            break;
        }
    }
    // shown_ holds every top-level node built so far, so the root's child list is replaced with
    // the whole list each time, then laid out again.
    setItemChildren(ItemNode::of(root_), shown_);
    root_->markNeedsLayout();
}

ItemNode MarkdownView::blocks(const std::vector<std::unique_ptr<MarkdownBlock>>& children,
                              const Context& context, double spacing) {
    // Null nodes (from an unmatched kind) are skipped rather than leaving gaps.
    auto* column = make<LayoutItem<FlexLayout>>();
    column->setSettings(columnSettings(spacing));
    std::vector<ItemNode> nodes;
    nodes.reserve(children.size());
    for (const auto& child : children) {
        if (ItemNode node = block(*child, context)) {
            nodes.push_back(node);
        }
    }
    setItemChildren(ItemNode::of(column), nodes);
    return ItemNode::of(column);
}

ItemNode MarkdownView::block(const MarkdownBlock& block, const Context& context) {
    const MarkdownStyleSheet& sheet = settings_.sheet;
    switch (block.kind) {
    case MarkdownBlockKind::paragraph:
        // A paragraph gets `pPadding` only when its style is still `sheet.p`, as at top level or
        // in a top-level list; quote paragraphs use the blockquote style and get none.
        return paragraph(block.runs, context.style, context.align,
                         context.style == sheet.p ? sheet.pPadding : EdgeInsets{});
    case MarkdownBlockKind::heading: {
        // The level is clamped to 1..6 and then made zero-based: level 0 uses h[0] and level 9
        // uses h[5].
        const size_t level = size_t(std::clamp(block.level, 1, 6) - 1);
        return paragraph(block.runs, sheet.h[level], sheet.hAlign[level], sheet.hPadding[level]);
    }
    case MarkdownBlockKind::codeBlock:
        return codeBlock(block);
    case MarkdownBlockKind::blockQuote: {
        auto* box = make<DecoratedBoxItem>();
        box->setDecorations(sheet.blockquoteDecoration, std::nullopt);
        box->setPadding(margins(sheet.blockquotePadding));
        // Everything inside the quote takes the blockquote style and alignment instead of the
        // outer context.
        const Context inner{sheet.blockquote, sheet.blockquoteAlign};
        setItemChildren(ItemNode::of(box), {blocks(block.children, inner, sheet.blockSpacing)});
        return ItemNode::of(box);
    }
    case MarkdownBlockKind::bulletList:
    case MarkdownBlockKind::orderedList:
        return list(block, context);
    case MarkdownBlockKind::rule: {
        auto* rule = make<DecoratedBoxItem>();
        rule->setDecorations(sheet.horizontalRuleDecoration, std::nullopt);
        // The rule has no content, so its height is the sum of its top and bottom border widths,
        // given as top padding. Widths of 1 and 0 make a box 1 tall.
        double height = 0;
        if (sheet.horizontalRuleDecoration && sheet.horizontalRuleDecoration->border) {
            const Border& border = *sheet.horizontalRuleDecoration->border;
            height = (border.top ? border.top->width : 0) + (border.bottom ? border.bottom->width : 0);
        }
        rule->setPadding(QMarginsF(0, height, 0, 0));
        return ItemNode::of(rule);
    }
    case MarkdownBlockKind::table:
        return table(block, context);
    case MarkdownBlockKind::document:
    case MarkdownBlockKind::listItem:
    case MarkdownBlockKind::tableRow:
    case MarkdownBlockKind::tableCell:
        // Only inside their containers; a stray one shows its blocks.
        return blocks(block.children, context, sheet.blockSpacing);
    }
    return {};
}

ItemNode MarkdownView::padded(ItemNode child, const EdgeInsets& padding) {
    // Zero padding returns the child itself, so no padding box is added to the tree.
    if (isZero(padding)) {
        return child;
    }
    auto* box = make<LayoutItem<PaddingBox>>();
    box->setPadding(margins(padding));
    setItemChildren(ItemNode::of(box), {child});
    return ItemNode::of(box);
}

ItemNode MarkdownView::paragraph(const std::vector<MarkdownRun>& runs, const TextStyle& style,
                                 TextAlign align, const EdgeInsets& padding) {
    // Text between images is one paragraph each; images stand on lines of their own.
    std::vector<ItemNode> pieces;
    size_t from = 0;
    // `i` runs one past the end as a sentinel that flushes trailing text. Runs [text, text, image,
    // text] give text(0,2), image(2), text(3,4).
    for (size_t i = 0; i <= runs.size(); ++i) {
        if (i < runs.size() && !runs[i].image) {
            continue;
        }
        if (i > from) {
            pieces.push_back(ItemNode::of(text(runs, from, i, style, align)));
        }
        if (i < runs.size()) {
            pieces.push_back(image(runs[i]));
        }
        from = i + 1;
    }
    // A paragraph with no runs still yields one empty text item rather than nothing.
    if (pieces.empty()) {
        pieces.push_back(ItemNode::of(text(runs, 0, 0, style, align)));
    }
    // One piece needs no column and is only padded.
    if (pieces.size() == 1) {
        return padded(pieces.front(), padding);
    }
    auto* column = make<LayoutItem<FlexLayout>>();
    FlexSettings settings = columnSettings(0);
    // Start alignment keeps each piece at its own width, so images are not stretched to the column
    // width.
    settings.crossAxisAlignment = CrossAxisAlignment::Start;
    column->setSettings(settings);
    setItemChildren(ItemNode::of(column), pieces);
    return padded(ItemNode::of(column), padding);
}

InteractiveTextItem* MarkdownView::text(const std::vector<MarkdownRun>& runs, size_t from,
                                        size_t to, const TextStyle& style, TextAlign align) {
    const MarkdownStyleSheet& sheet = settings_.sheet;
    auto* item = make<InteractiveTextItem>();
    // Recorded so `texts()` reaches every text item, including those inside images' paragraphs,
    // lists and tables.
    texts_.push_back(item);
    std::vector<StyledRun> styled;
    std::vector<RunPointerActions> actions;
    QString whole;
    for (size_t i = from; i < to; ++i) {
        const MarkdownRun& run = runs[i];
        TextStyle runStyle = style;
        // Marks are merged in a fixed order: code, emphasis, strong, strikethrough, then link,
        // each merged over the style built so far.
        if (run.marks & MarkdownMark::code) {
            runStyle = mergeTextStyle(runStyle, sheet.code);
        }
        if (run.marks & MarkdownMark::emphasis) {
            runStyle = mergeTextStyle(runStyle, sheet.em);
        }
        if (run.marks & MarkdownMark::strong) {
            runStyle = mergeTextStyle(runStyle, sheet.strong);
        }
        if (run.marks & MarkdownMark::strikethrough) {
            runStyle = mergeTextStyle(runStyle, sheet.del);
        }
        RunPointerActions action;
        if (run.marks & MarkdownMark::link) {
            runStyle = mergeTextStyle(runStyle, sheet.a);
            action.clickCursor = true;
            if (callbacks_.tapLink) {
                // The href is captured by value, so the handler does not depend on the run vector
                // after the build.
                action.onTap = [tap = callbacks_.tapLink, href = run.href] { tap(href); };
            }
        } else {
            // Non-link runs share the plain tap callback, which may be empty.
            action.onTap = callbacks_.tapText;
        }
        // `whole` joins the texts of runs from..to, so the selection callback reports the full
        // text of this piece and not one run.
        whole += run.text;
        styled.push_back(StyledRun{run.text, runStyle, {}});
        actions.push_back(std::move(action));
    }
    ParagraphStyle paragraph;
    paragraph.align = align;
    item->setParagraphStyle(paragraph);
    item->setRuns(std::move(styled));
    item->setRunActions(std::move(actions));
    item->setSelectable(settings_.selectable);
    if (settings_.selectable) {
        // The highlight is the theme's primary color at reduced opacity. The second color is the
        // style's text color, or an invalid QColor when the style leaves it unset.
        QColor highlight = theme_->roleColor(ColorRole::primary);
        highlight.setAlphaF(kSelectionOpacity);
        item->setSelectionColors(highlight, style.color.value_or(QColor()));
        if (callbacks_.selectionChanged) {
            item->setOnSelectionChanged(
                [changed = callbacks_.selectionChanged, whole](TextSelection selection,
                                                               SelectionCause cause) {
                    changed(whole, selection, cause);
                });
        }
    }
    return item;
}

ItemNode MarkdownView::image(const MarkdownRun& run) {
    const MarkdownImageSource source = markdownImageSource(run.imageSrc, settings_.images);
    // A source that cannot be resolved is replaced by an error item at once, and no image item is
    // created.
    if (!source.error.isEmpty()) {
        auto* error = make<ErrorItem>();
        error->setTexts(source.error, std::nullopt);
        return ItemNode::of(error);
    }
    // The holder is what the parent sees, so a later failure can swap its child without touching
    // the parent's child list.
    auto* holder = make<LayoutItem<PaddingBox>>();
    auto* picture = make<ImageItem>();
    images_.push_back(picture);
    // The run's text, when present, becomes the image's accessible label.
    setSemanticsLabel(picture, run.text.isEmpty() ? std::nullopt : std::optional(run.text),
                      QAccessible::Graphic);
    // The picture is in place before it loads: a source that fails at once replaces it.
    setItemChildren(ItemNode::of(holder), {ItemNode::of(picture)});
    const QString src = run.imageSrc;
    // The handler captures `this` and `holder`; both are owned by this view. A true result from
    // `imageFailed` means the callback filled the holder itself.
    picture->setOnError([this, holder, src](const QString& reason) {
        if (callbacks_.imageFailed && callbacks_.imageFailed(holder)) {
            return;
        }
        auto* error = make<ErrorItem>();
        error->setTexts(QStringLiteral("Image failed to load: ") + src, reason);
        setItemChildren(ItemNode::of(holder), {ItemNode::of(error)});
        holder->markNeedsLayout();
    });
    picture->setRequest(source.request);
    return ItemNode::of(holder);
}

ItemNode MarkdownView::list(const MarkdownBlock& list, const Context& context) {
    const MarkdownStyleSheet& sheet = settings_.sheet;
    // For ordered lists `level` holds the first number, so a list whose level is 3 shows "3.",
    // "4.", and so on.
    const bool ordered = list.kind == MarkdownBlockKind::orderedList;
    auto* column = make<LayoutItem<FlexLayout>>();
    column->setSettings(columnSettings(0));
    const Context inner{context.style,
                        ordered ? sheet.orderedListAlign : sheet.unorderedListAlign};
    std::vector<ItemNode> rows;
    int number = list.level;
    for (const auto& item : list.children) {
        // Children that are not list items are rendered as blocks inside the column and do not
        // advance the number.
        if (item->kind != MarkdownBlockKind::listItem) {
            if (ItemNode node = block(*item, inner)) {
                rows.push_back(node);
            }
            continue;
        }
        auto* row = make<LayoutItem<FlexLayout>>();
        FlexSettings rowSettings;
        rowSettings.direction = Axis::Horizontal;
        // Bullets sit on the first line's baseline.
        rowSettings.crossAxisAlignment = CrossAxisAlignment::Baseline;
        row->setSettings(rowSettings);

        auto* bulletBox = make<LayoutItem<ConstrainedBox>>();
        BoxConstraints width;
        // The marker column is at least `listIndent` wide, and markers are aligned to its end, so
        // "9." and "10." line up at their dots.
        width.minWidth = sheet.listIndent;
        bulletBox->setExtraConstraints(width);
        auto* bullet = make<InteractiveTextItem>();
        ParagraphStyle bulletParagraph;
        bulletParagraph.align = TextAlign::end;
        bullet->setParagraphStyle(bulletParagraph);
        if (item->task) {
            // Task items show a check marker with the checkbox style instead of a number or
            // bullet.
            bullet->setText(item->checked ? kChecked : kUnchecked,
                            mergeTextStyle(context.style, sheet.checkbox));
        } else {
            bullet->setText(ordered ? QStringLiteral("%1.").arg(number) : kBullet,
                            mergeTextStyle(context.style, sheet.listBullet));
        }
        RunPointerActions tap;
        // Tapping the marker behaves like tapping plain text.
        tap.onTap = callbacks_.tapText;
        bullet->setRunActions({tap});
        setItemChildren(ItemNode::of(bulletBox), {padded(ItemNode::of(bullet), sheet.listBulletPadding)});

        ItemNode content = blocks(item->children, inner, sheet.blockSpacing);
        // Flex 1 with a tight fit makes the content take all the width left beside the marker.
        content.node->setFlexData(FlexParentData{1, FlexFit::Tight});
        setItemChildren(ItemNode::of(row), {ItemNode::of(bulletBox), content});
        rows.push_back(ItemNode::of(row));
        ++number;
    }
    setItemChildren(ItemNode::of(column), rows);
    return ItemNode::of(column);
}

ItemNode MarkdownView::table(const MarkdownBlock& table, const Context& context) {
    const MarkdownStyleSheet& sheet = settings_.sheet;
    // All table lines use one side of width 1 in the table border color.
    const BorderSide side{sheet.tableBorderColor, 1.0};
    auto* frame = make<DecoratedBoxItem>();
    BoxDecoration outer;
    // The frame sets the first and fourth sides of its Border and each cell sets the second and
    // third. Between them every cell edge and the outer edges each get one line.
    outer.border = Border{side, std::nullopt, std::nullopt, side};
    frame->setDecorations(std::nullopt, outer);
    auto* column = make<LayoutItem<FlexLayout>>();
    column->setSettings(columnSettings(0));
    std::vector<ItemNode> rows;
    for (const auto& row : table.children) {
        auto* line = make<LayoutItem<FlexLayout>>();
        FlexSettings rowSettings;
        rowSettings.direction = Axis::Horizontal;
        rowSettings.crossAxisAlignment = CrossAxisAlignment::Stretch;
        line->setSettings(rowSettings);
        std::vector<ItemNode> cells;
        for (const auto& cell : row->children) {
            auto* box = make<DecoratedBoxItem>();
            // The sheet's cell decoration is used, but its border is always replaced by the grid
            // sides.
            BoxDecoration decoration = sheet.tableCellsDecoration.value_or(BoxDecoration{});
            decoration.border = Border{std::nullopt, side, side, std::nullopt};
            box->setDecorations(decoration, std::nullopt);
            box->setPadding(margins(sheet.tableCellsPadding));
            // A cell is a header when either its row or the cell itself is marked as one; header
            // style merges `tableHead` over `tableBody`.
            const bool head = row->header || cell->header;
            const TextStyle style =
                head ? mergeTextStyle(sheet.tableBody, sheet.tableHead) : sheet.tableBody;
            const TextAlign align =
                cellAlign(cell->align, head ? sheet.tableHeadAlign : TextAlign::start);
            setItemChildren(ItemNode::of(box), {paragraph(cell->runs, style, align, {})});
            // Every cell has flex 1, so the cells of a row share its width equally, and the row's
            // Stretch gives them the height of the tallest.
            box->setFlexData(FlexParentData{1, FlexFit::Tight});
            cells.push_back(ItemNode::of(box));
        }
        setItemChildren(ItemNode::of(line), cells);
        rows.push_back(ItemNode::of(line));
    }
    (void)context;
    setItemChildren(ItemNode::of(column), rows);
    setItemChildren(ItemNode::of(frame), {ItemNode::of(column)});
    return padded(ItemNode::of(frame), sheet.tablePadding);
}

ItemNode MarkdownView::codeBlock(const MarkdownBlock& code) {
    // Code blocks read their padding, decoration and text style from `codeSheet`, not from the
    // main sheet.
    const MarkdownStyleSheet& sheet = settings_.codeSheet;
    auto* view = make<HighlightView>();
    codeViews_.push_back(view);
    HighlightViewSettings settings;
    settings.code = markdownCodeText(code.code);
    settings.language = code.language;
    settings.theme = settings_.codeTheme;
    settings.padding = sheet.codeblockPadding;
    settings.decoration = sheet.codeblockDecoration;
    settings.textStyle = sheet.code;
    settings.selectable = settings_.selectable;
    view->setSettings(settings, *theme_);
    return ItemNode::of(view);
}
