#include "controls/overlays/cupertino_dialog_action_control.h"

#include "controls/button_base/cupertino_dialog_look.h"
#include "controls/core/control_events.h"
#include "items/text/text_layout_item.h"
#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"

CupertinoDialogActionControl::CupertinoDialogActionControl() = default;

CupertinoDialogActionControl::~CupertinoDialogActionControl() = default;

void CupertinoDialogActionControl::update(const ControlBuild& build, CupertinoActionItem& item) {
    const Control& control = build.control();
    const CupertinoDialogLook look = cupertinoDialogLook(build.theme);
    const bool enabled = !build.disabled();

    const TextStyle style =
        cupertinoActionText(look.actionText, control, enabled, look.destructive, look.disabled,
                            parseTextStyle(&build.theme, control, QStringLiteral("textStyle")));

    ControlInputs inputs = build.childInputs();
    inputs.textStyle = style;
    const std::optional<Control> content = build.namedChild(QStringLiteral("content"));
    ItemNode label = content_.update(build.env, content, inputs);
    if (content) {
        text_.reset();
    } else {
        if (!text_) {
            text_ = std::make_unique<TextLayoutItem>();
        }
        text_->setText(control.attrString(QStringLiteral("text")).value_or(QString()), style);
        ParagraphStyle paragraph;
        paragraph.align = TextAlign::center;
        text_->setParagraphStyle(paragraph);
        label = ItemNode::of(text_.get());
    }
    item.setLabel(label);
    item.setColors(look.pressed, look.action);

    ActivatableItem::Callbacks callbacks;
    if (enabled) {
        callbacks.onActivate = sendEventHandler(build, QStringLiteral("click"));
    }
    item.setCallbacks(std::move(callbacks));
}
