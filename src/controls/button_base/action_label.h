#pragma once

#include <memory>
#include <optional>

#include "controls/core/control_widget.h"
#include "controls/core/role_slot.h"
#include "items/text/styled_run.h"

class TextLayoutItem;

// The label of an action (an iOS alert's, action sheet's or context menu's): its "content"
// child, whose text takes the action's style, else its text in that style.
class ActionLabel {
public:
    ActionLabel();
    ~ActionLabel();
    ActionLabel(const ActionLabel&) = delete;
    ActionLabel& operator=(const ActionLabel&) = delete;

    ItemNode update(const ControlBuild& build, const std::optional<Control>& content,
                    const QString& text, const TextStyle& style, const ParagraphStyle& paragraph);
    // Drops both (the action shows an error instead).
    void clear(const ControlBuild& build);

private:
    RoleSlot content_;
    std::unique_ptr<TextLayoutItem> text_;
};
