/*
 * Builds a stack: each build reads alignment, fit, direction and clipping into the shared layout
 * item, then updates the children under it and wraps it in the common wrappers.
 */
#include "controls/stack_control.h"

#include "layout/stack_layout.h"
#include "utils/enumerations.h"
#include "utils/geometry.h"

StackControl::StackControl() : stack_(std::make_unique<LayoutItem<StackLayout>>()) {}

StackControl::~StackControl() = default;

ItemNode StackControl::build(const ControlBuild& build) {
    logBuild("Stack", build.id());
    const Control& control = build.control();
    StackSettings settings;
    settings.alignment =
        *parseAlignment(control, QStringLiteral("alignment"), Alignment::topStart());
    settings.fit = parseStackFit(control.attrString(QStringLiteral("fit")));
    settings.textDirection = build.direction();
    stack_->setSettings(settings);
    const Clip clip = *parseClip(control.attrString(QStringLiteral("clipBehavior")), Clip::hardEdge);
    // Every clip mode except none, including the default hardEdge, turns clipping on.
    stack_->setClip(clip != Clip::none_);
    const ItemNode own = ItemNode::of(stack_.get());
    children_.update(build.env, own, build.visibleChildren(), build.childInputs());
    return wrappers_.constrained(build, own);
}
