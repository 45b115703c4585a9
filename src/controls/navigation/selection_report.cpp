/*
 * Sends the selected index to the backend as decimal text: the state first, then the event.
 */
#include "controls/navigation/selection_report.h"

#include "base/debug_print.h"
#include "base/vanu_control_backend.h"

void reportSelection(VanuControlBackend& backend, const QString& controlId, int index,
                     const QString& logPrefix) {
    // Index 2 is written and sent as "2".
    const QString value = QString::number(index);
    debugPrint(logPrefix + value);
    backend.updateControlState(controlId, {{QStringLiteral("selectedIndex"), value}});
    backend.triggerControlEvent(controlId, QStringLiteral("change"), value);
}
