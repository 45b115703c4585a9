#pragma once

#include <QTest>
#include <vector>

#include "controls/tiles/tile_item.h"
#include "support/column_page.h"
#include "support/page_test_support.h"

inline TileItem* tileItem(const MountedTree& tree, const QString& id) {
    return findItem<TileItem>(tree.item(id));
}

// Every item of type `T` in the subtree of `root`, depth first.
template <typename T>
std::vector<T*> itemsIn(QQuickItem* root) {
    std::vector<T*> found;
    if (root == nullptr) {
        return found;
    }
    if (auto* item = dynamic_cast<T*>(root)) {
        found.push_back(item);
    }
    for (QQuickItem* child : root->childItems()) {
        const std::vector<T*> below = itemsIn<T>(child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// Clicks a point of the item, in its own coordinates.
inline void clickAt(MountedTree& tree, QQuickItem* item, QPointF local) {
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(local).toPoint());
    QCoreApplication::processEvents();
    tree.host->layoutNow();
}
