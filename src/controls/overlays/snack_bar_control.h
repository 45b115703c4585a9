#pragma once

#include <memory>

#include "controls/core/control_widget.h"
#include "controls/core/next_child_body.h"
#include "controls/core/role_slot.h"
#include "controls/overlays/message_slot.h"

class ErrorItem;
class IconItem;
class MessageActionItem;
class SnackBarItem;
class TextLayoutItem;

// "snackbar": when its "open" turns true, a snack bar shows at the bottom of the page (in
// place of the one shown) and the control writes "open" back to false at once: the server
// may show it again by setting "open" again. It sends "visible" once it is in and "action"
// when its action is pressed; it leaves by itself after "duration" without a word. In its
// place it shows its next child, or nothing.
class SnackBarControl final : public ControlWidget {
public:
    SnackBarControl();
    ~SnackBarControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    void buildBar(const ControlBuild& build, const std::optional<Control>& content);
    void show(const ControlBuild& build, QQuickItem* anchor);

    NextChildBody body_;
    std::unique_ptr<ErrorItem> error_;
    std::unique_ptr<SnackBarItem> bar_;
    RoleSlot content_;
    std::unique_ptr<MessageActionItem> action_;
    std::unique_ptr<TextLayoutItem> actionText_;
    std::unique_ptr<MessageActionItem> close_;
    std::unique_ptr<IconItem> closeIcon_;
    SnackBarPlacement placement_;
    std::chrono::milliseconds duration_{4000};
    DismissDirection swipe_ = DismissDirection::down;
    bool lastOpen_ = false;
    MessageSlot message_;
};
