#pragma once

#include <memory>
#include <optional>

#include "controls/core/control_widget.h"
#include "controls/toggles/toggle_parts.h"

class ErrorItem;

// "checkbox": the Material checkbox, optionally with a third, unset state ("tristate"), and a
// label (its first visible child, else "label"). A click, Space, or a click of an enclosing tile
// that toggles its inputs moves the value on (unset -> false -> true -> unset with "tristate",
// else the inverse), writes it back to "value" and sends "change" with "true", "false" or "".
// Adaptive on an iOS or macOS page it is drawn as the iOS-style checkbox.
class CheckboxControl : public ControlWidget {
public:
    CheckboxControl() = default;
    ~CheckboxControl() override;
    ItemNode build(const ControlBuild& build) override;

protected:
    // The iOS-style form ("cupertinocheckbox"), which has no label control.
    explicit CheckboxControl(bool cupertino) : cupertino_(cupertino) {}

private:
    void flip();

    bool cupertino_ = false;
    ToggleParts parts_;
    // The value shown: the server's since the last build, or what the user made of it since.
    std::optional<bool> value_ = false;
    bool tristate_ = false;
    std::function<void(const QString&)> change_;
};

// "cupertinocheckbox".
class CupertinoCheckboxControl final : public CheckboxControl {
public:
    CupertinoCheckboxControl() : CheckboxControl(true) {}
};
