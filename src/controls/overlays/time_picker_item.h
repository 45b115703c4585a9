#pragma once

#include <QTime>
#include <functional>

#include "controls/overlays/picker_dialog_item.h"

// What a time picker dialog starts from.
struct TimePickerSetup {
    QTime initial;
    PickerEntry entry = PickerEntry::picker;
    // A 24-hour dial (the hours after noon on an inner ring), else 12 hours with AM and PM.
    bool use24 = false;
    QString helpText;
    QString hourLabelText = QStringLiteral("Hour");
    QString minuteLabelText = QStringLiteral("Minute");
    QString errorInvalidText = QStringLiteral("Enter a valid time");
};

struct TimePickerLook {
    QColor selector;          // the hour and minute boxes
    QColor selectedSelector;  // the one the dial sets
    QColor onSelector;
    QColor onSelectedSelector;
    QColor dial;
    QColor hand;
    QColor onHand;
    QColor period;
    QColor onPeriod;
    QColor periodOutline;
    QColor error;
    TextStyle help;
    TextStyle selectorText;
    TextStyle inputText;
    TextStyle dialLabel;
    TextStyle periodLabel;
    TextStyle fieldLabel;
};

// The Material 3 time picker dialog: the hour and the minute above a clock dial that sets the
// one chosen (the hour first, then the minute when the hand is let go), AM and PM beside them on
// a 12-hour clock; or two text fields for them. Up and Down step the chosen part, Left and
// Right choose the hour or the minute.
class TimePickerItem final : public PickerDialogItem {
public:
    TimePickerItem();

    void setup(const TimePickerSetup& setup, const TimePickerLook& look);

    QTime picked() const { return picked_; }
    bool showsMinutes() const { return minutes_; }
    const QString& fieldError() const { return error_; }
    // Where the dial shows `value` (an hour 0 to 23, or a minute), in this item.
    QPointF dialPoint(int value) const;

protected:
    QSizeF dialogSize() const override;
    void paintContent(QPainter& painter) override;
    std::vector<PickerTarget> contentTargets() override;
    bool pickerKey(QKeyEvent* event) override;
    bool pickerPress(QPointF at) override;
    void pickerDrag(QPointF at, bool released) override;
    void entrySwitched(bool typed) override;

private:
    void setHour(int hour);
    void setMinute(int minute);
    bool readTyped() override;
    QPointF dialCenter() const;
    double ringRadius(bool inner) const;
    QRectF selectorRect(bool minute) const;
    QRectF periodRect(bool pm) const;
    void paintSelectors(QPainter& painter);
    void paintDial(QPainter& painter);

    TimePickerSetup setup_;
    TimePickerLook timeLook_;
    QTime picked_;
    bool minutes_ = false;
    QString typedHour_;
    QString typedMinute_;
    QString error_;
};
