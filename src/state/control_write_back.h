#pragma once

#include <QString>
#include <vector>

#include "base/control_attrs.h"
#include "protocol/control_props_update.h"

class Store;

// A control's change of its own attributes (a typed text, a selected chip), with the names
// lower-cased as the store keeps them.
ControlPropsUpdate controlWriteBack(const QString& controlId, const std::vector<ControlAttr>& attrs);

// Applies a write-back to the store: the state changes at once and the controls rebuild from the
// event loop, after the event handler that wrote it back has returned.
void applyWriteBack(Store& store, const ControlPropsUpdate& update);
