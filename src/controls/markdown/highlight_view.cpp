/*
 * Shows a fenced code block as a background item behind a text item inside a padding box.
 * setSettings derives a base text style and a background from the theme's "root" entry and the
 * scope's role colors. It then takes colored runs from the shared highlighter's cache, or shows
 * the code as one plain run and asks the highlighter for runs under a ticket whose callback
 * replaces them later. showRuns styles each run by laying the theme's class styles over the base.
 * The destructor cancels an open ticket so that its callback is not delivered to a destroyed view.
 */
#include "controls/markdown/highlight_view.h"

#include "items/decoration_item.h"
#include "items/text/interactive_text_item.h"
#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"

namespace {

const QString kRoot = QStringLiteral("root");
const QString kMonospace = QStringLiteral("monospace");
// The selection highlight is the primary color at this opacity, as in text.
constexpr double kSelectionOpacity = 0.4;

}  // namespace

// Classes are applied in order, so for ("function", "title") a title color overrides the function
// color; a class the theme lacks adds nothing.
TextStyle highlightRunStyle(const TextStyle& base, const CodeTheme& theme,
                            const QStringList& classes) {
    TextStyle style = base;
    for (const QString& name : classes) {
        const auto found = theme.constFind(name);
        if (found != theme.constEnd()) {
            style = mergeTextStyle(style, *found);
        }
    }
    return style;
}

HighlightView::HighlightView()
    : background_(std::make_unique<DecorationItem>()),
      text_(std::make_unique<InteractiveTextItem>()) {
    background_->setParentItem(this);
    // The negative z draws the background under the text.
    background_->setZ(-1);
    // Only the text item is a layout child; the background is sized separately in applyGeometry.
    setItemChildren(ItemNode::of(this), {ItemNode::of(text_.get())});
}

HighlightView::~HighlightView() {
    if (ticket_ != 0) {
        CodeHighlighter::shared().cancel(ticket_);
    }
}

void HighlightView::setSettings(const HighlightViewSettings& settings, const ThemeScope& scope) {
    const CodeTheme& theme = settings.theme;
    const TextStyle root = theme.value(kRoot);
    // The theme's own text color wins: the code style's color belongs to the page's theme and
    // would be unreadable on a dark code theme's background.
    TextStyle own = settings.textStyle;
    if (root.color) {
        own.color.reset();
    }
    TextStyle base;
    base.color = root.color.value_or(scope.roleColor(ColorRole::onSurfaceVariant));
    base.fontFamily = kMonospace;
    base = mergeTextStyle(base, own);
    // Runs get no background of their own; the block's background comes only from the decoration
    // item.
    base.backgroundColor.reset();

    BoxDecoration background;
    background.color = root.backgroundColor.value_or(scope.roleColor(ColorRole::surfaceContainerHighest));
    if (settings.decoration) {
        background.borderRadius = settings.decoration->borderRadius;
    }
    background_->setDecoration(background);
    setPadding(QMarginsF(settings.padding.left, settings.padding.top, settings.padding.right,
                         settings.padding.bottom));

    ParagraphStyle paragraph;
    paragraph.softWrap = true;
    text_->setParagraphStyle(paragraph);
    text_->setSelectable(settings.selectable);
    if (settings.selectable) {
        QColor highlight = scope.roleColor(ColorRole::primary);
        highlight.setAlphaF(kSelectionOpacity);
        // Selected text keeps the base color, or an invalid QColor when the base has none.
        text_->setSelectionColors(highlight, base.color.value_or(QColor()));
    }

    // The new values are compared with the previous ones before they are stored. When nothing
    // changed and colors are either shown or already requested, no new request is made. On the
    // first call highlighted_ and ticket_ are both unset, so a request always follows.
    const bool same = settings.code == settings_.code && settings.language == settings_.language &&
                      settings.theme == settings_.theme && base == base_;
    settings_ = settings;
    base_ = base;
    if (same && (highlighted_ || ticket_ != 0)) {
        return;
    }
    CodeHighlighter& highlighter = CodeHighlighter::shared();
    if (ticket_ != 0) {
        // A request for older code is cancelled so that its callback cannot later replace the new
        // runs.
        highlighter.cancel(ticket_);
        ticket_ = 0;
    }
    if (const std::shared_ptr<const HighlightRuns> runs =
            highlighter.cached(settings.code, settings.language)) {
        showRuns(*runs);
        highlighted_ = true;
        return;
    }
    // Plain until the colors come.
    showRuns(HighlightRuns{HighlightRun{settings.code, {}}});
    highlighted_ = false;
    ticket_ = highlighter.highlight(settings.code, settings.language,
                                    [this](std::shared_ptr<const HighlightRuns> runs) {
                                        ticket_ = 0;
                                        highlighted_ = true;
                                        showRuns(*runs);
                                    });
}

// Reads base_ and settings_.theme, so setSettings stores both before it calls this.
void HighlightView::showRuns(const HighlightRuns& runs) {
    std::vector<StyledRun> styled;
    styled.reserve(runs.size());
    for (const HighlightRun& run : runs) {
        styled.push_back(
            StyledRun{run.text, highlightRunStyle(base_, settings_.theme, run.classes), {}});
    }
    text_->setRuns(std::move(styled));
}

void HighlightView::applyGeometry() {
    LayoutItem<PaddingBox>::applyGeometry();
    // The background covers the whole padded size, padding included.
    background_->setSize(PaddingBox::size());
}
