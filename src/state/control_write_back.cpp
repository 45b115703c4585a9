/*
 * Turns a control's own attribute edits into a props update with lower-cased names, then
 * dispatches that update to the store with notification deferred to the event loop.
 */
#include "state/control_write_back.h"

#include "state/actions.h"
#include "state/store.h"

ControlPropsUpdate controlWriteBack(const QString& controlId,
                                    const std::vector<ControlAttr>& attrs) {
    ControlPropsUpdate update{controlId, {}};
    update.values.reserve(attrs.size());
    for (const ControlAttr& attr : attrs) {
        update.values.push_back({attr.name.toLower(), attr.value});
    }
    return update;
}

void applyWriteBack(Store& store, const ControlPropsUpdate& update) {
    store.dispatch(UpdateControlPropsAction{{{update}}}, Store::Notify::later);
}
