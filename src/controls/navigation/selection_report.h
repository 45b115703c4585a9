#pragma once

#include <QString>

class VanuControlBackend;

// Adopts the user's choice of destination `index` of a bar, rail or drawer: writes
// "selectedIndex" and sends "change", after the diagnostic line `logPrefix` and the index.
void reportSelection(VanuControlBackend& backend, const QString& controlId, int index,
                     const QString& logPrefix);
