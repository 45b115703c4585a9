#pragma once

#include <QStringList>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/scheduler.h"
#include "controls/canvas/canvas_item.h"
#include "controls/canvas/resize_throttle.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"
#include "controls/wrappers/common_wrappers.h"
#include "state/store.h"

// "canvas": draws its shape children ("line", "circle", "arc", "path", "points", "rect",
// "oval", "text", "shadow", "fill", "color") behind its "content" child, and with "onResize"
// tells the server its size ("resize", at most once per "resizeInterval" milliseconds).
//
// Each shape is read once per change of its record (a text shape's also per change of its
// spans), so changing one shape reads that shape alone and repaints the picture; a shape that
// cannot be drawn is skipped and the rest are drawn.
class CanvasControl final : public ControlWidget {
public:
    CanvasControl();
    ~CanvasControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    struct ShapeEntry {
        ControlTreeViewModel tree;
        std::shared_ptr<const CanvasShape> shape;  // null: skipped
    };
    void readShapes(const std::vector<Control>& children);
    std::shared_ptr<const CanvasShape> readShape(const ControlTreeViewModel& tree) const;
    void watchSpans();
    void unwatch();
    void painted(QSizeF size);

    std::unique_ptr<CanvasItem> item_;
    ChildSlots content_;
    CommonWrappers wrappers_;

    QString id_;
    Store* store_ = nullptr;
    VanuControlBackend* backend_ = nullptr;
    ShapeContext context_;
    quint64 themeVersion_ = 0;
    std::vector<Control> shapeRecords_;
    std::unordered_map<QString, ShapeEntry> entries_;
    std::vector<Store::SubscriptionId> watches_;
    QStringList watchedIds_;

    bool onResize_ = false;
    qint64 resizeInterval_ = 0;
    std::unique_ptr<QtScheduler> clock_;
    ResizeThrottle throttle_;
    std::optional<Scheduler::Token> retry_;
};
