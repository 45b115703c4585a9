/*
 * Turns leftover main-axis space into a leading offset and a gap between neighbours. No items, or
 * Start, give zero for both.
 */
#include "layout/free_space.h"

FreeSpaceSplit splitFreeSpace(MainAxisAlignment alignment, double freeSpace, int count) {
    if (count <= 0) {
        return {};
    }
    switch (alignment) {
        case MainAxisAlignment::Start:
            return {};
        case MainAxisAlignment::End:
            return {freeSpace, 0};
        case MainAxisAlignment::Center:
            return {freeSpace / 2, 0};
        case MainAxisAlignment::SpaceBetween:
            return {0, count > 1 ? freeSpace / (count - 1) : 0};
        case MainAxisAlignment::SpaceAround: {
            const double between = freeSpace / count;
            // Example: 90 free over 3 items gives gaps of 30, and half of that, 15, before the
            // first item.
            return {between / 2, between};
        }
        case MainAxisAlignment::SpaceEvenly: {
            const double between = freeSpace / (count + 1);
            // Example: 90 free over 3 items splits into 4 parts of 22.5, at both ends and between
            // the items.
            return {between, between};
        }
    }
    return {};
}
