/*
 * Implements the date picker dialog's body: a header, then a month calendar, a grid of years or a
 * text field for the date. setup clamps the initial date into the first and last date and derives
 * the shown month, the typed text and the view. contentTargets rebuilds the clickable targets from
 * the current state; their actions call pick, showMonth or showYears, which update picked_,
 * month_, view_ and the focus, then call changed(). Keys, the wheel and entry switches edit the
 * same state. The paint methods look up some target rects by key, so the month label and the
 * arrows' disabled look follow what contentTargets produced.
 */
#include "controls/overlays/date_picker_item.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "items/text/text_format.h"
#include "style/color_opacity.h"

namespace {

using View = DatePickerSetup::View;

// The calendar dialog.
constexpr double kCalendarWidth = 360;
constexpr double kCalendarHeight = 568;
// The text field dialog.
constexpr double kInputWidth = 328;
constexpr double kInputHeight = 300;

constexpr double kHeaderHeight = 120;
// The rows stack downward: the header fills 0 to 120, a 1 px divider follows, the month row runs
// from 121 to 173, the weekday row from 173 to 217, and the day grid starts at 217.
constexpr double kControlRowTop = kHeaderHeight + 1;
constexpr double kControlRowHeight = 52;
constexpr double kWeekdayTop = kControlRowTop + kControlRowHeight;
constexpr double kWeekdayHeight = 44;
constexpr double kGridTop = kWeekdayTop + kWeekdayHeight;
constexpr double kGridSide = 12;
// Seven 48 px cells plus 12 px sides on each edge give 7 * 48 + 2 * 12 = 360, the calendar width;
// each day's 40 px circle is centred in its cell.
constexpr double kCell = 48;
constexpr double kDay = 40;
// Each year pill is 72 by 36 and centred in a slot 52 tall, three slots to a row.
constexpr double kYearSlotHeight = 52;
constexpr double kYearWidth = 72;
constexpr double kYearHeight = 36;
constexpr double kIconButton = 48;
constexpr double kFieldHeight = 56;
constexpr double kDisabledOpacity = 0.38;

// A fixed US English locale, so the month and day names, the headline and the MM/dd/yyyy field
// text look the same under every system locale.
const QLocale& dateLocale() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QDate monthOf(QDate day) {
    return QDate(day.year(), day.month(), 1);
}

// std::clamp needs first not after last; otherwise the result is undefined.
QDate clampDate(QDate day, QDate first, QDate last) {
    return std::clamp(day, first, last);
}

// The same day of the month in another month or year, or the month's last day.
QDate sameDayIn(int year, int month, int day) {
    // Example: sameDayIn(2023, 2, 31) caps day 31 at February's 28 days and gives 28 Feb 2023.
    return QDate(year, month, std::min(day, QDate(year, month, 1).daysInMonth()));
}

}  // namespace

DatePickerItem::DatePickerItem() = default;

// These strings name targets and the focused item, e.g. "day:2024-03-05" and "year:2024".
QString DatePickerItem::dayKey(QDate day) {
    return QStringLiteral("day:") + day.toString(Qt::ISODate);
}

QString DatePickerItem::yearKey(int year) {
    return QStringLiteral("year:") + QString::number(year);
}

void DatePickerItem::setup(const DatePickerSetup& setup, const DatePickerLook& look) {
    setup_ = setup;
    dateLook_ = look;
    // The picked date is clamped at once, so every later step starts from a date inside the range.
    picked_ = clampDate(setup.initial, setup.first, setup.last);
    month_ = monthOf(picked_);
    startEntry(setup.entry);
    // The field text is filled only when the dialog opens in text entry; the calendar entry starts
    // with no typed text.
    typed_ =
        showsInput() ? dateLocale().toString(picked_, QStringLiteral("MM/dd/yyyy")) : QString();
    error_.clear();
    // The year view is used only in the calendar entry; showYears also sets the focus and calls
    // changed().
    showYears(setup.view == View::year && !showsInput());
}

QSizeF DatePickerItem::dialogSize() const {
    return showsInput() ? QSizeF(kInputWidth, kInputHeight)
                        : QSizeF(kCalendarWidth, kCalendarHeight);
}

