/*
 * Mounts the root slot of a control tree in a Qt Quick item. A change of root, pending layout work
 * or a change of size each request a polish, and the polish lays the root out at the host's exact
 * size. The culler is made after the first placement and destroyed before the slot.
 */
#include "controls/core/control_host.h"

#include "controls/core/control_slot.h"
#include "items/viewport_culler.h"

ControlHost::ControlHost(ControlEnvironment& env, const QString& rootId,
                         const ControlInputs& inputs, QQuickItem* parent)
    : QQuickItem(parent) {
    // Pending work only schedules a polish, so many changes before one frame share one layout
    // pass.
    owner_.setOnPending([this] { polish(); });
    slot_ = std::make_unique<ControlSlot>(env, rootId, inputs);
    slot_->setRootChanged([this] { placeRoot(); });
    placeRoot();
    culler_ = std::make_unique<ViewportCuller>(*this);
}

ControlHost::~ControlHost() {
    culler_.reset();
    // The tree goes before its owner.
    slot_.reset();
}

void ControlHost::placeRoot() {
    const ItemNode root = slot_->root();
    if (!root) {
        return;
    }
    root.item->setParentItem(this);
    // The owner's root is reset only when the node really changes.
    if (owner_.root() != root.node) {
        owner_.setRoot(root.node);
    }
    polish();
}

void ControlHost::layoutNow() {
    const ItemNode root = slot_->root();
    if (!root) {
        return;
    }
    owner_.flush();
    // Tight constraints force the root to the host's size, and the offset pins it at the origin.
    root.node->layout(BoxConstraints::tight(size()));
    root.node->setOffset({0, 0});
    // A first layout of new nodes may have queued nothing; whatever it queued is done too.
    owner_.flush();
}

void ControlHost::updatePolish() {
    layoutNow();
}

void ControlHost::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        polish();
    }
}
