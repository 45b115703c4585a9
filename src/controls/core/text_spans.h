#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "state/view_models.h"
#include "style/text_style.h"
#include "items/text/styled_run.h"

// Sends a span's event: target control id, event name, data.
using SpanEventSender =
    std::function<void(const QString& id, const QString& name, const QString& data)>;
// Opens a span's "url" with its "urlTarget".
using SpanUrlOpener = std::function<void(const QString& url, const QString& target)>;

// One "textspan" control as the paragraph uses it.
struct InlineSpan {
    QString id;
    QString text;
    std::optional<TextStyle> style;
    std::vector<InlineSpan> children;
    std::optional<bool> spellOut;
    std::optional<QString> semanticsLabel;
    // Unset when the span does not react to that pointer action.
    std::function<void()> onTap;
    std::function<void()> onEnter;
    std::function<void()> onExit;
    bool clickCursor = false;
};

// The "textspan" children of `tree`, in child order, each with its nested spans. Without a
// sender no span reacts to the pointer; `openUrl` may be unset (the address is then not opened).
std::vector<InlineSpan> parseTextSpans(const ColorSchemeLookup* theme,
                                       const ControlTreeViewModel& tree, bool parentDisabled,
                                       const SpanEventSender& sendEvent,
                                       const SpanUrlOpener& openUrl = {});

// One span; none when the control is not a "textspan".
std::optional<InlineSpan> parseInlineSpan(const ColorSchemeLookup* theme,
                                          const ControlTreeViewModel& span, bool parentDisabled,
                                          const SpanEventSender& sendEvent,
                                          const SpanUrlOpener& openUrl = {});

// The runs of a paragraph whose root text is `rootText` in `rootStyle`, followed by the spans
// depth first; each span's style is merged over its parent's. `owners` gets, per run, the
// span that holds its text (null for the root run).
std::vector<StyledRun> spanRuns(const QString& rootText, const TextStyle& rootStyle,
                                const std::vector<InlineSpan>& spans,
                                std::vector<const InlineSpan*>& owners);

// The ids of every span, nested ones included.
void collectSpanIds(const std::vector<InlineSpan>& spans, QStringList& ids);
