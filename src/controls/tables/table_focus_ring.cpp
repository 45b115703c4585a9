/*
 * Shows or hides a table's keyboard focus outline, drawn as a 2-pixel border in the given colour
 * over the whole heading or row.
 */
#include "controls/tables/table_focus_ring.h"

#include "items/decoration_item.h"

namespace {

constexpr double kFocusRingWidth = 2;

}  // namespace

void placeTableFocusRing(DecorationItem& ring, bool shown, QSizeF size, const QColor& color) {
    ring.setVisible(shown);
    // A hidden ring keeps its last decoration and geometry; only its visibility changes.
    if (!shown) {
        return;
    }
    BoxDecoration outline;
    outline.border = Border::all(BorderSide{color, kFocusRingWidth, -1.0});
    ring.setDecoration(outline);
    ring.setPosition({0, 0});
    ring.setSize(size);
}
