/*
 * Turns a control tree's "textspan" children into InlineSpan values, then flattens them into
 * styled runs for a paragraph. parseTextSpans walks the children and calls parseInlineSpan for
 * each one. parseInlineSpan recurses back through parseTextSpans for nested spans and passes the
 * disabled state down, so a disabled ancestor disables all spans below it. Pointer handlers are
 * attached only to enabled spans and only when a sender exists; they capture the id and callbacks
 * by value. spanRuns then merges styles down the tree and records which span owns each run, in the
 * same pre-order that collectSpanIds uses for ids.
 */
#include "controls/core/text_spans.h"

#include "base/debug_print.h"
#include "style/text_style_merge.h"

namespace {

const QString kTextSpanType = QStringLiteral("textspan");

// An attribute that is absent, or that attrBool yields no value for, counts as false.
bool flag(const Control& control, const QString& name) {
    return control.attrBool(name, false).value_or(false);
}

// A pointer handler that logs `what` and sends `event` when the server listens to it.
std::function<void()> spanHandler(const QString& id, const QString& event, const char* what,
                                  const SpanEventSender& sendEvent) {
    // The lambda copies the id, event name and sender, so it can run after this call returns.
    // `what` is kept as a pointer and must stay valid, which the string literals passed here do.
    // The event always carries empty data.
    return [id, event, what, sendEvent] {
        debugPrint(QStringLiteral("TextSpan %1 %2").arg(id, QLatin1String(what)));
        sendEvent(id, event, QString());
    };
}

// Appends a run for the span's own text, if it has any, then recurses into its children with the
// merged style. `owners` grows in step with `runs`, so owners[i] names the span of runs[i]. A span
// with empty text adds no run but still passes its style on to its children.
void appendRuns(const InlineSpan& span, const TextStyle& parentStyle, std::vector<StyledRun>& runs,
                std::vector<const InlineSpan*>& owners) {
    const TextStyle style = span.style ? mergeTextStyle(parentStyle, *span.style) : parentStyle;
    if (!span.text.isEmpty()) {
        runs.push_back(StyledRun{span.text, style, std::nullopt});
        owners.push_back(&span);
    }
    for (const InlineSpan& child : span.children) {
        appendRuns(child, style, runs, owners);
    }
}

}  // namespace

// Children that are not "textspan" controls are dropped, so the result can be shorter than
// tree.children.
std::vector<InlineSpan> parseTextSpans(const ColorSchemeLookup* theme,
                                       const ControlTreeViewModel& tree, bool parentDisabled,
                                       const SpanEventSender& sendEvent,
                                       const SpanUrlOpener& openUrl) {
    std::vector<InlineSpan> spans;
    for (const ControlTreeViewModel& child : tree.children) {
        if (std::optional<InlineSpan> span =
                parseInlineSpan(theme, child, parentDisabled, sendEvent, openUrl)) {
            spans.push_back(std::move(*span));
        }
    }
    return spans;
}

std::optional<InlineSpan> parseInlineSpan(const ColorSchemeLookup* theme,
                                          const ControlTreeViewModel& tree, bool parentDisabled,
                                          const SpanEventSender& sendEvent,
                                          const SpanUrlOpener& openUrl) {
    const Control& control = tree.control;
    // Only the control's type is lowered, so "TextSpan" and "textspan" both match.
    if (control.type().toLower() != kTextSpanType) {
        return std::nullopt;
    }
    // This flag is passed to the nested spans below, so one disabled span disables every span
    // under it.
    const bool disabled = control.isDisabled() || parentDisabled;
    InlineSpan span;
    span.id = control.id();
    span.text = control.attrString(QStringLiteral("text")).value_or(QString());
    span.style = parseTextStyle(theme, control, QStringLiteral("style"));
    span.spellOut = control.attrBool(QStringLiteral("spellOut"));
    span.semanticsLabel = control.attrString(QStringLiteral("semanticsLabel"));
    span.children = parseTextSpans(theme, tree, disabled, sendEvent, openUrl);
    // A disabled span, or any span parsed without a sender, comes back with its text, style and
    // children but no handlers, and clickCursor stays false.
    const bool live = !disabled && static_cast<bool>(sendEvent);
    if (!live) {
        return span;
    }
    const bool onClick = flag(control, QStringLiteral("onClick"));
    const QString url = control.attrString(QStringLiteral("url")).value_or(QString());
    // A span reacts to taps when it asks for click events or carries a url. With only a url, a tap
    // opens the url and sends no event.
    if (onClick || !url.isEmpty()) {
        const QString target = control.attrString(QStringLiteral("urlTarget")).value_or(QString());
        span.onTap = [id = span.id, onClick, url, target, sendEvent, openUrl] {
            debugPrint(QStringLiteral("TextSpan %1 clicked!").arg(id));
            // The url is opened before the click event is sent. Without an opener, a url-only span
            // still shows the click cursor, but its tap only logs.
            if (!url.isEmpty() && openUrl) {
                openUrl(url, target);
            }
            if (onClick) {
                sendEvent(id, QStringLiteral("click"), QString());
            }
        };
        span.clickCursor = true;
    }
    if (flag(control, QStringLiteral("onEnter"))) {
        span.onEnter = spanHandler(span.id, QStringLiteral("enter"), "entered!", sendEvent);
    }
    if (flag(control, QStringLiteral("onExit"))) {
        span.onExit = spanHandler(span.id, QStringLiteral("exit"), "exited!", sendEvent);
    }
    return span;
}

// The root run always comes first, even for empty rootText, and owners is reset rather than
// appended to. The pointers in owners point into `spans`. Example: root "Hi" with spans A("a",
// child B("b")) and C("") gives runs "Hi", "a", "b" and owners null, &A, &B; C adds no run.
std::vector<StyledRun> spanRuns(const QString& rootText, const TextStyle& rootStyle,
                                const std::vector<InlineSpan>& spans,
                                std::vector<const InlineSpan*>& owners) {
    std::vector<StyledRun> runs{StyledRun{rootText, rootStyle, std::nullopt}};
    owners.assign(1, nullptr);
    for (const InlineSpan& span : spans) {
        appendRuns(span, rootStyle, runs, owners);
    }
    return runs;
}

// Appends without clearing `ids`, and puts each span's id before its children's. Spans with empty
// text are included too, so this list need not line up with the owners from spanRuns.
void collectSpanIds(const std::vector<InlineSpan>& spans, QStringList& ids) {
    for (const InlineSpan& span : spans) {
        ids.append(span.id);
        collectSpanIds(span.children, ids);
    }
}
