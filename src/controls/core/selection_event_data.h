#pragma once

#include <QString>

#include "items/text/text_selection.h"

// The "selection_change" data of a selectable text: "text", "start", "end", "base_offset",
// "extent_offset", "affinity", "directional", "collapsed", "valid", "normalized", "cause".
QString selectionChangeData(const QString& text, const TextSelection& selection,
                            SelectionCause cause);
