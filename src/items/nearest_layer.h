#pragma once

#include <QQuickItem>

// The nearest item of type `T` that is a child of `item` or of one of its ancestors: how a
// control finds the layers its page keeps beside its views (the overlay stack, the messenger).
// None when the item is not in such a page.
template <typename T>
T* nearestLayer(const QQuickItem* item) {
    for (const QQuickItem* ancestor = item; ancestor != nullptr;
         ancestor = ancestor->parentItem()) {
        for (QQuickItem* child : ancestor->childItems()) {
            if (auto* layer = dynamic_cast<T*>(child)) {
                return layer;
            }
        }
    }
    return nullptr;
}
