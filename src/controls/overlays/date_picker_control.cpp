/*
 * Drives a date-picker dialog on top of PickerDialogControl. prepare reads the control's range,
 * dates, texts, view and entry mode into a DatePickerSetup, pairs it with colours and text styles
 * from datePickerLook, and hands both to the DatePickerItem. pickedText and keptText turn the
 * picked date, or a recorded value, into ISO date-time text for reporting.
 */
#include "controls/overlays/date_picker_control.h"

#include "base/iso_date_text.h"
#include "controls/overlays/date_picker_item.h"
#include "style/theme/role_text_style.h"
#include "style/theme/theme_scope.h"

namespace {

// Default range when the control sets none: 1 January 1900 to 1 January 2050.
const QDate kFirstDate(1900, 1, 1);
const QDate kLastDate(2050, 1, 1);

QDate dateAttr(const Control& control, const QString& name, QDate fallback) {
    // Only the date part of the attribute is used; an absent value gives the fallback.
    const std::optional<QDateTime> moment = control.attrDateTime(name);
    return moment ? moment->date() : fallback;
}

}  // namespace

DatePickerLook datePickerLook(const ThemeScope& theme) {
    DatePickerLook look;
    look.selected = theme.roleColor(ColorRole::primary);
    look.onSelected = theme.roleColor(ColorRole::onPrimary);
    look.today = theme.roleColor(ColorRole::primary);
    look.year = theme.roleColor(ColorRole::onSurfaceVariant);
    look.fieldOutline = theme.roleColor(ColorRole::outline);
    look.error = theme.roleColor(ColorRole::error);
    const QColor variant = theme.roleColor(ColorRole::onSurfaceVariant);
    look.help = roleTextStyle(theme, TextThemeRole::labelLarge, variant);
    look.headline = roleTextStyle(theme, TextThemeRole::headlineLarge, variant);
    look.day =
        roleTextStyle(theme, TextThemeRole::bodyLarge, theme.roleColor(ColorRole::onSurface));
    look.month = roleTextStyle(theme, TextThemeRole::titleSmall, variant);
    return look;
}

DatePickerControl::DatePickerControl()
    : PickerDialogControl(QStringLiteral("pickDate() completed: "),
                          std::make_unique<DatePickerItem>(),
                          EntryNames{"calendar", "input", "calendarOnly", "inputOnly"}) {}

DatePickerControl::~DatePickerControl() = default;

void DatePickerControl::prepare(const ControlBuild& build) {
    const Control& control = build.control();
    const QDate now = QDate::currentDate();
    DatePickerSetup setup;
    setup.first = dateAttr(control, QStringLiteral("firstDate"), kFirstDate);
    // A last date before the first leaves only the first.
    setup.last = std::max(setup.first, dateAttr(control, QStringLiteral("lastDate"), kLastDate));
    // Today defaults to the system's current date, and the initial date to today; neither is
    // clamped to the range here.
    setup.today = dateAttr(control, QStringLiteral("currentDate"), now);
    setup.initial = dateAttr(control, QStringLiteral("value"), setup.today);
    readText(control, "helpText", setup.helpText);
    readText(control, "fieldHintText", setup.fieldHintText);
    readText(control, "fieldLabelText", setup.fieldLabelText);
    readText(control, "errorFormatText", setup.errorFormatText);
    readText(control, "errorInvalidText", setup.errorInvalidText);
    readText(control, "switchToCalendarEntryModeIcon", setup.toCalendarIcon);
    readText(control, "switchToInputEntryModeIcon", setup.toInputIcon);
    // "year" in any letter case opens the year view; any other value, or none, opens the day view.
    setup.view = control.attrString(QStringLiteral("datePickerMode"))
                             .value_or(QString())
                             .compare(QStringLiteral("year"), Qt::CaseInsensitive) == 0
                     ? DatePickerSetup::View::year
                     : DatePickerSetup::View::day;
    setup.entry = readEntry(control, QStringLiteral("datePickerEntryMode"));
    dialog<DatePickerItem>().setup(setup, datePickerLook(build.theme));
}

QString DatePickerControl::pickedText() const {
    // The picked date is reported at the start of its day.
    return isoDateTimeText(dialog<DatePickerItem>().picked().startOfDay());
}

QString DatePickerControl::keptText(const Control& record) const {
    // Falls back to currentDate when value is absent, and to an empty string when both are absent.
    std::optional<QDateTime> kept = record.attrDateTime(QStringLiteral("value"));
    if (!kept) {
        kept = record.attrDateTime(QStringLiteral("currentDate"));
    }
    return kept ? isoDateTimeText(*kept) : QString();
}
