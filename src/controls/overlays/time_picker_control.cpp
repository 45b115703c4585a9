/*
 * Fills in PickerDialogControl's hooks for a time. prepare reads the starting time, the entry
 * mode, the clock form and the texts from the control, and hands them, with the theme's colors, to
 * the TimePickerItem. pickedText and keptText turn the dialog's time and the starting time into
 * "hour:minute" text.
 */
#include "controls/overlays/time_picker_control.h"

#include <QLocale>

#include "controls/overlays/time_picker_item.h"
#include "style/theme/role_text_style.h"
#include "style/theme/theme_scope.h"

namespace {

QString timeText(QTime time) {
    // No zero padding: 07:05 becomes "7:5" and 13:30 becomes "13:30".
    return QString::number(time.hour()) + u':' + QString::number(time.minute());
}

}  // namespace

// Maps each part of the dialog to a theme color role and a text role. The hour and minute digits
// use onSurface; the help text and the period and field labels use onSurfaceVariant.
TimePickerLook timePickerLook(const ThemeScope& theme) {
    TimePickerLook look;
    look.selector = theme.roleColor(ColorRole::surfaceContainerHighest);
    look.selectedSelector = theme.roleColor(ColorRole::primaryContainer);
    look.onSelector = theme.roleColor(ColorRole::onSurface);
    look.onSelectedSelector = theme.roleColor(ColorRole::onPrimaryContainer);
    look.dial = theme.roleColor(ColorRole::surfaceContainerHighest);
    look.hand = theme.roleColor(ColorRole::primary);
    look.onHand = theme.roleColor(ColorRole::onPrimary);
    look.period = theme.roleColor(ColorRole::tertiaryContainer);
    look.onPeriod = theme.roleColor(ColorRole::onTertiaryContainer);
    look.periodOutline = theme.roleColor(ColorRole::outline);
    look.error = theme.roleColor(ColorRole::error);
    const QColor variant = theme.roleColor(ColorRole::onSurfaceVariant);
    look.help = roleTextStyle(theme, TextThemeRole::labelMedium, variant);
    look.selectorText = roleTextStyle(theme, TextThemeRole::displayLarge, look.onSelector);
    look.inputText = roleTextStyle(theme, TextThemeRole::displayMedium, look.onSelector);
    look.dialLabel = roleTextStyle(theme, TextThemeRole::bodyLarge, look.onSelector);
    look.periodLabel = roleTextStyle(theme, TextThemeRole::titleMedium, variant);
    look.fieldLabel = roleTextStyle(theme, TextThemeRole::bodySmall, variant);
    return look;
}

TimePickerControl::TimePickerControl()
    : PickerDialogControl(QStringLiteral("pickTime() completed: "),
                          std::make_unique<TimePickerItem>(),
                          EntryNames{"dial", "input", "dialOnly", "inputOnly"}) {}

TimePickerControl::~TimePickerControl() = default;

void TimePickerControl::prepare(const ControlBuild& build) {
    const Control& control = build.control();
    const QTime now = QTime::currentTime();
    TimePickerSetup setup;
    // A value not of the form "hour:minute" fails this build.
    initial_ = control.attrTime(QStringLiteral("value")).value_or(QTime(now.hour(), now.minute()));
    setup.initial = initial_;
    setup.entry = readEntry(control, QStringLiteral("timePickerEntryMode"));
    // The clock of the app's locale: 12 hours where its times name AM and PM.
    setup.use24 = !QLocale()
                       .timeFormat(QLocale::ShortFormat)
                       .contains(QStringLiteral("ap"), Qt::CaseInsensitive);
    readText(control, "helpText", setup.helpText);
    readText(control, "hourLabelText", setup.hourLabelText);
    readText(control, "minuteLabelText", setup.minuteLabelText);
    readText(control, "errorInvalidText", setup.errorInvalidText);
    // Runs on every build, and the item's setup resets the picked time to initial_.
    dialog<TimePickerItem>().setup(setup, timePickerLook(build.theme));
}

QString TimePickerControl::pickedText() const {
    return timeText(dialog<TimePickerItem>().picked());
}

// The record is not read: a dismiss reports the time the dialog opened on.
QString TimePickerControl::keptText(const Control&) const {
    return timeText(initial_);
}
