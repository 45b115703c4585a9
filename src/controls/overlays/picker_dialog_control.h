#pragma once

#include <array>
#include <memory>

#include "controls/core/control_widget.h"
#include "controls/overlays/picker_dialog_item.h"
#include "controls/overlays/surface_handshake.h"

class EmptyItem;
struct PickerDialogLook;
class ThemeScope;

// A control that opens a picker dialog when its "open" turns true, and draws nothing where it
// stands. Closing the dialog writes the text of the value back ("value", and "open" = "false")
// and then reports it: "change" when the user confirmed a value, "dismiss" otherwise (Cancel,
// Escape, a tap outside). The server's own "open" = "false" leaves a shown dialog open: the
// user's answer is still to come.
class PickerDialogControl : public ControlWidget {
public:
    ~PickerDialogControl() override;
    ItemNode build(const ControlBuild& build) final;

protected:
    // The names of the four entry modes on the wire, in the order of `PickerEntry`.
    using EntryNames = std::array<const char*, 4>;

    // `dialog` is the surface shown: it lives as long as the control, and outlives its showing.
    PickerDialogControl(const QString& completedLog, std::unique_ptr<PickerDialogItem> dialog,
                        const EntryNames& entryNames);

    // Sets the dialog up from the record for a new opening.
    virtual void prepare(const ControlBuild& build) = 0;
    template <typename Item>
    Item& dialog() const {
        return static_cast<Item&>(*dialog_);
    }
    // The text a confirmed close reports.
    virtual QString pickedText() const = 0;
    // The text a cancelled close reports, from the latest record.
    virtual QString keptText(const Control& record) const = 0;

    // The entry mode of the attribute `name`; an unknown one is the picker's.
    PickerEntry readEntry(const Control& control, const QString& name) const;

private:
    void closed(bool flagWasSet);
    // Sends "entryModeChange" with the new entry mode's name.
    void reportEntry(bool typed) const;

    // Declared before the handshake, which takes it off the stack first when the control goes.
    std::unique_ptr<PickerDialogItem> dialog_;
    SurfaceHandshake handshake_;
    std::unique_ptr<EmptyItem> empty_;
    EntryNames entryNames_;
    bool confirmed_ = false;
};

// Reads the text attribute `name` into `into`, when the control has it.
void readText(const Control& control, const char* name, QString& into);

// The look the picker dialogs share, from the theme.
PickerDialogLook pickerDialogLook(const ThemeScope& theme);