QRectF DatePickerItem::dayCell(QDate day) const {
    // dayOfWeek is 1 for Monday to 7 for Sunday; % 7 turns Sunday into column 0. Example: a month
    // starting on Wednesday has offset 3, so day 10 gets index 12, column 5, row 1, and its cell
    // sits at x = 12 + 5 * 48 = 252, y = 217 + 48 = 265.
    const int offset = month_.dayOfWeek() % 7;  // Sunday first
    const int index = offset + day.day() - 1;
    return QRectF(kGridSide + (index % 7) * kCell, kGridTop + (index / 7) * kCell, kCell, kCell);
}

QRectF DatePickerItem::yearArea() const {
    // The year grid runs from the weekday row's top down to 8 px above the button row.
    return QRectF(0, kWeekdayTop, kCalendarWidth, buttonRowTop() - 8 - kWeekdayTop);
}

QRectF DatePickerItem::yearCell(int year) const {
    const int index = year - setup_.first.year();
    // Each of the three columns is (360 - 24) / 3 = 112 px wide, with the 72 px pill centred 20 px
    // in; the row position moves up by yearScroll_. Example: with first year 2000, year 2004 has
    // index 4, so column 1 and row 1.
    const double slot = (kCalendarWidth - 2 * kGridSide) / 3;
    return QRectF(kGridSide + (index % 3) * slot + (slot - kYearWidth) / 2,
                  yearArea().top() + (index / 3) * kYearSlotHeight +
                      (kYearSlotHeight - kYearHeight) / 2 - yearScroll_,
                  kYearWidth, kYearHeight);
}

QRectF DatePickerItem::fieldRect() const {
    // The field sits 24 px in from the sides and 24 px below the divider: x 24, y 145, 280 wide,
    // 56 tall.
    return QRectF(24, kHeaderHeight + 1 + 24, kInputWidth - 48, kFieldHeight);
}

void DatePickerItem::pick(QDate day) {
    // Clamping here makes arrow keys stop at the first or last date; the shown month follows the
    // picked day, so moving across a month edge turns the page.
    picked_ = clampDate(day, setup_.first, setup_.last);
    month_ = monthOf(picked_);
    setFocusedKey(dayKey(picked_));
    changed();
}

void DatePickerItem::showMonth(QDate month) {
    // The shown month never goes before the first date's month or past the last date's month.
    month_ = std::clamp(monthOf(month), monthOf(setup_.first), monthOf(setup_.last));
    changed();
}

void DatePickerItem::showYears(bool years) {
    view_ = years ? View::year : View::day;
    // Opening the years scrolls the picked year into view; closing them shows the picked date's
    // month again, even if the arrows had moved away from it.
    if (years) {
        scrollToYear(picked_.year());
        setFocusedKey(yearKey(picked_.year()));
    } else {
        month_ = monthOf(picked_);
        setFocusedKey(dayKey(picked_));
    }
    changed();
}

void DatePickerItem::scrollToYear(int year) {
    const double area = yearArea().height();
    const int rows = (setup_.last.year() - setup_.first.year()) / 3 + 1;
    const double row = double((year - setup_.first.year()) / 3) * kYearSlotHeight;
    // Puts the year's row in the middle of the area, clamped to the scroll range. Example: first
    // 2000, last 2100 and a 200 px area give 34 rows; 2020 is row 6 at 312 px, so wanted = 312 -
    // (200 - 52) / 2 = 238, within 0 to 34 * 52 - 200 = 1568.
    const double wanted = row - (area - kYearSlotHeight) / 2;
    yearScroll_ = std::clamp(wanted, 0.0, std::max(0.0, rows * kYearSlotHeight - area));
}

void DatePickerItem::entrySwitched(bool typed) {
    // Switching to text entry writes the picked date into the field and drops any old error and
    // the focus key.
    if (typed) {
        typed_ = dateLocale().toString(picked_, QStringLiteral("MM/dd/yyyy"));
        error_.clear();
        setFocusedKey(QString());
        return;
    }
    // A valid typed date carries over to the calendar; anything else is dropped.
    if (!readTyped()) {
        error_.clear();
    }
    view_ = View::day;
    month_ = monthOf(picked_);
    setFocusedKey(dayKey(picked_));
}

