/*
 * Drives one InteractiveTextItem from a text control. Each build resolves the style and paragraph
 * settings, turns the control's span children into styled runs with pointer actions, and wires
 * selection events to the backend. The span inputs are kept in context_, so a change to a nested
 * span, which arrives through a store subscription rather than a rebuild, can redo just the runs.
 * Those subscriptions capture this and are dropped in unwatch, which the destructor calls.
 */
#include "controls/display/text_control.h"

#include "base/debug_print.h"
#include "base/vanu_control_backend.h"
#include "controls/core/semantics_label.h"
#include "controls/core/selection_event_data.h"
#include "controls/display/text_control_style.h"
#include "items/text/interactive_text_item.h"
#include "platform/url_launcher.h"
#include "style/colors.h"
#include "style/theme/theme_scope.h"

namespace {

constexpr double kDefaultCaretWidth = 2.0;
// The selection highlight is the primary color at this opacity.
constexpr double kSelectionOpacity = 0.4;

ParagraphStyle paragraphStyle(const ControlBuild& build, bool selectable) {
    const Control& control = build.control();
    ParagraphStyle paragraph;
    paragraph.align =
        *parseTextAlign(control.attrString(QStringLiteral("textAlign")), TextAlign::start);
    // Selectable text always wraps and is never cut.
    if (!selectable) {
        paragraph.overflow =
            *parseTextOverflow(control.attrString(QStringLiteral("overflow")), TextOverflow::clip);
        // noWrap true turns wrapping off; without it the text wraps.
        paragraph.softWrap = !control.attrBool(QStringLiteral("noWrap"), false).value_or(false);
    }
    if (const std::optional<std::int64_t> lines = control.attrInt(QStringLiteral("maxLines"))) {
        // Taken as given and narrowed to int; without the attribute maxLines keeps its default.
        paragraph.maxLines = int(*lines);
    }
    paragraph.direction =
        build.direction() == TextDirection::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    return paragraph;
}

}  // namespace

// The text item is made once and reused by every build.
TextControl::TextControl() : text_(std::make_unique<InteractiveTextItem>()) {}

TextControl::~TextControl() {
    // Store subscriptions hold this, so they must go before the object does. Before any build
    // watches_ is empty, so the default context's null store is never touched.
    unwatch();
}

ItemNode TextControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const bool selectable = control.attrBool(QStringLiteral("selectable"), false).value_or(false);

    // Filled before applySpans, watchNestedSpans and setSelection, which all read it.
    context_ = SpanContext{build.id(),
                           control.attrString(QStringLiteral("value")).value_or(QString()),
                           resolveTextControlStyle(control, build.theme, build.inputs.textStyle),
                           &build.theme,
                           build.disabled(),
                           &build.env.store,
                           &build.env};
    tree_ = ControlTreeViewModel::fromStore(build.env.store, control);
    text_->setParagraphStyle(paragraphStyle(build, selectable));
    applySpans();
    watchNestedSpans();
    setSelection(build);
    setSemanticsLabel(text_.get(), control.attrString(QStringLiteral("semanticsLabel")),
                      QAccessible::StaticText);
    return wrappers_.constrained(build, ItemNode::of(text_.get()));
}

void TextControl::applySpans() {
    ControlEnvironment* env = context_.env;
    VanuControlBackend* backend = &env->backend;
    const SpanEventSender send = [backend](const QString& id, const QString& name,
                                           const QString& data) {
        backend->triggerControlEvent(id, name, data);
    };
    // The launcher is looked up when the span is clicked: the app may set it after the build.
    const SpanUrlOpener open = [env](const QString& url, const QString& target) {
        if (env->urlLauncher != nullptr) {
            env->urlLauncher->launch(QUrl(url), target);
        }
    };
    spans_ = parseTextSpans(context_.theme, tree_, context_.disabled, send, open);
    std::vector<const InlineSpan*> owners;
    // owners is read as one entry per run; a null entry, plain text, gets empty pointer actions
    // below.
    std::vector<StyledRun> runs = spanRuns(context_.value, context_.style, spans_, owners);
    std::vector<RunPointerActions> actions;
    actions.reserve(owners.size());
    for (const InlineSpan* span : owners) {
        actions.push_back(
            span ? RunPointerActions{span->onTap, span->onEnter, span->onExit, span->clickCursor}
                 : RunPointerActions{});
    }
    text_->setRuns(std::move(runs));
    text_->setRunActions(std::move(actions));
}

