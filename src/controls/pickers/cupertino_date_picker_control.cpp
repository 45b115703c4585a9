/*
 * Shows a date, a time or both on a row of wheels, one per column, and keeps the moment they stand
 * on in picked_. Each build rereads the attributes and checks the first moment until the picker
 * has first shown. It then has layOut make or refresh the wheels before showMoment turns them to
 * picked_. A turn of any wheel runs turned, which has fromRows build a moment from every wheel's
 * row, pulls it inside firstDate and lastDate, turns the wheels to it and reports it. rowFor and
 * fromRows map between a moment and the rows, one each way, and parts with no column come from
 * picked_.
 */
#include "controls/pickers/cupertino_date_picker_control.h"

#include <QLocale>
#include <algorithm>

#include "base/debug_print.h"
#include "base/iso_date_text.h"
#include "controls/core/control_events.h"
#include "controls/core/error_control.h"
#include "controls/pickers/wheel_columns_item.h"
#include "controls/pickers/wheel_item.h"
#include "controls/pickers/wheel_look.h"
#include "style/colors.h"
#include "style/theme/theme_scope.h"

namespace {

using Column = CupertinoDatePickerControl::Column;

// Top of the year column: a larger maximumYear is cut to this when the rows are made, though
// problemWith sees the attribute as given.
constexpr int kLastYear = 9999;
// Without bounds, the date column reaches this many days either side of the first moment.
constexpr int kDaysAround = 36525;

// The date columns in the order of "dateOrder", else of the locale's short date format.
std::vector<Column> dateColumns(const QString& order) {
    // Any three-character order is used as it stands, lowercased, so "YMD" gives year, month, day;
    // any other length falls to the locale.
    QString letters = order.toLower();
    if (letters.size() != 3) {
        letters.clear();
        // Keeps the first d, m and y of the short format in turn, so "m/d/yy" gives "mdy".
        for (const QChar c : QLocale().dateFormat(QLocale::ShortFormat).toLower()) {
            if ((c == 'd' || c == 'm' || c == 'y') && !letters.contains(c)) {
                letters += c;
            }
        }
        // A format that lacks one of the three letters falls back to month, day, year.
        if (letters.size() != 3) {
            letters = QStringLiteral("mdy");
        }
    }
    std::vector<Column> columns;
    for (const QChar c : letters) {
        // Every character other than d or m maps to the year column.
        columns.push_back(c == 'd' ? Column::day : c == 'm' ? Column::month : Column::year);
    }
    return columns;
}

// How much of the width a column takes: room for "September" or "Wed May 15".
double columnWeight(Column column) {
    switch (column) {
        case Column::month:
            return 1.6;
        case Column::date:
            return 2.4;
        case Column::year:
            return 1.0;
        // Day, hour, minute and meridiem share the narrowest weight.
        default:
            return 0.8;
    }
}

// The first moment's settings that cannot hold, as a message; empty when they hold.
QString problemWith(const QDateTime& value, const QDateTime& first, const QDateTime& last,
                    int interval, int minimumYear, std::optional<int> maximumYear) {
    // Checks run in this order and the first failure is the one reported. Testing interval <= 0
    // first keeps 60 % interval from dividing by zero. An interval of 15 passes and 7 fails, since
    // 60 % 7 is 4.
    if (interval <= 0 || 60 % interval != 0) {
        return QStringLiteral("minute interval %1 is not a positive factor of 60").arg(interval);
    }
    // With an interval of 15, a first minute of 10 fails and 30 passes.
    if (value.time().minute() % interval != 0) {
        return QStringLiteral("initial minute %1 is not a multiple of the minute interval %2")
            .arg(value.time().minute())
            .arg(interval);
    }
    // An invalid bound means no bound on that side.
    if (first.isValid() && value < first) {
        return QStringLiteral("initial date %1 is before the first date %2")
            .arg(isoDateTimeText(value), isoDateTimeText(first));
    }
    if (last.isValid() && value > last) {
        return QStringLiteral("initial date %1 is after the last date %2")
            .arg(isoDateTimeText(value), isoDateTimeText(last));
    }
    if (value.date().year() < minimumYear) {
        return QStringLiteral("initial year %1 is before the minimum year %2")
            .arg(value.date().year())
            .arg(minimumYear);
    }
    // maximumYear here is the attribute as given, not the one capped at kLastYear.
    if (maximumYear && value.date().year() > *maximumYear) {
        return QStringLiteral("initial year %1 is after the maximum year %2")
            .arg(value.date().year())
            .arg(*maximumYear);
    }
    return {};
}

}  // namespace