bool DatePickerItem::readTyped() {
    // The "M/d/yyyy" format accepts one- or two-digit parts, so "3/5/2024" and "03/05/2024" both
    // parse. A bad format and a date out of range set different messages, and picked_ changes only
    // when both checks pass.
    const QDate date = QDate::fromString(typed_.trimmed(), QStringLiteral("M/d/yyyy"));
    if (!date.isValid()) {
        error_ = setup_.errorFormatText;
        return false;
    }
    if (date < setup_.first || date > setup_.last) {
        error_ = setup_.errorInvalidText;
        return false;
    }
    error_.clear();
    picked_ = date;
    return true;
}

std::vector<PickerTarget> DatePickerItem::contentTargets() {
    std::vector<PickerTarget> targets;
    const PickerDialogLook& base = look();
    const double width = dialogSize().width();
    // The entry switch button sits at the header's right, 12 px from the edge and 64 px down.
    if (canSwitchEntry()) {
        targets.push_back({QStringLiteral("entrymode"),
                           QRectF(width - 12 - kIconButton, 64, kIconButton, kIconButton),
                           kIconButton / 2, base.onSurfaceVariant, [this] { switchEntry(); }});
    }
    if (showsInput()) {
        // The field target has an empty action: clicks do nothing here, and typing goes through
        // pickerKey.
        targets.push_back({QStringLiteral("field"), fieldRect(), 4, base.onSurface, {}});
        return targets;
    }
    const QFontMetricsF metrics(fontForStyle(dateLook_.month, {}));
    // Width is the month text plus 48 px: 8 px before the text, 8 px gap, the 24 px drop-down
    // arrow and 8 px after. paintCalendar and paintYears draw inside this rect, so the two must
    // stay in step.
    const double monthWidth =
        metrics.horizontalAdvance(dateLocale().toString(month_, QStringLiteral("MMMM yyyy"))) + 16 +
        24 + 8;
    targets.push_back({QStringLiteral("years"), QRectF(16, kControlRowTop + 6, monthWidth, 40), 20,
                       base.onSurfaceVariant, [this] { showYears(view_ == View::day); }});
    if (view_ == View::year) {
        const QRectF area = yearArea();
        for (int year = setup_.first.year(); year <= setup_.last.year(); ++year) {
            const QRectF cell = yearCell(year);
            // Only visible years get a target, cut to the area, so a pill scrolled half out of
            // view can be clicked only on its visible part.
            if (!area.intersects(cell)) {
                continue;
            }
            const bool selected = year == picked_.year();
            targets.push_back(
                {yearKey(year), cell.intersected(area), kYearHeight / 2,
                 selected ? dateLook_.onSelected : base.onSurfaceVariant, [this, year] {
                     // A clicked year keeps the month and day, capped to the month's length and
                     // clamped to the range, then returns to the day grid.
                     picked_ = clampDate(sameDayIn(year, picked_.month(), picked_.day()),
                                         setup_.first, setup_.last);
                     showYears(false);
                 }});
        }
        return targets;
    }
    const double arrowsTop = kControlRowTop + (kControlRowHeight - kIconButton) / 2;
    // Each arrow exists only while there is a month to go to; paintCalendar dims the chevron when
    // its target is missing.
    if (month_ > monthOf(setup_.first)) {
        targets.push_back(
            {QStringLiteral("previous"),
             QRectF(width - 12 - 2 * kIconButton, arrowsTop, kIconButton, kIconButton),
             kIconButton / 2, base.onSurfaceVariant, [this] { showMonth(month_.addMonths(-1)); }});
    }
    if (month_ < monthOf(setup_.last)) {
        targets.push_back({QStringLiteral("next"),
                           QRectF(width - 12 - kIconButton, arrowsTop, kIconButton, kIconButton),
                           kIconButton / 2, base.onSurfaceVariant,
                           [this] { showMonth(month_.addMonths(1)); }});
    }
    for (int day = 1; day <= month_.daysInMonth(); ++day) {
        const QDate date(month_.year(), month_.month(), day);
        // Days outside the range are painted but get no target, so they take no click or focus.
        if (date < setup_.first || date > setup_.last) {
            continue;
        }
        const QRectF cell = dayCell(date);
        const QRectF circle(cell.center() - QPointF(kDay / 2, kDay / 2), QSizeF(kDay, kDay));
        // The picked day and today get their own colors; other days use onSurfaceVariant.
        QColor layer = base.onSurfaceVariant;
        if (date == picked_) {
            layer = dateLook_.onSelected;
        } else if (date == setup_.today) {
            layer = dateLook_.today;
        }
        targets.push_back({dayKey(date), circle, kDay / 2, layer, [this, date] { pick(date); }});
    }
    return targets;
}

