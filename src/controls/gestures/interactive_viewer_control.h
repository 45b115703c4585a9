#pragma once

#include <memory>
#include <optional>

#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"
#include "controls/gestures/view_transform.h"
#include "controls/wrappers/common_wrappers.h"

class ErrorItem;
class InteractiveViewerItem;

// "interactiveviewer": its first visible child, panned and zoomed by the user and by the
// server's methods ("zoom", "pan", "reset", "save_state", "restore_state").
class InteractiveViewerControl final : public ControlWidget {
public:
    InteractiveViewerControl();
    ~InteractiveViewerControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    void onMethod(const QString& method, const QMap<QString, QString>& args);

    std::unique_ptr<InteractiveViewerItem> item_;
    std::unique_ptr<ErrorItem> error_;
    VanuControlBackend* backend_ = nullptr;
    QString id_;
    std::optional<ViewTransform> saved_;
    ChildSlots content_;
    CommonWrappers wrappers_;
};