CupertinoDatePickerControl::CupertinoDatePickerControl()
    : columns_(std::make_unique<WheelColumnsItem>()) {}

CupertinoDatePickerControl::~CupertinoDatePickerControl() = default;

ItemNode CupertinoDatePickerControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    // The moment comes from "value" only before the first show. With no value it is now with
    // seconds and milliseconds dropped, so 14:37:52.3 becomes 14:37.
    if (!started_) {
        QDateTime now = QDateTime::currentDateTime();
        now.setTime(QTime(now.time().hour(), now.time().minute()));
        picked_ = control.attrDateTime(QStringLiteral("value")).value_or(now);
    }
    // Bounds and settings are reread on every build, unlike the moment.
    first_ = control.attrDateTime(QStringLiteral("firstDate")).value_or(QDateTime());
    last_ = control.attrDateTime(QStringLiteral("lastDate")).value_or(QDateTime());
    minimumYear_ = int(control.attrInt(QStringLiteral("minimumYear")).value_or(1));
    const std::optional<std::int64_t> maximumYear = control.attrInt(QStringLiteral("maximumYear"));
    // A maximumYear of 12000 gives a top year of 9999, and a missing one also gives 9999.
    maximumYear_ = int(std::min<std::int64_t>(maximumYear.value_or(kLastYear), kLastYear));
    minuteInterval_ = int(control.attrInt(QStringLiteral("minuteInterval")).value_or(1));
    use24h_ = control.attrBool(QStringLiteral("use24hFormat")).value_or(false);
    // The first moment is checked until the picker first shows; later it is the user's.
    if (!started_) {
        const QString problem =
            problemWith(picked_, first_, last_, minuteInterval_, minimumYear_,
                        maximumYear ? std::optional<int>(int(*maximumYear)) : std::nullopt);
        if (!problem.isEmpty()) {
            // On failure the error stands in for the wheels and started_ stays false, so the next
            // build reads "value" and checks again.
            return showError(error_, QStringLiteral("CupertinoDatePicker Error: ") + problem);
        }
    }
    error_.reset();

    // layOut comes first, since showMoment needs the wheels and the dayZero_ it sets.
    const bool fresh = layOut(build);
    // The moment is shown without animation on the first show and whenever the wheels were made
    // anew; otherwise the wheels keep the rows they were turned to.
    if (!started_ || fresh) {
        started_ = true;
        showMoment(picked_, false);
    }
    const ValueChangeHandler change =
        valueChangeHandler(build, QStringLiteral("value"), QStringLiteral("change"));
    for (const auto& wheel : wheels_) {
        wheel->wheel->setInteractive(!build.disabled());
        // Each wheel's turn runs turned, which reads every wheel, not just the one turned.
        wheel->wheel->setOnSelected([this, change](int) { turned(change); });
    }
    return wrappers_.constrained(build, ItemNode::of(columns_.get()));
}

