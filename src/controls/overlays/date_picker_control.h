#pragma once

#include <memory>

#include "controls/overlays/picker_dialog_control.h"

class DatePickerItem;
class ThemeScope;
struct DatePickerLook;

// "datepicker": opens the Material date picker dialog when its "open" turns true. The picked
// date goes back as ISO 8601 text with "change"; a cancel keeps "value" (else "currentDate")
// and reports it with "dismiss". Dates outside the first and last date are clamped into them.
class DatePickerControl final : public PickerDialogControl {
public:
    DatePickerControl();
    ~DatePickerControl() override;

protected:
    void prepare(const ControlBuild& build) override;
    QString pickedText() const override;
    QString keptText(const Control& record) const override;
};

// The Material 3 colors and type of the dialog, from the theme.
DatePickerLook datePickerLook(const ThemeScope& theme);
