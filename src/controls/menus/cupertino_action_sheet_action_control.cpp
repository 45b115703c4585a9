#include "controls/menus/cupertino_action_sheet_action_control.h"

#include "controls/button_base/cupertino_action_item.h"
#include "controls/button_base/cupertino_dialog_look.h"
#include "controls/core/control_events.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/menus/cupertino_action_sheet_look.h"
#include "items/text/text_layout_item.h"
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
        content_.update(build.env, std::nullopt, build.childInputs());
        return wrappers_.constrained(
            build, showError(error_, QStringLiteral("CupertinoActionSheetAction must have at "
                                                    "minimum text or (visible) content provided")));
    }
    error_.reset();
    const CupertinoActionSheetLook look = cupertinoActionSheetLook(build.theme);
    const bool enabled = !build.disabled();
    const TextStyle style =
        cupertinoActionText(look.actionText, control, enabled, look.destructive, look.disabled);

    ControlInputs inputs = build.childInputs();
    inputs.textStyle = style;
    ItemNode label = content_.update(build.env, content, inputs);
    if (content) {
        text_.reset();
    } else {
        if (!text_) {
            text_ = std::make_unique<TextLayoutItem>();
            ParagraphStyle paragraph;
            paragraph.align = TextAlign::center;
            text_->setParagraphStyle(paragraph);
        }
        text_->setText(*text, style);
        label = ItemNode::of(text_.get());
    }
    item_->setLabel(label);
    item_->setMinHeight(kMinHeight);
    item_->setColors(look.pressed, look.action);
    ActivatableItem::Callbacks callbacks;
    if (enabled) {
        callbacks.onActivate = sendEventHandler(build, QStringLiteral("click"));
    }
    item_->setCallbacks(std::move(callbacks));
    if (const std::optional<MouseCursor> cursor =
            parseMouseCursor(control.attrString(QStringLiteral("mouseCursor")))) {
        item_->setCursor(toQtCursorShape(*cursor));
    }
    return wrappers_.constrained(build, ItemNode::of(item_.get()));
}