bool DatePickerItem::pickerKey(QKeyEvent* event) {
    if (showsInput()) {
        // In text entry only Backspace, digits and '/' are taken, up to 10 characters, the length
        // of mm/dd/yyyy; each edit clears the error. Other keys return false.
        if (event->key() == Qt::Key_Backspace) {
            typed_.chop(1);
            error_.clear();
            return true;
        }
        const QString text = event->text();
        if (text.size() == 1 && (text[0].isDigit() || text == u"/") && typed_.size() < 10) {
            typed_ += text;
            error_.clear();
            return true;
        }
        return false;
    }
    if (view_ == View::year) {
        int step = 0;
        switch (event->key()) {
            case Qt::Key_Left:
                step = -1;
                break;
            case Qt::Key_Right:
                step = 1;
                break;
            case Qt::Key_Up:
                step = -3;
                break;
            case Qt::Key_Down:
                step = 3;
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
                showYears(false);
                return true;
            default:
                return false;
        }
        // Left and right move one year, up and down three, which is one row of the grid, clamped
        // to the range; the picked date follows with the same day capped by sameDayIn.
        const int year = std::clamp(picked_.year() + step, setup_.first.year(), setup_.last.year());
        picked_ =
            clampDate(sameDayIn(year, picked_.month(), picked_.day()), setup_.first, setup_.last);
        const QRectF cell = yearCell(year);
        // The grid scrolls only when the new year's pill is not fully visible, so moving inside
        // the visible rows keeps the scroll position.
        if (!yearArea().contains(cell)) {
            scrollToYear(year);
        }
        setFocusedKey(yearKey(year));
        return true;
    }
    // In the day grid, the arrows move a day or a week and the page keys a month; pick clamps the
    // result and turns the shown month.
    switch (event->key()) {
        case Qt::Key_Left:
            pick(picked_.addDays(-1));
            return true;
        case Qt::Key_Right:
            pick(picked_.addDays(1));
            return true;
        case Qt::Key_Up:
            pick(picked_.addDays(-7));
            return true;
        case Qt::Key_Down:
            pick(picked_.addDays(7));
            return true;
        case Qt::Key_PageUp:
            // Keeps the day of the month where it can. Example: from 31 Jan 2024, Page Down gives
            // sameDayIn(2024, 2, 31), which is 29 Feb 2024.
            pick(sameDayIn(picked_.addMonths(-1).year(), picked_.addMonths(-1).month(),
                           picked_.day()));
            return true;
        case Qt::Key_PageDown:
            pick(sameDayIn(picked_.addMonths(1).year(), picked_.addMonths(1).month(),
                           picked_.day()));
            return true;
        default:
            return false;
    }
}

bool DatePickerItem::pickerWheel(QPointF at, double steps) {
    // The wheel scrolls only the year grid, and only when the pointer is inside it; each step is
    // one 52 px row, and positive steps scroll toward earlier years.
    if (showsInput() || view_ != View::year || !yearArea().contains(at)) {
        return false;
    }
    const double area = yearArea().height();
    const int rows = (setup_.last.year() - setup_.first.year()) / 3 + 1;
    // Uses the same scroll limits as scrollToYear, so the last row never scrolls above the bottom
    // of the area.
    yearScroll_ = std::clamp(yearScroll_ - steps * kYearSlotHeight, 0.0,
                             std::max(0.0, rows * kYearSlotHeight - area));
    changed();
    return true;
}