bool CupertinoDatePickerControl::layOut(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    // Any mode other than "time", "date" or "monthYear" gets the dateAndTime columns.
    const QString mode = control.attrString(QStringLiteral("datePickerMode"))
                             .value_or(QStringLiteral("dateAndTime"));
    std::vector<Column> columns;
    if (mode == QStringLiteral("time")) {
        columns = {Column::hour, Column::minute};
    } else if (mode == QStringLiteral("date")) {
        columns = dateColumns(control.attrString(QStringLiteral("dateOrder")).value_or(QString()));
    } else if (mode == QStringLiteral("monthYear")) {
        columns = {Column::month, Column::year};
        const std::vector<Column> order =
            dateColumns(control.attrString(QStringLiteral("dateOrder")).value_or(QString()));
        // monthYear uses dateOrder only to decide whether the year goes before the month, so "ymd"
        // gives year, month.
        if (std::find(order.begin(), order.end(), Column::year) <
            std::find(order.begin(), order.end(), Column::month)) {
            std::swap(columns[0], columns[1]);
        }
    } else {
        columns = {Column::date, Column::hour, Column::minute};
    }
    // AM/PM follows the minute only in time and dateAndTime modes, since only they end on the
    // minute column.
    if (!use24h_ && (columns.back() == Column::minute)) {
        columns.push_back(Column::meridiem);
    }
    const bool showDayOfWeek = control.attrBool(QStringLiteral("showDayOfWeek")).value_or(false);

    // The date column's days: between the bounds, else a century either side.
    const QDate around = picked_.date();
    // Without firstDate, day zero is 36525 days before picked_'s date, which after the first show
    // is the user's moment.
    dayZero_ = first_.isValid() ? first_.date() : around.addDays(-kDaysAround);
    const QDate lastDay = last_.isValid() ? last_.date() : around.addDays(kDaysAround);
    // With firstDate 1 May and lastDate 31 May, dayCount_ is 30 + 1 = 31; a lastDate before
    // firstDate still leaves one row.
    dayCount_ = int(std::max<qint64>(1, dayZero_.daysTo(lastDay) + 1));

    // New wheels whenever the columns change, in kind or in order ("dateOrder").
    std::vector<Column> current;
    for (const auto& wheel : wheels_) {
        current.push_back(wheel->column);
    }
    // Only a change in the kinds or order of columns makes new wheels; the same list keeps the
    // wheels and their selected rows.
    const bool fresh = current != columns;
    if (fresh) {
        // The columns item lets go of the old wheels before they go.
        columns_->setColumns({}, {}, TextStyle{});
        wheels_.clear();
        for (Column column : columns) {
            auto wheel = std::make_unique<Wheel>();
            wheel->column = column;
            wheel->wheel = std::make_unique<WheelItem>();
            wheels_.push_back(std::move(wheel));
        }
    }

    // One Settings object serves every wheel. Each case may set looping and it is cleared after
    // each setSettings, so only month, day, hour and minute loop.
    WheelItem::Settings settings;
    settings.itemExtent = control.attrDouble(QStringLiteral("itemExtent")).value_or(32.0);
    const TextStyle style = wheelTextStyle(theme);
    // Month and day names are English whatever the locale, though the column order may come from
    // the locale.
    const QLocale english(QLocale::English);
    // Taken once per layOut, so the "Today" label follows the day of the last build.
    const QDate today = QDate::currentDate();
    std::vector<WheelItem*> shown;
    std::vector<double> weights;
    for (const auto& wheel : wheels_) {
        // Values the row-text functions need are copied in; the day and hour texts instead read
        // picked_ and use24h_ through this when they are called.
        const int interval = minuteInterval_;
        const int firstYear = minimumYear_;
        const QDate zero = dayZero_;
        switch (wheel->column) {
            case Column::year:
                // Row 0 is minimumYear_, so years 1 to 9999 make 9999 rows.
                wheel->rows.setTexts(
                    maximumYear_ - minimumYear_ + 1,
                    [firstYear](int row) { return QString::number(firstYear + row); }, style);
                break;
            case Column::month:
                settings.looping = true;
                wheel->rows.setTexts(
                    12, [english](int row) { return english.standaloneMonthName(row + 1); }, style);
                break;
            case Column::day:
                settings.looping = true;
                // Always 31 rows whatever the month. A day the month lacks, such as 30 in
                // February, shows without a weekday since its date is invalid, and fromRows takes
                // the month's last day.
                wheel->rows.setTexts(
                    31,
                    [showDayOfWeek, this, english](int row) {
                        // Weekdays follow picked_'s year and month at the time the text is asked
                        // for.
                        const QDate date(picked_.date().year(), picked_.date().month(), row + 1);
                        const QString number = QString::number(row + 1);
                        return showDayOfWeek && date.isValid()
                                   ? english.dayName(date.dayOfWeek(), QLocale::ShortFormat) + " " +
                                         number
                                   : number;
                    },
                    style);
                break;
            case Column::date:
                wheel->rows.setTexts(
                    dayCount_,
                    [zero, today, english](int row) {
                        // Row r is dayZero_ plus r days, shown as "Today" or in the form "Wed May
                        // 15".
                        const QDate date = zero.addDays(row);
                        return date == today ? QStringLiteral("Today")
                                             : english.toString(date, QStringLiteral("ddd MMM d"));
                    },
                    style);
                break;
            case Column::hour:
                settings.looping = true;
                wheel->rows.setTexts(
                    use24h_ ? 24 : 12,
                    [this](int row) {
                        return QString::number(use24h_ ? row : (row == 0 ? 12 : row));
                    },
                    style);
                break;
            case Column::minute:
                settings.looping = true;
                wheel->rows.setTexts(
                    60 / std::max(1, interval),
                    [interval](int row) {
                        return QStringLiteral("%1").arg(row * interval, 2, 10, QLatin1Char('0'));
                    },
                    style);
                break;
            case Column::meridiem:
                wheel->rows.setTexts(
                    2,
                    [](int row) { return row == 0 ? QStringLiteral("AM") : QStringLiteral("PM"); },
                    style);
                break;
        }
        wheel->wheel->setSettings(settings);
        settings.looping = false;
        // Each Wheel lives behind a unique_ptr, so the address of its rows given here stays put
        // when wheels_ grows.
        wheel->wheel->setRows(&wheel->rows);
        wheel->wheel->setOverlayColor(wheelOverlayColor(theme.theme().isDark()));
        shown.push_back(wheel->wheel.get());
        weights.push_back(columnWeight(wheel->column));
    }
    // One empty label per wheel, with the weights in the same order as the wheels.
    columns_->setColumns(shown, std::vector<QString>(shown.size()), style, weights);
    columns_->setBackground(
        parseColor(control, QStringLiteral("bgcolor"), &theme).value_or(Qt::transparent));
    return fresh;
}

