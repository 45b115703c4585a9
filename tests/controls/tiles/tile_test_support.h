/*
 * Shared by tile tests: tileItem finds the TileItem under a mounted record, and clickAt clicks an
 * item at a local point, then runs pending events and lays out again.
 */
#pragma once

#include <QTest>
#include <vector>

#include "controls/tiles/tile_item.h"
#include "support/column_page.h"
#include "support/page_test_support.h"

inline TileItem* tileItem(const MountedTree& tree, const QString& id) {
    return findItem<TileItem>(tree.item(id));
}

// Clicks a point of the item, in its own coordinates.
inline void clickAt(MountedTree& tree, QQuickItem* item, QPointF local) {
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(local).toPoint());
    QCoreApplication::processEvents();
    tree.host->layoutNow();
}
