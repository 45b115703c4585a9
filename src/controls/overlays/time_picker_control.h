#pragma once

#include <QTime>
#include <memory>

#include "controls/overlays/picker_dialog_control.h"

class TimePickerItem;
class ThemeScope;
struct TimePickerLook;

// "timepicker": opens the Material time picker dialog when its "open" turns true. The time goes
// back as hour and minute without leading zeros ("7:5" for 07:05): the picked one with
// "change", the one it opened on with "dismiss".
class TimePickerControl final : public PickerDialogControl {
public:
    TimePickerControl();
    ~TimePickerControl() override;

protected:
    void prepare(const ControlBuild& build) override;
    QString pickedText() const override;
    QString keptText(const Control& record) const override;

private:
    QTime initial_;
};

// The Material 3 colors and type of the dialog, from the theme.
TimePickerLook timePickerLook(const ThemeScope& theme);
