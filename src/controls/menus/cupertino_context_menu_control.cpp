/*
 * Shows its content in place through an anchor item and, when the anchor asks, lifts that content
 * into a preview pushed onto the nearest overlay stack, with the actions box under it. handle_ is
 * set by open and cleared when the route completes or when the error path removes it; the route's
 * completion also gives the content back to the anchor. A build with no action or no content
 * removes any open route, empties the slots and shows an error instead.
 */
#include "controls/menus/cupertino_context_menu_control.h"

#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/core/named_children.h"
#include "controls/core/role_slots.h"
#include "controls/menus/context_menu_anchor_item.h"
#include "controls/menus/context_menu_preview_item.h"
#include "controls/menus/cupertino_action_sheet_item.h"
#include "controls/menus/cupertino_action_sheet_look.h"
#include "style/theme/theme_scope.h"

namespace {

constexpr std::chrono::milliseconds kOpen{250};
constexpr std::chrono::milliseconds kClose{150};

}  // namespace

CupertinoContextMenuControl::CupertinoContextMenuControl()
    : anchor_(std::make_unique<ContextMenuAnchorItem>()),
      preview_(std::make_unique<ContextMenuPreviewItem>()),
      actionsBox_(std::make_unique<CupertinoActionSheetItem>()),
      actions_(std::make_unique<RoleSlots>()) {}

CupertinoContextMenuControl::~CupertinoContextMenuControl() {
    // An open route still holds the preview, which this control owns, so the route is removed
    // before the members are destroyed.
    if (stack_ && handle_ != 0) {
        stack_->remove(handle_);
    }
}

ItemNode CupertinoContextMenuControl::build(const ControlBuild& build) {
    const std::vector<Control> actions = namedChildren(build, {QStringLiteral("action")});
    const std::optional<Control> content = build.namedChild(QStringLiteral("content"));
    const char* problem = nullptr;
    if (actions.empty()) {
        problem =
            "CupertinoContextMenu.actions must be provided and at least one action must be "
            "visible";
    } else if (!content) {
        problem = "CupertinoContextMenu.content must be provided and visible";
    }
    if (problem != nullptr) {
        // The route is removed and handle_ cleared, so a later valid build starts from the closed
        // state.
        if (stack_ && handle_ != 0) {
            stack_->remove(handle_);
            handle_ = 0;
        }
        // The content is taken back from the preview before the slots are emptied, and both slots
        // are then updated with nothing so their children go.
        anchor_->takeContentBack();
        anchor_->setContent({});
        content_.update(build.env, std::nullopt, build.childInputs());
        actions_->update(build.env, {}, build.childInputs());
        return showError(error_, QString::fromLatin1(problem));
    }
    error_.reset();
    const CupertinoActionSheetLook look = cupertinoActionSheetLook(build.theme);
    anchor_->setContent(content_.update(build.env, content, build.childInputs()));
    actionsBox_->setColors(look.background, look.cancelBackground, look.divider);
    actionsBox_->setParts({}, {}, actions_->update(build.env, actions, build.childInputs()), {});
    // Alpha 122 in dark or 61 in light; open reads it when it pushes the route.
    scrim_ = build.theme.isDark() ? QColor(0, 0, 0, 122) : QColor(0, 0, 0, 61);
    if (build.disabled()) {
        anchor_->setOnOpen({});
    } else {
        // A disabled build clears the open callback, so the anchor cannot lift the content.
        anchor_->setOnOpen([this] { open(); });
    }
    // While the menu is open, the preview is refreshed with the newly built content and actions.
    if (handle_ != 0) {
        preview_->setParts(anchor_->lendContent(), ItemNode::of(actionsBox_.get()));
    }
    return ItemNode::of(anchor_.get());
}

void CupertinoContextMenuControl::open() {
    stack_ = OverlayStack::around(anchor_.get());
    // With no stack around the anchor, or with a route already open, nothing happens, so repeated
    // open requests are ignored.
    if (!stack_ || handle_ != 0) {
        return;
    }
    preview_->setParts(anchor_->lendContent(), ItemNode::of(actionsBox_.get()));
    OverlayRoute route;
    route.motion = OverlayRoute::Motion::fadeScale;
    route.enterDuration = kOpen;
    route.exitDuration = kClose;
    route.barrierColor = scrim_;
    route.insets = EdgeInsets{16, 16, 16, 16};
    // Runs when the route finishes: the preview keeps only the actions box and the content returns
    // to the anchor, ready for the next open.
    route.onCompleted = [this] {
        handle_ = 0;
        preview_->setParts({}, ItemNode::of(actionsBox_.get()));
        anchor_->takeContentBack();
    };
    handle_ = stack_->push(ItemNode::of(preview_.get()), std::move(route));
}
