/*
 * Builds an action sheet button from a control: it validates that there is content or text, takes
 * colors and text style from the theme's action sheet look, and feeds these with the label and
 * click handler into a button item this control owns and reuses across builds. Common wrappers are
 * applied to the button, or to an error item when the control is invalid.
 */
#include "controls/menus/cupertino_action_sheet_action_control.h"

#include "controls/button_base/cupertino_action_item.h"
#include "controls/button_base/cupertino_dialog_look.h"
#include "controls/core/control_events.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/menus/cupertino_action_sheet_look.h"
#include "style/mouse_cursor.h"

namespace {

// An action sheet's buttons are taller than an alert's.
constexpr double kMinHeight = 56;

}  // namespace

CupertinoActionSheetActionControl::CupertinoActionSheetActionControl()
    : item_(std::make_unique<CupertinoActionItem>()) {}

CupertinoActionSheetActionControl::~CupertinoActionSheetActionControl() = default;

ItemNode CupertinoActionSheetActionControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const std::optional<Control> content = build.namedChild(QStringLiteral("content"));
    const std::optional<QString> text = control.attrString(QStringLiteral("text"));
    if (!content && !text) {
        // With neither content nor text, the label is cleared and only the error item is shown,
        // inside the same wrappers.
        label_.clear(build);
        return wrappers_.constrained(
            build, showError(error_, QStringLiteral("CupertinoActionSheetAction must have at "
                                                    "minimum text or (visible) content provided")));
    }
    // A valid build drops any error item left from an earlier invalid build.
    error_.reset();
    const CupertinoActionSheetLook look = cupertinoActionSheetLook(build.theme);
    const bool enabled = !build.disabled();
    // The text style depends on whether the control is enabled, and on the look's destructive and
    // disabled styles.
    const TextStyle style =
        cupertinoActionText(look.actionText, control, enabled, look.destructive, look.disabled);

    ParagraphStyle centred;
    centred.align = TextAlign::center;
    item_->setLabel(label_.update(build, content, text.value_or(QString()), style, centred));
    item_->setMinHeight(kMinHeight);
    item_->setColors(look.pressed, look.action);
    ActivatableItem::Callbacks callbacks;
    // A disabled action gets no activate callback, so pressing it sends nothing.
    if (enabled) {
        callbacks.onActivate = sendEventHandler(build, QStringLiteral("click"));
    }
    item_->setCallbacks(std::move(callbacks));
    // The cursor is changed only when the attribute parses; otherwise the item keeps its current
    // cursor.
    if (const std::optional<MouseCursor> cursor =
            parseMouseCursor(control.attrString(QStringLiteral("mouseCursor")))) {
        item_->setCursor(toQtCursorShape(*cursor));
    }
    return wrappers_.constrained(build, ItemNode::of(item_.get()));
}
