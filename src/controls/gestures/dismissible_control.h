#pragma once

#include <memory>

#include "controls/core/awaited_answer.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"
#include "controls/wrappers/common_wrappers.h"

class ErrorItem;
class DismissibleItem;

// "dismissible": its "content" can be swiped away. With "onConfirmDismiss" the server decides
// whether a swipe dismisses: it is asked with "confirm_dismiss" and answers with the method of
// that name (no answer within the time-out keeps the item).
class DismissibleControl final : public ControlWidget {
public:
    DismissibleControl();
    ~DismissibleControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    void subscribe();
    void send(const char* event, const QString& data = QString());

    std::unique_ptr<DismissibleItem> item_;
    std::unique_ptr<ErrorItem> error_;
    VanuControlBackend* backend_ = nullptr;
    QString id_;
    std::optional<Control> record_;
    AwaitedAnswer confirmation_;
    bool subscribed_ = false;
    ChildSlots content_;
    ChildSlots background_;
    ChildSlots secondaryBackground_;
    CommonWrappers wrappers_;
};
