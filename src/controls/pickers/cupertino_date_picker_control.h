#pragma once

#include <QDateTime>
#include <memory>
#include <vector>

#include "controls/core/control_widget.h"
#include "controls/core/error_item.h"
#include "controls/pickers/wheel_rows.h"
#include "controls/wrappers/common_wrappers.h"

class WheelColumnsItem;
class WheelItem;

// "cupertinodatepicker": a date, a time or both on iOS wheels, as "datePickerMode" says
// ("time", "date", "dateAndTime", "monthYear"), columns in "dateOrder" (else the locale's) and
// hours of 12 or 24. "value" gives the first moment shown; a moment turned to outside
// "firstDate" and "lastDate" turns back to the nearest one allowed. Each change writes the
// moment as ISO 8601 text to "value" and sends "change" with it. Settings that cannot hold
// (a minute interval that does not divide the hour, a first moment out of bounds) show
// "CupertinoDatePicker Error: " and what is wrong.
class CupertinoDatePickerControl final : public ControlWidget {
public:
    CupertinoDatePickerControl();
    ~CupertinoDatePickerControl() override;
    ItemNode build(const ControlBuild& build) override;

    enum class Column { year, month, day, date, hour, minute, meridiem };

private:
    struct Wheel {
        Column column;
        TextWheelRows rows;
        std::unique_ptr<WheelItem> wheel;
    };
    // Makes the columns the mode asks for; true when they are new.
    bool layOut(const ControlBuild& build);
    // The row of each column for a moment, and the moment the columns' rows make.
    int rowFor(Column column, const QDateTime& moment) const;
    QDateTime fromRows() const;
    void showMoment(const QDateTime& moment, bool animate);
    void turned(const std::function<void(const QString&, const std::optional<QString>&)>& change);

    std::vector<std::unique_ptr<Wheel>> wheels_;
    std::unique_ptr<WheelColumnsItem> columns_;
    std::unique_ptr<ErrorItem> error_;
    CommonWrappers wrappers_;

    bool started_ = false;
    QDateTime picked_;
    QDateTime first_;
    QDateTime last_;
    int minimumYear_ = 1;
    int maximumYear_ = 9999;
    int minuteInterval_ = 1;
    bool use24h_ = false;
    // The first day of the date column (dateAndTime).
    QDate dayZero_;
    int dayCount_ = 0;
};
