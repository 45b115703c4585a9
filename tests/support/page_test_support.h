#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <vector>

#include "support/control_fixture.h"

// Finds an item of type `T` in the subtree of `root` (depth first), or none.
template <typename T>
T* findItem(QQuickItem* root) {
    if (root == nullptr) {
        return nullptr;
    }
    if (auto* found = dynamic_cast<T*>(root)) {
        return found;
    }
    for (QQuickItem* child : root->childItems()) {
        if (T* found = findItem<T>(child)) {
            return found;
        }
    }
    return nullptr;
}

// Every item of type `T` in the subtree of `root`, depth first.
template <typename T>
std::vector<T*> findAllItems(QQuickItem* root) {
    std::vector<T*> found;
    if (root == nullptr) {
        return found;
    }
    if (auto* item = dynamic_cast<T*>(root)) {
        found.push_back(item);
    }
    for (QQuickItem* child : root->childItems()) {
        const std::vector<T*> below = findAllItems<T>(child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// Whether the item is on the screen: in the window and visible with all its ancestors.
inline bool shown(QQuickItem* item) {
    return item != nullptr && item->window() != nullptr && item->isVisible();
}

// Presses and releases a key in the tree's window, modifiers included.
inline void pressKey(MountedTree& tree, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&tree.window, key, modifiers);
    QCoreApplication::processEvents();
}

inline std::vector<RecordingBackend::Event> eventsNamed(const MountedTree& tree,
                                                        const QString& name) {
    std::vector<RecordingBackend::Event> found;
    for (const RecordingBackend::Event& event : tree.backend.events) {
        if (event.name == name) {
            found.push_back(event);
        }
    }
    return found;
}
