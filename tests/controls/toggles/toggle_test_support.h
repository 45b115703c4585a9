#pragma once

#include <QTest>

#include "controls/core/error_item.h"
#include "controls/toggles/toggle_indicator_item.h"
#include "controls/toggles/toggle_item.h"
#include "items/text/text_layout_item.h"
#include "support/column_page.h"
#include "support/family_test_support.h"
#include "support/page_test_support.h"

inline ToggleItem* toggleItem(const MountedTree& tree, const QString& id) {
    return findItem<ToggleItem>(tree.item(id));
}

inline ErrorItem* errorIn(const MountedTree& tree, const QString& id) {
    return findItem<ErrorItem>(tree.item(id));
}

// Clicks the toggle's row at a point of its own, in item coordinates.
inline void clickToggleAt(MountedTree& tree, const QString& id, QPointF local) {
    ToggleItem* item = toggleItem(tree, id);
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(local).toPoint());
    QCoreApplication::processEvents();
}

// The value a toggle shows: true, false, or none for a checkbox's third state.
inline std::optional<bool> shownValue(const MountedTree& tree, const QString& id) {
    return toggleItem(tree, id)->indicator().value();
}
