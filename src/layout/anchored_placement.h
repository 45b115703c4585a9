#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "layout/layout_types.h"

// Where a popup opens against the item it belongs to (its anchor).
enum class AnchorSide {
    // Under the anchor, its start edges lined up (a menu of a bar, a popup menu).
    below,
    // Over the anchor, covering it from its top edge.
    over,
    // Beside the anchor's end edge, its top lined up (a submenu).
    after,
};

// The top-left corner of a popup of `size` opened against `anchor` (both in page coordinates),
// moved by `offset` and kept `margin` inside the page. A popup with no room on its side flips
// to the other side when that side has more room; what still does not fit is pushed back
// inside the page, the top-left corner last.
QPointF placeAnchored(QSizeF page, QRectF anchor, QSizeF size, AnchorSide side, QPointF offset,
                      double margin, TextDirection direction);
