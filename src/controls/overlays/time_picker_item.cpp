/*
 * Draws and drives the time picker's content inside a picker dialog: hour and minute selectors, an
 * AM/PM toggle on a 12-hour clock, and either a round dial or typed fields. The picked time lives
 * in picked_. Dial presses and drags, arrow keys and period taps change it, and so does readTyped
 * when the entry mode switches back to the dial. minutes_ says which field the dial, the keys and
 * the highlight act on. setup resets all of this for each opening. contentTargets and the painting
 * methods share the same geometry helpers, so taps land on what is drawn.
 */
#include "controls/overlays/time_picker_item.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "style/color_opacity.h"

namespace {

constexpr double kWidth = 328;
constexpr double kDialHeight = 500;
constexpr double kInputHeight = 228;
constexpr double kSelectorTop = 52;
constexpr double kSelectorHeight = 80;
constexpr double kInputFieldHeight = 72;
constexpr double kSelectorWidth = 96;
constexpr double kSelector24Width = 114;
constexpr double kSeparatorWidth = 24;
constexpr double kPeriodWidth = 52;
constexpr double kDialSize = 256;
constexpr double kHandle = 48;
constexpr double kInnerRingStep = 40;
constexpr double kCenterDot = 8;
constexpr double kTrackWidth = 2;
constexpr double kIconButton = 48;

// The angle of a point around the center, clockwise from twelve o'clock, in turns.
double turnsAt(QPointF offset) {
    // atan2(x, −y) puts twelve o'clock at 0 and three o'clock at 0.25. Negative results, which
    // fall left of twelve, are shifted into the range 0 to 1.
    double turns = std::atan2(offset.x(), -offset.y()) / (2 * std::numbers::pi);
    return turns < 0 ? turns + 1 : turns;
}

QString twoDigits(int value) {
    // Pads to two digits: 5 becomes "05".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

TimePickerItem::TimePickerItem() = default;

void TimePickerItem::setup(const TimePickerSetup& setup, const TimePickerLook& look) {
    setup_ = setup;
    timeLook_ = look;
    // Seconds are dropped, so the picked time is always whole minutes.
    picked_ = QTime(setup.initial.hour(), setup.initial.minute());
    minutes_ = false;
    startEntry(setup.entry);
    typedHour_.clear();
    typedMinute_.clear();
    error_.clear();
    changed();
}

QSizeF TimePickerItem::dialogSize() const {
    // 328 wide; 500 high with the dial and 228 high in typed entry.
    return {kWidth, showsInput() ? kInputHeight : kDialHeight};
}

QRectF TimePickerItem::selectorRect(bool minute) const {
    const double height = showsInput() ? kInputFieldHeight : kSelectorHeight;
    if (setup_.use24) {
        // 24-hour boxes are centered: (328 − 2·114 − 24) / 2 = 38, so the minute box starts at 38
        // + 138 = 176.
        const double start = (kWidth - 2 * kSelector24Width - kSeparatorWidth) / 2;
        return {start + (minute ? kSelector24Width + kSeparatorWidth : 0), kSelectorTop,
                kSelector24Width, height};
    }
    // 12-hour boxes start at 24 and 144, which leaves room for the period toggle at 252.
    return {24 + (minute ? kSelectorWidth + kSeparatorWidth : 0), kSelectorTop, kSelectorWidth,
            height};
}

QRectF TimePickerItem::periodRect(bool pm) const {
    // The toggle splits the selector height into two halves of 40, or 36 in typed entry.
    const double height = (showsInput() ? kInputFieldHeight : kSelectorHeight) / 2;
    return {kWidth - 24 - kPeriodWidth, kSelectorTop + (pm ? height : 0), kPeriodWidth, height};
}

QPointF TimePickerItem::dialCenter() const {
    // The center is at (164, 296): below the selectors, after a 36 gap, plus half the dial.
    return {kWidth / 2, kSelectorTop + kSelectorHeight + 36 + kDialSize / 2};
}

double TimePickerItem::ringRadius(bool inner) const {
    // An outer ring at 128 − 24 = 104 keeps the 48 handle inside the dial; the inner ring sits at
    // 64.
    const double outer = kDialSize / 2 - kHandle / 2;
    return inner ? outer - kInnerRingStep : outer;
}

QPointF TimePickerItem::dialPoint(int value) const {
    // Only hours 12 to 23 on a 24-hour clock go on the inner ring.
    const bool inner = !minutes_ && setup_.use24 && value >= 12;
    const double turns = minutes_ ? value / 60.0 : (value % 12) / 12.0;
    const double angle = turns * 2 * std::numbers::pi;
    const double radius = ringRadius(inner);
    return dialCenter() + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
}

void TimePickerItem::setHour(int hour) {
    // Wraps into 0 to 23: −1 becomes 23 and 24 becomes 0.
    picked_ = QTime((hour % 24 + 24) % 24, picked_.minute());
}

void TimePickerItem::setMinute(int minute) {
    // Wraps into 0 to 59 the same way, so stepping down from 0 gives 59.
    picked_ = QTime(picked_.hour(), (minute % 60 + 60) % 60);
}

void TimePickerItem::entrySwitched(bool typed) {
    // A valid typed time carries over to the dial; anything else is dropped.
    if (!typed && !readTyped()) {
        error_.clear();
    }
    typedHour_.clear();
    typedMinute_.clear();
    minutes_ = false;
}

bool TimePickerItem::readTyped() {
    // The hour as the field shows it: on a 12-hour clock both 0 and 12 show as 12.
    const int displayed =
        setup_.use24 ? picked_.hour() : (picked_.hour() % 12 == 0 ? 12 : picked_.hour() % 12);
    bool hourOk = true;
    bool minuteOk = true;
    // An empty field keeps the current value.
    const int hour = typedHour_.isEmpty() ? displayed : typedHour_.toInt(&hourOk);
    const int minute = typedMinute_.isEmpty() ? picked_.minute() : typedMinute_.toInt(&minuteOk);
    const bool valid = hourOk && minuteOk && minute >= 0 && minute < 60 &&
                       (setup_.use24 ? hour >= 0 && hour < 24 : hour >= 1 && hour <= 12);
    if (!valid) {
        error_ = setup_.errorInvalidText;
        return false;
    }
    error_.clear();
    const bool pm = picked_.hour() >= 12;
    // A 12-hour entry keeps the current period: 12 in the morning becomes 0, and 3 in the
    // afternoon becomes 15.
    picked_ = QTime(setup_.use24 ? hour : hour % 12 + (pm ? 12 : 0), minute);
    return true;
}

std::vector<PickerTarget> TimePickerItem::contentTargets() {
    std::vector<PickerTarget> targets;
    const PickerDialogLook& base = look();
    // The color given to each selector target follows which field is chosen.
    targets.push_back({QStringLiteral("hour"), selectorRect(false), 8,
                       minutes_ ? base.onSurface : timeLook_.onSelectedSelector, [this] {
                           minutes_ = false;
                           changed();
                       }});
    targets.push_back({QStringLiteral("minute"), selectorRect(true), 8,
                       minutes_ ? timeLook_.onSelectedSelector : base.onSurface, [this] {
                           minutes_ = true;
                           changed();
                       }});
    if (!setup_.use24) {
        for (const bool pm : {false, true}) {
            targets.push_back({pm ? QStringLiteral("pm") : QStringLiteral("am"), periodRect(pm), 0,
                               base.onSurfaceVariant, [this, pm] {
                                   // Acts only when the period actually changes. Adding 12 wraps,
                                   // so 15 with AM pressed becomes 3.
                                   if ((picked_.hour() >= 12) != pm) {
                                       setHour(picked_.hour() + 12);
                                   }
                                   changed();
                               }});
        }
    }
    if (canSwitchEntry()) {
        targets.push_back({QStringLiteral("entrymode"),
                           QRectF(12, buttonRowTop() - 4, kIconButton, kIconButton),
                           kIconButton / 2, base.onSurfaceVariant, [this] { switchEntry(); }});
    }
    // Focus follows the chosen field.
    setFocusedKey(minutes_ ? QStringLiteral("minute") : QStringLiteral("hour"));
    return targets;
}

bool TimePickerItem::pickerKey(QKeyEvent* event) {
    switch (event->key()) {
        // Left and right choose hour or minute in both entry modes.
        case Qt::Key_Left:
            minutes_ = false;
            return true;
        case Qt::Key_Right:
            minutes_ = true;
            return true;
        default:
            break;
    }
    if (showsInput()) {
        QString& field = minutes_ ? typedMinute_ : typedHour_;
        if (event->key() == Qt::Key_Backspace) {
            // Backspace on an empty minute field steps back into the hour and deletes there.
            if (field.isEmpty() && minutes_) {
                minutes_ = false;
            }
            (minutes_ ? typedMinute_ : typedHour_).chop(1);
            error_.clear();
            return true;
        }
        const QString text = event->text();
        if (text.size() == 1 && text[0].isDigit()) {
            // Typing "0", "7", "3", "5" fills the hour with "07", moves on, and fills the minute
            // with "35". Further digits are ignored once both fields are full.
            if (field.size() >= 2 && !minutes_) {
                minutes_ = true;
            }
            QString& into = minutes_ ? typedMinute_ : typedHour_;
            if (into.size() < 2) {
                into += text;
            }
            if (!minutes_ && into.size() == 2) {
                minutes_ = true;
            }
            error_.clear();
            return true;
        }
        // A colon skips to the minute.
        if (text == u":") {
            minutes_ = true;
            return true;
        }
        return false;
    }
    // On the dial, Up and Down step the chosen field by one, wrapping around.
    const int step = event->key() == Qt::Key_Up ? 1 : event->key() == Qt::Key_Down ? -1 : 0;
    if (step == 0) {
        return false;
    }
    if (minutes_) {
        setMinute(picked_.minute() + step);
    } else {
        setHour(picked_.hour() + step);
    }
    return true;
}

bool TimePickerItem::pickerPress(QPointF at) {
    if (showsInput()) {
        return false;
    }
    const QPointF offset = at - dialCenter();
    // Presses outside the dial's circle of diameter 256 are left to the dialog.
    if (std::hypot(offset.x(), offset.y()) > kDialSize / 2) {
        return false;
    }
    pickerDrag(at, false);
    return true;
}

void TimePickerItem::pickerDrag(QPointF at, bool released) {
    const QPointF offset = at - dialCenter();
    const double turns = turnsAt(offset);
    if (minutes_) {
        // Rounds to the nearest minute: 0.999 turns rounds to 60, and the modulo brings it back to
        // 0.
        setMinute(int(std::lround(turns * 60)) % 60);
        return;
    }
    const int position = int(std::lround(turns * 12)) % 12;
    if (setup_.use24) {
        const double distance = std::hypot(offset.x(), offset.y());
        // The inner ring is chosen for distances under 84, the midpoint between 104 and 64.
        const bool inner = distance < (ringRadius(false) + ringRadius(true)) / 2;
        setHour(position + (inner ? 12 : 0));
    } else {
        // A 12-hour dial keeps the current period.
        setHour(position + (picked_.hour() >= 12 ? 12 : 0));
    }
    if (released) {
        // The hour is set: the dial goes on to the minute.
        minutes_ = true;
    }
}

void TimePickerItem::paintContent(QPainter& painter) {
    const PickerDialogLook& base = look();
    // The default help text depends on the entry mode.
    const QString help =
        !setup_.helpText.isEmpty()
            ? setup_.helpText
            : (showsInput() ? QStringLiteral("Enter time") : QStringLiteral("Select time"));
    drawText(painter, QRectF(24, 24, kWidth - 48, 16), help, timeLook_.help,
             Qt::AlignLeft | Qt::AlignVCenter);
    paintSelectors(painter);
    if (!showsInput()) {
        paintDial(painter);
    }
    if (canSwitchEntry()) {
        // The icon shows the other entry mode: a clock while typing, a keyboard on the dial.
        drawIcon(painter, targetRect(QStringLiteral("entrymode")),
                 showsInput() ? QStringLiteral("schedule") : QStringLiteral("keyboard"),
                 base.onSurfaceVariant);
    }
}

void TimePickerItem::paintSelectors(QPainter& painter) {
    const int hour = picked_.hour();
    const QString hourText =
        setup_.use24 ? twoDigits(hour) : QString::number(hour % 12 == 0 ? 12 : hour % 12);
    const QString minuteText = twoDigits(picked_.minute());
    for (const bool minute : {false, true}) {
        const QRectF box = selectorRect(minute);
        const bool chosen = minute == minutes_;
        fillRound(painter, box, 8, chosen ? timeLook_.selectedSelector : timeLook_.selector);
        TextStyle text = showsInput() ? timeLook_.inputText : timeLook_.selectorText;
        text.color = chosen ? timeLook_.onSelectedSelector : timeLook_.onSelector;
        QString shown = minute ? minuteText : hourText;
        if (showsInput()) {
            const QString& typed = minute ? typedMinute_ : typedHour_;
            // Typed text replaces the displayed value until it is read.
            shown = typed.isEmpty() ? shown : typed;
            if (chosen) {
                painter.setPen(QPen(look().primary, 2));
                painter.setBrush(Qt::NoBrush);
                // Inset by 1 so the 2-wide outline stays inside the box.
                painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 7, 7);
            }
            TextStyle label = timeLook_.fieldLabel;
            drawText(painter, QRectF(box.left(), box.bottom() + 4, box.width(), 16),
                     minute ? setup_.minuteLabelText : setup_.hourLabelText, label,
                     Qt::AlignLeft | Qt::AlignVCenter);
        }
        drawText(painter, box, shown, text);
    }
    TextStyle separator = showsInput() ? timeLook_.inputText : timeLook_.selectorText;
    separator.color = look().onSurface;
    const QRectF hourBox = selectorRect(false);
    drawText(painter, QRectF(hourBox.right(), hourBox.top(), kSeparatorWidth, hourBox.height()),
             QStringLiteral(":"), separator);

    if (!setup_.use24) {
        const QRectF whole = periodRect(false).united(periodRect(true));
        painter.save();
        QPainterPath clip;
        clip.addRoundedRect(whole, 8, 8);
        // Clipped to the rounded outline so the filled half keeps its rounded corners.
        painter.setClipPath(clip);
        const bool pm = picked_.hour() >= 12;
        painter.fillRect(periodRect(pm), timeLook_.period);
        painter.restore();
        painter.setPen(QPen(timeLook_.periodOutline, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(whole.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        painter.drawLine(QPointF(whole.left(), whole.center().y()),
                         QPointF(whole.right(), whole.center().y()));
        for (const bool which : {false, true}) {
            TextStyle label = timeLook_.periodLabel;
            label.color = which == pm ? timeLook_.onPeriod : look().onSurfaceVariant;
            drawText(painter, periodRect(which),
                     which ? QStringLiteral("PM") : QStringLiteral("AM"), label);
        }
    }
    if (!error_.isEmpty()) {
        TextStyle message = timeLook_.fieldLabel;
        message.color = timeLook_.error;
        // The error sits 24 below the typed fields, at y 148.
        drawText(painter, QRectF(24, kSelectorTop + kInputFieldHeight + 24, kWidth - 48, 16),
                 error_, message, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void TimePickerItem::paintDial(QPainter& painter) {
    const QPointF center = dialCenter();
    const QRectF dial(center - QPointF(kDialSize / 2, kDialSize / 2), QSizeF(kDialSize, kDialSize));
    fillRound(painter, dial, kDialSize / 2, timeLook_.dial);

    const int value = minutes_ ? picked_.minute() : picked_.hour();
    const QPointF hand = dialPoint(value);
    painter.setPen(QPen(timeLook_.hand, kTrackWidth));
    // A line from the center to the value's point, which ends in the 48 handle.
    painter.drawLine(center, hand);
    fillRound(
        painter,
        QRectF(center - QPointF(kCenterDot / 2, kCenterDot / 2), QSizeF(kCenterDot, kCenterDot)),
        kCenterDot / 2, timeLook_.hand);
    const QRectF handle(hand - QPointF(kHandle / 2, kHandle / 2), QSizeF(kHandle, kHandle));
    fillRound(painter, handle, kHandle / 2, timeLook_.hand);

    // The labels; the one under the handle is drawn in the handle's foreground.
    const auto label = [&](int at, const QString& text, bool inner) {
        const double angle = (minutes_ ? at / 60.0 : (at % 12) / 12.0) * 2 * std::numbers::pi;
        const double radius = ringRadius(inner);
        const QPointF point = center + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
        TextStyle style = timeLook_.dialLabel;
        // A label counts as under the handle when its center lies within 24 of the handle's
        // center.
        const bool under = std::hypot(point.x() - hand.x(), point.y() - hand.y()) < kHandle / 2;
        style.color = under ? timeLook_.onHand : look().onSurface;
        drawText(painter,
                 QRectF(point - QPointF(kHandle / 2, kHandle / 2), QSizeF(kHandle, kHandle)), text,
                 style);
    };
    if (minutes_) {
        // Minutes are labeled every 5.
        for (int minute = 0; minute < 60; minute += 5) {
            label(minute, twoDigits(minute), false);
        }
    } else if (setup_.use24) {
        for (int hour = 0; hour < 24; ++hour) {
            // Hour 0 shows as "00", and hours 12 to 23 go on the inner ring.
            label(hour, hour == 0 ? QStringLiteral("00") : QString::number(hour), hour >= 12);
        }
    } else {
        for (int hour = 1; hour <= 12; ++hour) {
            label(hour, QString::number(hour), false);
        }
    }
}
