/*
 * Builds the radio group: its content slot is filled from the first visible "content" child into a
 * proxy item, shown through the common wrappers, or replaced by an error when that child is
 * absent.
 */
#include "controls/toggles/radio_group_control.h"

#include "controls/core/error_control.h"
#include "controls/core/error_item.h"

RadioGroupControl::RadioGroupControl() : box_(std::make_unique<ProxyItem>()) {}

RadioGroupControl::~RadioGroupControl() = default;

ItemNode RadioGroupControl::build(const ControlBuild& build) {
    const std::optional<Control> content = build.namedChild(QStringLiteral("content"));
    content_.updateSingle(build.env, ItemNode::of(box_.get()), content, build.childInputs());
    if (!content) {
        return showError(error_, QStringLiteral("RadioGroup.content must be provided and visible"));
    }
    error_.reset();
    return wrappers_.constrained(build, ItemNode::of(box_.get()));
}
