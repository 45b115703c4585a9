#pragma once

#include <memory>
#include <vector>

#include "controls/wrappers/common_wrappers.h"
#include "controls/core/control_widget.h"
#include "controls/core/text_spans.h"
#include "state/store.h"

class InteractiveTextItem;

// "text": a paragraph in one style (see resolveTextControlStyle), rich text from its
// "textspan" children with their pointer events, and, when "selectable", text that the user
// selects and copies, reported as "selection_change".
class TextControl final : public ControlWidget {
public:
    TextControl();
    ~TextControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    // What the spans are built with, kept so that a change of a nested span (which the
    // control's own slot does not see) rebuilds only the spans.
    struct SpanContext {
        QString id;
        QString value;
        TextStyle style;
        const ThemeScope* theme = nullptr;
        bool disabled = false;
        Store* store = nullptr;
        ControlEnvironment* env = nullptr;
    };
    void applySpans();
    void watchNestedSpans();
    void nestedSpanChanged();
    void unwatch();
    void setSelection(const ControlBuild& build);

    std::unique_ptr<InteractiveTextItem> text_;
    SpanContext context_;
    ControlTreeViewModel tree_;
    std::vector<InlineSpan> spans_;
    std::vector<Store::SubscriptionId> watches_;
    QStringList watchedIds_;
    CommonWrappers wrappers_;
};
