/*
 * Builds the iOS-style action sheet control. Each build resolves the theme's sheet look, refreshes
 * the title, message, action and cancel role slots from the named children, and hands the colors
 * and parts to the sheet item. The sheet item is made once in the constructor and only
 * reconfigured by later builds. It is returned inside the common wrappers.
 */
#include "controls/menus/cupertino_action_sheet_control.h"

#include "controls/core/named_children.h"
#include "controls/core/role_slots.h"
#include "controls/menus/cupertino_action_sheet_item.h"
#include "controls/menus/cupertino_action_sheet_look.h"

CupertinoActionSheetControl::CupertinoActionSheetControl()
    : sheet_(std::make_unique<CupertinoActionSheetItem>()),
      actions_(std::make_unique<RoleSlots>()) {}

CupertinoActionSheetControl::~CupertinoActionSheetControl() = default;

ItemNode CupertinoActionSheetControl::build(const ControlBuild& build) {
    const CupertinoActionSheetLook look = cupertinoActionSheetLook(build.theme);
    // The sheet's children inherit its parent's adaptive flag, not its own.
    ControlInputs inputs = build.childInputs();
    inputs.parentAdaptive = build.inputs.parentAdaptive;
    // The title and message get the look's own text styles layered onto the inputs, while the
    // actions and the cancel button take the inputs unchanged.
    const ItemNode title = title_.update(build.env, build.namedChild(QStringLiteral("title")),
                                         withTextStyle(inputs, look.title));
    const ItemNode message = message_.update(build.env, build.namedChild(QStringLiteral("message")),
                                             withTextStyle(inputs, look.message));
    const std::vector<ItemNode> actions =
        actions_->update(build.env, namedChildren(build, {QStringLiteral("action")}), inputs);
    const ItemNode cancel =
        cancel_.update(build.env, build.namedChild(QStringLiteral("cancel")), inputs);
    sheet_->setColors(look.background, look.cancelBackground, look.divider);
    sheet_->setParts(title, message, actions, cancel);
    return wrappers_.constrained(build, ItemNode::of(sheet_.get()));
}
