/*
 * Fills in a CupertinoActionItem for one alert button. It takes colours and the base text style
 * from the iOS dialog look, merges in the control's own textStyle and the enabled state, and shows
 * a centred label from the "content" child or else the "text" attribute. Callbacks are replaced on
 * every update.
 */
#include "controls/overlays/cupertino_dialog_action_control.h"

#include "controls/button_base/cupertino_dialog_look.h"
#include "controls/core/control_events.h"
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

    ParagraphStyle centred;
    centred.align = TextAlign::center;
    // The label is centred; the text attribute falls back to an empty string when missing.
    item.setLabel(label_.update(build, build.namedChild(QStringLiteral("content")),
                                control.attrString(QStringLiteral("text")).value_or(QString()),
                                style, centred));
    item.setColors(look.pressed, look.action);

    ActivatableItem::Callbacks callbacks;
    // A disabled action gets empty callbacks, so a press does nothing and no click is sent.
    if (enabled) {
        callbacks.onActivate = sendEventHandler(build, QStringLiteral("click"));
    }
    item.setCallbacks(std::move(callbacks));
}