void DatePickerItem::paintContent(QPainter& painter) {
    paintHeader(painter);
    if (showsInput()) {
        paintField(painter);
    } else if (view_ == View::year) {
        paintYears(painter);
    } else {
        paintCalendar(painter);
    }
}

void DatePickerItem::paintHeader(QPainter& painter) {
    const PickerDialogLook& base = look();
    const double width = dialogSize().width();
    const QString help =
        !setup_.helpText.isEmpty()
            ? setup_.helpText
            : (showsInput() ? QStringLiteral("Enter date") : QStringLiteral("Select date"));
    drawText(painter, QRectF(24, 16, width - 48, 20), help, dateLook_.help,
             Qt::AlignLeft | Qt::AlignVCenter);
    // The headline leaves 72 px at the right for the entry switch button.
    drawText(painter, QRectF(24, 68, width - 24 - 72, 40),
             dateLocale().toString(picked_, QStringLiteral("ddd, MMM d")), dateLook_.headline,
             Qt::AlignLeft | Qt::AlignVCenter);
    if (canSwitchEntry()) {
        drawIcon(painter, targetRect(QStringLiteral("entrymode")),
                 showsInput() ? setup_.toCalendarIcon : setup_.toInputIcon, base.onSurfaceVariant);
    }
    // The 1 px divider at y 120 fills the gap left by kControlRowTop being 121.
    painter.fillRect(QRectF(0, kHeaderHeight, width, 1), base.divider);
}