// For 15:37 on 12 hours with interval 15, hour gives 3, minute gives 37 / 15 = 2 (the 30 row) and
// meridiem gives 1. The date row counts days from dayZero_.
int CupertinoDatePickerControl::rowFor(Column column, const QDateTime& moment) const {
    const QDate date = moment.date();
    const QTime time = moment.time();
    switch (column) {
        case Column::year:
            return date.year() - minimumYear_;
        case Column::month:
            return date.month() - 1;
        case Column::day:
            return date.day() - 1;
        case Column::date:
            return int(dayZero_.daysTo(date));
        case Column::hour:
            return use24h_ ? time.hour() : time.hour() % 12;
        case Column::minute:
            return time.minute() / std::max(1, minuteInterval_);
        case Column::meridiem:
            return time.hour() >= 12 ? 1 : 0;
    }
    return 0;
}

// Starts from picked_ and lets each wheel replace its parts, so parts with no column, such as the
// date in time mode or the day in monthYear, keep picked_'s values.
QDateTime CupertinoDatePickerControl::fromRows() const {
    QDate date = picked_.date();
    int year = date.year();
    int month = date.month();
    int day = date.day();
    int hour = picked_.time().hour();
    int minute = picked_.time().minute();
    bool pm = hour >= 12;
    for (const auto& wheel : wheels_) {
        const int row = wheel->wheel->selected();
        switch (wheel->column) {
            case Column::year:
                year = minimumYear_ + row;
                break;
            case Column::month:
                month = row + 1;
                break;
            case Column::day:
                day = row + 1;
                break;
            case Column::date:
                // The date column alone sets year, month and day together.
                date = dayZero_.addDays(row);
                year = date.year();
                month = date.month();
                day = date.day();
                break;
            case Column::hour:
                hour = row;
                break;
            case Column::minute:
                minute = row * std::max(1, minuteInterval_);
                break;
            case Column::meridiem:
                pm = row == 1;
                break;
        }
    }
    if (!use24h_) {
        // Row 0 with PM gives 12, row 3 with PM gives 15, and row 0 with AM gives 0. With no
        // meridiem wheel, pm keeps picked_'s half of the day.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    // A day the month does not have is its last day.
    day = std::min(day, QDate(year, month, 1).daysInMonth());
    // By here, day 31 with month 2 of 2024 has become 29.
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

void CupertinoDatePickerControl::showMoment(const QDateTime& moment, bool animate) {
    for (const auto& wheel : wheels_) {
        const int row = rowFor(wheel->column, moment);
        // Wheels already on the row are left alone, so only the wheels that must move animate or
        // jump.
        if (wheel->wheel->selected() == row) {
            continue;
        }
        // User turns animate; the first show and new wheels jump.
        if (animate) {
            wheel->wheel->animateTo(row);
        } else {
            wheel->wheel->jumpTo(row);
        }
    }
}

void CupertinoDatePickerControl::turned(
    const std::function<void(const QString&, const std::optional<QString>&)>& change) {
    QDateTime moment = fromRows();
    // The moment is clamped to firstDate before lastDate. With lastDate 10:00 on a day, turning
    // the hour to 11 on that day gives 10:00 and the hour wheel turns back.
    if (first_.isValid() && moment < first_) {
        moment = first_;
    }
    if (last_.isValid() && moment > last_) {
        moment = last_;
    }
    // A day the month lacks, or a moment out of bounds: the wheels turn to the one taken.
    showMoment(moment, true);
    // A turn that ends on the same moment, such as one pulled back to a bound already picked,
    // writes nothing and sends no change.
    if (moment == picked_) {
        return;
    }
    picked_ = moment;
    // The same ISO text is logged, written to "value" and sent with "change".
    const QString text = isoDateTimeText(moment);
    debugPrint(text);
    change(text, text);
}