void TextControl::watchNestedSpans() {
    // A change of a span wakes the watchers of its parent: watching every span covers the
    // spans below the control's own children.
    QStringList ids;
    collectSpanIds(spans_, ids);
    // Same ids as last time: the subscriptions in place already cover them.
    if (ids == watchedIds_) {
        return;
    }
    // Otherwise every subscription is replaced, not just the changed ones.
    unwatch();
    watchedIds_ = ids;
    for (const QString& id : ids) {
        watches_.push_back(context_.store->subscribeControl(id, [this] { nestedSpanChanged(); }));
    }
}

void TextControl::nestedSpanChanged() {
    // The control may be gone from the store by the time the callback runs; then nothing changes.
    const auto record = context_.store->state().controls.constFind(context_.id);
    if (record == context_.store->state().controls.constEnd()) {
        return;
    }
    ControlTreeViewModel tree = ControlTreeViewModel::fromStore(*context_.store, *record);
    // An unchanged tree skips the rebuild, so a notification that changes nothing the spans use
    // costs only the comparison.
    if (tree == tree_) {
        return;
    }
    tree_ = std::move(tree);
    applySpans();
    // The new spans may carry other ids, so the watch set is recomputed.
    watchNestedSpans();
}

void TextControl::unwatch() {
    for (Store::SubscriptionId id : watches_) {
        context_.store->unsubscribe(id);
    }
    watches_.clear();
    // Clearing the ids too makes the next watchNestedSpans subscribe afresh.
    watchedIds_.clear();
}

void TextControl::setSelection(const ControlBuild& build) {
    const Control& control = build.control();
    const bool selectable = control.attrBool(QStringLiteral("selectable"), false).value_or(false);
    const bool interactive =
        control.attrBool(QStringLiteral("enableInteractiveSelection"), true).value_or(true);
    text_->setSelectable(selectable, interactive);
    if (!selectable) {
        // Not selectable: callbacks left from an earlier selectable build are cleared so they no
        // longer send events.
        text_->setOnSelectionChanged({});
        text_->setOnTap({});
        return;
    }
    const ThemeScope& theme = build.theme;
    QColor highlight = theme.roleColor(ColorRole::primary);
    highlight.setAlphaF(kSelectionOpacity);
    // Paired with the paragraph's resolved text color, which resolveTextControlStyle always sets.
    text_->setSelectionColors(highlight, context_.style.color.value_or(QColor()));
    CaretStyle caret;
    caret.visible = control.attrBool(QStringLiteral("showSelectionCursor"), false).value_or(false);
    caret.color = parseColor(&theme, control.attrString(QStringLiteral("selectionCursorColor")))
                      .value_or(theme.roleColor(ColorRole::primary));
    caret.width =
        control.attrDouble(QStringLiteral("selectionCursorWidth")).value_or(kDefaultCaretWidth);
    caret.height = control.attrDouble(QStringLiteral("selectionCursorHeight"));
    text_->setCaretStyle(caret);

    VanuControlBackend* backend = &build.env.backend;
    const QString id = build.id();
    // Copies taken now: the handlers report the value of this build, not of a later one.
    const QString value = context_.value;
    const QString changed = QStringLiteral("Text %1 selection changed").arg(id);
    text_->setOnSelectionChanged([=](TextSelection selection, SelectionCause cause) {
        debugPrint(changed);
        backend->triggerControlEvent(id, QStringLiteral("selection_change"),
                                     selectionChangeData(value, selection, cause));
    });
    // A tap reports selection_change with no data.
    text_->setOnTap([=] {
        debugPrint(changed);
        backend->triggerControlEvent(id, QStringLiteral("selection_change"));
    });
}
