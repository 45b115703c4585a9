#pragma once

#include <vector>

#include "items/activatable_item.h"

// Moves the keyboard focus from item `from` by `step` (-1 or +1) to the nearest item that takes
// focus, as the arrow keys do among a bar's destinations; at either end the focus stays.
template <typename Item>
void focusStep(const std::vector<Item*>& items, size_t from, int step) {
    for (long index = long(from) + step; index >= 0 && index < long(items.size()); index += step) {
        ActivatableItem* next = items[size_t(index)];
        if (next->activeFocusOnTab()) {
            next->forceActiveFocus(Qt::TabFocusReason);
            return;
        }
    }
}