void DatePickerItem::paintCalendar(QPainter& painter) {
    const PickerDialogLook& base = look();
    // The month and its arrows.
    const QRectF monthTarget = targetRect(QStringLiteral("years"));
    const QString monthText = dateLocale().toString(month_, QStringLiteral("MMMM yyyy"));
    drawText(painter, monthTarget.adjusted(8, 0, -32, 0), monthText, dateLook_.month,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawIcon(painter, QRectF(monthTarget.right() - 32, monthTarget.top(), 24, 40),
             QStringLiteral("arrow_drop_down"), base.onSurfaceVariant);
    const double arrowsTop = kControlRowTop + (kControlRowHeight - kIconButton) / 2;
    const QColor disabled = scaledOpacity(base.onSurfaceVariant, kDisabledOpacity);
    drawIcon(painter,
             QRectF(kCalendarWidth - 12 - 2 * kIconButton, arrowsTop, kIconButton, kIconButton),
             QStringLiteral("chevron_left"),
             targetRect(QStringLiteral("previous")).isEmpty() ? disabled : base.onSurfaceVariant);
    drawIcon(painter,
             QRectF(kCalendarWidth - 12 - kIconButton, arrowsTop, kIconButton, kIconButton),
             QStringLiteral("chevron_right"),
             targetRect(QStringLiteral("next")).isEmpty() ? disabled : base.onSurfaceVariant);

    // The weekdays, Sunday first.
    TextStyle weekday = dateLook_.day;
    weekday.color = base.onSurface;
    for (int column = 0; column < 7; ++column) {
        // Column 0 is Sunday (Qt's 7), then columns 1 to 6 are Monday to Saturday.
        const int dayOfWeek = column == 0 ? 7 : column;
        drawText(painter, QRectF(kGridSide + column * kCell, kWeekdayTop, kCell, kWeekdayHeight),
                 dateLocale().dayName(dayOfWeek, QLocale::NarrowFormat), weekday);
    }

    // The days.
    for (int day = 1; day <= month_.daysInMonth(); ++day) {
        const QDate date(month_.year(), month_.month(), day);
        const QRectF cell = dayCell(date);
        const QRectF circle(cell.center() - QPointF(kDay / 2, kDay / 2), QSizeF(kDay, kDay));
        TextStyle label = dateLook_.day;
        // Days outside the range are drawn at 38% opacity.
        const bool enabled = date >= setup_.first && date <= setup_.last;
        if (date == picked_) {
            fillRound(painter, circle, kDay / 2, dateLook_.selected);
            label.color = dateLook_.onSelected;
        } else if (date == setup_.today) {
            const QColor ring =
                enabled ? dateLook_.today : scaledOpacity(dateLook_.today, kDisabledOpacity);
            painter.setPen(QPen(ring, 1));
            painter.setBrush(Qt::NoBrush);
            // The half-pixel inset keeps the 1 px ring inside the 40 px circle.
            painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
            label.color = ring;
        } else {
            label.color =
                enabled ? base.onSurface : scaledOpacity(base.onSurface, kDisabledOpacity);
        }
        drawText(painter, circle, QString::number(day), label);
    }
}

void DatePickerItem::paintYears(QPainter& painter) {
    const PickerDialogLook& base = look();
    const QRectF monthTarget = targetRect(QStringLiteral("years"));
    drawText(painter, monthTarget.adjusted(8, 0, -32, 0),
             dateLocale().toString(month_, QStringLiteral("MMMM yyyy")), dateLook_.month,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawIcon(painter, QRectF(monthTarget.right() - 32, monthTarget.top(), 24, 40),
             QStringLiteral("arrow_drop_up"), base.onSurfaceVariant);
    const QRectF area = yearArea();
    painter.save();
    // The clip cuts pills that are partly scrolled out of the area; restore removes it for
    // anything painted after.
    painter.setClipRect(area);
    for (int year = setup_.first.year(); year <= setup_.last.year(); ++year) {
        const QRectF cell = yearCell(year);
        if (!area.intersects(cell)) {
            continue;
        }
        TextStyle label = dateLook_.day;
        if (year == picked_.year()) {
            fillRound(painter, cell, kYearHeight / 2, dateLook_.selected);
            label.color = dateLook_.onSelected;
        } else {
            label.color = dateLook_.year;
        }
        drawText(painter, cell, QString::number(year), label);
    }
    painter.restore();
}

void DatePickerItem::paintField(QPainter& painter) {
    const PickerDialogLook& base = look();
    const QRectF field = fieldRect();
    const bool failed = !error_.isEmpty();
    const QColor accent = failed ? dateLook_.error : base.primary;
    const bool focused = hasActiveFocus();
    painter.setBrush(Qt::NoBrush);
    // The outline is 2 px in the accent color when focused, 1 px in the error color on an error,
    // and 1 px in the outline color otherwise; the inset is half the pen width, so the stroke
    // stays inside the field.
    painter.setPen(QPen(focused || failed ? accent : dateLook_.fieldOutline, focused ? 2 : 1));
    const double inset = focused ? 1 : 0.5;
    painter.drawRoundedRect(field.adjusted(inset, inset, -inset, -inset), 4, 4);

    // The label sits in a gap of the outline's top edge.
    TextStyle label = dateLook_.help;
    label.size = 12;
    label.weight = 400;
    label.color = focused || failed ? accent : base.onSurfaceVariant;
    const QFontMetricsF labelMetrics(fontForStyle(label, {}));
    const double labelWidth = labelMetrics.horizontalAdvance(setup_.fieldLabelText) + 8;
    const QRectF labelRect(field.left() + 12, field.top() - 8, labelWidth, 16);
    // Filling behind the label breaks the outline's top edge; without a surface color, white is
    // used.
    painter.fillRect(labelRect, look().surface.color.value_or(QColor(Qt::white)));
    drawText(painter, labelRect, setup_.fieldLabelText, label);

    TextStyle text = dateLook_.day;
    const QRectF textRect = field.adjusted(16, 0, -16, 0);
    if (typed_.isEmpty()) {
        text.color = base.onSurfaceVariant;
        drawText(painter, textRect, setup_.fieldHintText, text, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        text.color = base.onSurface;
        drawText(painter, textRect, typed_, text, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (focused) {
        const QFontMetricsF metrics(fontForStyle(text, {}));
        // The caret always follows the last character, because typing only appends and Backspace
        // only chops from the end.
        const double x = textRect.left() + metrics.horizontalAdvance(typed_) + 1;
        painter.fillRect(QRectF(x, field.center().y() - 12, 2, 24), accent);
    }
    if (failed) {
        TextStyle message = label;
        message.color = dateLook_.error;
        // The error message sits 4 px below the field, indented like the text.
        drawText(painter, QRectF(field.left() + 16, field.bottom() + 4, field.width() - 32, 16),
                 error_, message, Qt::AlignLeft | Qt::AlignVCenter);
    }
}
