/*
 * Focuses an item when asked: "autofocus" only on the first build, "focus" whenever the server
 * gives it a new value.
 */
#include "controls/core/take_focus.h"

void takeAutofocus(QQuickItem& item, const Control& control, bool firstBuild) {
    if (firstBuild && control.attrBool(QStringLiteral("autofocus"), false).value_or(false)) {
        item.forceActiveFocus(Qt::OtherFocusReason);
    }
}

void takeRequestedFocus(QQuickItem& item, const Control& control, FocusRequest& request,
                        bool firstBuild) {
    // A new "focus" value focuses and skips autofocus; a missing or repeated value falls through
    // to the autofocus check.
    if (request.take(control.attrString(QStringLiteral("focus")))) {
        item.forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    takeAutofocus(item, control, firstBuild);
}
