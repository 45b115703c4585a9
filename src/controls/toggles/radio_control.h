#pragma once

#include <memory>
#include <optional>

#include "controls/core/control_widget.h"
#include "controls/toggles/toggle_parts.h"
#include "state/store_selection.h"

class ErrorItem;

// "radio": one choice of the nearest enclosing "radiogroup", which holds the chosen value in
// its own "value". The radio shows selected while its "value" equals the group's, follows the
// group's value through the store, and a click (or Space, or a click of an enclosing tile that
// toggles its inputs) writes its value into the group's "value" and sends "change" to the
// group; a "toggleable" radio clicked while selected clears the group (""). Outside a group it
// shows an error in its place. Adaptive on an iOS or macOS page it is drawn iOS-style.
class RadioControl : public ControlWidget {
public:
    RadioControl();
    ~RadioControl() override;
    ItemNode build(const ControlBuild& build) override;

protected:
    // The iOS-style form ("cupertinoradio").
    explicit RadioControl(bool cupertino);

private:
    void groupChanged(const ControlAncestorViewModel& model);
    void choose();

    bool cupertino_ = false;
    const char* logName_ = "Radio";
    ToggleParts parts_;
    std::unique_ptr<StoreSelection<ControlAncestorViewModel>> group_;
    QString id_;
    QString groupId_;
    QString value_;
    bool selected_ = false;
    bool toggleable_ = false;
    ControlEnvironment* env_ = nullptr;
    std::unique_ptr<ErrorItem> error_;
};

// "cupertinoradio".
class CupertinoRadioControl final : public RadioControl {
public:
    CupertinoRadioControl() : RadioControl(true) {}
};
