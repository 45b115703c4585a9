/*
 * Shows an action's label as its "content" child control when there is one, else as a text item
 * made on demand and dropped again once content appears.
 */
#include "controls/button_base/action_label.h"

#include "items/text/text_layout_item.h"

ActionLabel::ActionLabel() = default;

ActionLabel::~ActionLabel() = default;

ItemNode ActionLabel::update(const ControlBuild& build, const std::optional<Control>& content,
                             const QString& text, const TextStyle& style,
                             const ParagraphStyle& paragraph) {
    ControlInputs inputs = build.childInputs();
    inputs.textStyle = style;
    // The slot is updated even without content, and the action's style reaches the child through
    // its inputs.
    const ItemNode child = content_.update(build.env, content, inputs);
    if (content) {
        text_.reset();
        return child;
    }
    if (!text_) {
        text_ = std::make_unique<TextLayoutItem>();
    }
    text_->setParagraphStyle(paragraph);
    text_->setText(text, style);
    return ItemNode::of(text_.get());
}

void ActionLabel::clear(const ControlBuild& build) {
    content_.update(build.env, std::nullopt, build.childInputs());
    text_.reset();
}
