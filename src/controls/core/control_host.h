#pragma once

#include <QQuickItem>
#include <memory>

#include "controls/core/control_environment.h"
#include "layout/layout_owner.h"

class ControlSlot;
class ViewportCuller;

// The item that mounts a control tree into a window: it owns the tree's layout owner, lays the
// root out with tight constraints of its own size, and relays what changed before each frame
// (polish runs on the UI thread before the scene is synchronized). What lies outside the window
// is culled, so a long page costs the renderer only what shows.
class ControlHost : public QQuickItem {
    Q_OBJECT

public:
    ControlHost(ControlEnvironment& env, const QString& rootId, const ControlInputs& inputs,
                QQuickItem* parent = nullptr);
    ~ControlHost() override;

    ControlSlot& rootSlot() { return *slot_; }
    // Runs the pending layout now instead of before the next frame (tests, snapshots).
    void layoutNow();

protected:
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void placeRoot();

    LayoutOwner owner_;
    std::unique_ptr<ControlSlot> slot_;
    std::unique_ptr<ViewportCuller> culler_;
};
