#pragma once

#include <QColor>
#include <QSizeF>

class DecorationItem;

// Shows `ring` as an outline inside a heading or a row of `size` while it has keyboard focus,
// and hides it otherwise.
void placeTableFocusRing(DecorationItem& ring, bool shown, QSizeF size, const QColor& color);
