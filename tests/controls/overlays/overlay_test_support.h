#pragma once

#include "items/overlay_route_item.h"
#include "items/overlay_stack.h"
#include "support/page_test_support.h"

// A page with one view holding a button "b1", and `offstage` (wire records, comma-joined) as
// the children of its overlay container "os", whose ids are `ids`.
inline QString pageWithOverlays(const QString& ids, const QString& offstage,
                                const QString& pageAttrs = {}) {
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["v1","os"]%1},
        {"i":"v1","p":"page","t":"view","c":["b1"],"route":"/"},
        {"i":"b1","p":"v1","t":"filledbutton","text":"Below"},
        {"i":"os","p":"page","t":"offstage","c":[%2]},%3])")
        .arg(pageAttrs.isEmpty() ? QString() : "," + pageAttrs, ids, offstage);
}

inline OverlayStack* overlayStack(MountedTree& tree) {
    return findItem<OverlayStack>(tree.window.contentItem());
}

// The surfaces on the stack that are fully in (not coming or going).
inline int shownSurfaces(MountedTree& tree) {
    int count = 0;
    for (OverlayRouteItem* route : findAllItems<OverlayRouteItem>(tree.window.contentItem())) {
        count += route->progress() == 1.0 && !route->isLeaving() ? 1 : 0;
    }
    return count;
}

inline bool waitForSurfaces(MountedTree& tree, int count) {
    return QTest::qWaitFor(
        [&] {
            OverlayStack* stack = overlayStack(tree);
            return shownSurfaces(tree) == count && stack != nullptr &&
                   stack->surfaceCount() == count;
        },
        5000);
}

inline int eventCount(const MountedTree& tree, const QString& target, const QString& name) {
    int count = 0;
    for (const RecordingBackend::Event& event : tree.backend.events) {
        count += event.target == target && event.name == name ? 1 : 0;
    }
    return count;
}

// An attribute of a control as the store holds it; none when absent.
inline std::optional<QString> attrInStore(const MountedTree& tree, const QString& id,
                                          const QString& name) {
    return tree.store.state().controls.value(id).attrString(name);
}
