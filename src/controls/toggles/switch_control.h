#pragma once

#include <memory>

#include "controls/core/control_widget.h"
#include "controls/toggles/toggle_parts.h"

class ThumbImages;

// "switch": the Material switch with a label (its first visible child, else "label"). A click,
// Space, or a click of an enclosing tile that toggles its inputs inverts the value, writes it
// back to "value" and sends "change" with "true" or "false". Adaptive on an iOS or macOS page it
// is drawn as the iOS-style switch.
class SwitchControl : public ControlWidget {
public:
    SwitchControl();
    ~SwitchControl() override;
    ItemNode build(const ControlBuild& build) override;

protected:
    // The iOS-style form ("cupertinoswitch"): a text label only, and thumb images.
    explicit SwitchControl(bool cupertino);

private:
    void flip();

    bool cupertino_ = false;
    ToggleParts parts_;
    bool value_ = false;
    std::function<void(const QString&)> change_;
    std::unique_ptr<ThumbImages> images_;
};

// "cupertinoswitch".
class CupertinoSwitchControl final : public SwitchControl {
public:
    CupertinoSwitchControl() : SwitchControl(true) {}
};
