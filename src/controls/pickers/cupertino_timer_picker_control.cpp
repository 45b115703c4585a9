/*
 * Builds a duration picker from up to three iOS-style wheels for hours, minutes and seconds, laid
 * out side by side with captions by a WheelColumnsItem. `build` reads "mode" to choose which units
 * show and fills each unit's rows with its step labels. It sets up all three wheels, hidden ones
 * too, and turns them to the server's "value" only when that differs from the duration last shown.
 * Each wheel's selection callback adds up the total with `picked`, stores it in `shown_` and sends
 * it. `show` and `picked` both rely on the intervals that `build` sets first.
 */
#include "controls/pickers/cupertino_timer_picker_control.h"

#include <algorithm>

#include "base/debug_print.h"
#include "controls/core/control_events.h"
#include "controls/pickers/wheel_columns_item.h"
#include "controls/pickers/wheel_item.h"
#include "controls/pickers/wheel_look.h"
#include "layout/alignment.h"
#include "style/colors.h"
#include "style/geometry.h"
#include "style/theme/theme_scope.h"

namespace {

constexpr int kHoursPerDay = 24;
// The iOS timer's block, placed by "alignment" in wider room.
constexpr double kTimerWidth = 320;
constexpr int kSixty = 60;
// Indexed by `Unit`, so these must stay in the order hours, minutes, seconds.
const char* const kCaptions[] = {"hours", "min", "sec"};

// A step of 0, a negative one or one that does not divide the hour falls back to one.
int interval(const Control& control, const char* name) {
    // An absent attribute gives 1. For example, 15 divides 60 and is kept, while 7 leaves 4 over
    // and gives 1.
    const qint64 step = control.attrInt(QLatin1String(name)).value_or(1);
    return step > 0 && kSixty % step == 0 ? int(step) : 1;
}

}  // namespace

CupertinoTimerPickerControl::CupertinoTimerPickerControl()
    : columns_(std::make_unique<WheelColumnsItem>()) {
    // All three wheels exist from the start, so `show` and `picked` may index any unit whatever
    // "mode" hides.
    for (auto& wheel : wheels_) {
        wheel = std::make_unique<WheelItem>();
    }
}

CupertinoTimerPickerControl::~CupertinoTimerPickerControl() = default;

ItemNode CupertinoTimerPickerControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const QString mode = control.attrString(QStringLiteral("mode")).value_or(QString());
    // "ms" hides hours and "hm" hides seconds. Any other mode, or none, shows all three. Minutes
    // always show.
    used_ = {mode != QStringLiteral("ms"), true, mode != QStringLiteral("hm")};
    minuteInterval_ = interval(control, "minuteInterval");
    secondInterval_ = interval(control, "secondInterval");

    WheelItem::Settings settings;
    settings.itemExtent = control.attrDouble(QStringLiteral("itemExtent")).value_or(32.0);
    const TextStyle style = wheelTextStyle(theme);
    // With a minute interval of 15, the minute wheel gets 4 rows labelled 0, 15, 30 and 45.
    const int counts[] = {kHoursPerDay, kSixty / minuteInterval_, kSixty / secondInterval_};
    const int steps[] = {1, minuteInterval_, secondInterval_};
    std::vector<WheelItem*> shownWheels;
    std::vector<QString> captions;
    const bool enabled = !build.disabled();
    // Hidden units get their rows and settings too, so that `show` can still turn their wheels
    // within a real row count.
    for (int unit = 0; unit < unitCount; ++unit) {
        rows_[unit].setTexts(
            counts[unit], [step = steps[unit]](int row) { return QString::number(row * step); },
            style);
        WheelItem& wheel = *wheels_[unit];
        wheel.setSettings(settings);
        wheel.setRows(&rows_[unit]);
        wheel.setOverlayColor(wheelOverlayColor(theme.theme().isDark()));
        wheel.setInteractive(enabled);
        // Only shown units go to the columns item. Hidden wheels stay set up but are not parented.
        if (used_[unit]) {
            shownWheels.push_back(&wheel);
            captions.push_back(QString::fromLatin1(kCaptions[unit]));
        }
    }
    columns_->setColumns(shownWheels, captions, style);
    // The block of wheels stays at most 320 wide. Wider room is placed around it by "alignment".
    columns_->setMaxBlockWidth(kTimerWidth);
    columns_->setBackground(
        parseColor(control, QStringLiteral("bgColor"), &theme).value_or(Qt::transparent));
    columns_->setAlignment(
        parseAlignment(control, QStringLiteral("alignment")).value_or(Alignment::center()));

    // A negative or absent value counts as 0 seconds.
    const qint64 value = std::max<qint64>(0, control.attrInt(QStringLiteral("value")).value_or(0));
    // `shown_` is empty at the first build, so the wheels are always placed then. After that, a
    // value equal to the last one shown or sent back does not jump the wheels again.
    if (shown_ != value) {
        show(value);
    }
    const ValueChangeHandler change =
        valueChangeHandler(build, QStringLiteral("value"), QStringLiteral("change"));
    for (auto& wheel : wheels_) {
        // The callbacks are replaced on each build so they carry the current change handler. The
        // row index is ignored because `picked` reads every wheel.
        wheel->setOnSelected([this, change](int) {
            // A wheel reports each row it passes, so a turn across three rows sends three changes,
            // each with its running total.
            shown_ = picked();
            const QString text = QString::number(*shown_);
            debugPrint(text);
            change(text, text);
        });
    }
    return wrappers_.constrained(build, ItemNode::of(columns_.get()));
}

void CupertinoTimerPickerControl::show(qint64 totalSeconds) {
    shown_ = totalSeconds;
    // Durations of a day or more stop at the last hour row. For example, 90061 seconds is 25
    // hours, shown as 23.
    wheels_[hours]->jumpTo(int(std::min<qint64>(totalSeconds / 3600, kHoursPerDay - 1)));
    // For 3725 seconds with a minute interval of 5: 3725 / 60 = 62, 62 % 60 = 2, and 2 / 5 = 0, so
    // row 0. Values between steps round down.
    wheels_[minutes]->jumpTo(int(totalSeconds / kSixty % kSixty / minuteInterval_));
    // For 3725 seconds with a second interval of 1: 3725 % 60 = 5, so row 5.
    wheels_[seconds]->jumpTo(int(totalSeconds % kSixty / secondInterval_));
}

qint64 CupertinoTimerPickerControl::picked() const {
    qint64 total = 0;
    // When hours are hidden ("ms"), the hour wheel adds nothing, whatever it stands on.
    if (used_[hours]) {
        total += qint64(wheels_[hours]->selected()) * 3600;
    }
    // The row times the interval gives minutes. For example, row 3 at interval 15 is 45 minutes,
    // or 2700 seconds.
    total += qint64(wheels_[minutes]->selected()) * minuteInterval_ * kSixty;
    if (used_[seconds]) {
        total += qint64(wheels_[seconds]->selected()) * secondInterval_;
    }
    return total;
}
