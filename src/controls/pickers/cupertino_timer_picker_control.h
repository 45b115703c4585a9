#pragma once

#include <array>
#include <memory>

#include "controls/core/control_widget.h"
#include "controls/pickers/wheel_rows.h"
#include "controls/wrappers/common_wrappers.h"

class WheelColumnsItem;
class WheelItem;

// "cupertinotimerpicker": a duration on iOS wheels, hours, minutes and seconds as "mode" says
// ("hm", "ms", "hms"), minutes and seconds in steps of their intervals. Each change writes the
// duration in whole seconds to "value" and sends "change" with it.
class CupertinoTimerPickerControl final : public ControlWidget {
public:
    CupertinoTimerPickerControl();
    ~CupertinoTimerPickerControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    enum Unit { hours, minutes, seconds, unitCount };
    void show(qint64 totalSeconds);
    qint64 picked() const;

    std::array<TextWheelRows, unitCount> rows_;
    std::array<std::unique_ptr<WheelItem>, unitCount> wheels_;
    std::array<bool, unitCount> used_{};
    int minuteInterval_ = 1;
    int secondInterval_ = 1;
    // The duration shown, so that the server's own value is not turned to again.
    std::optional<qint64> shown_;
    std::unique_ptr<WheelColumnsItem> columns_;
    CommonWrappers wrappers_;
};
