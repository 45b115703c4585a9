#pragma once

#include <QDate>
#include <functional>

#include "controls/overlays/picker_dialog_item.h"

// What a date picker dialog starts from.
struct DatePickerSetup {
    enum class View { day, year };

    QDate initial;
    QDate first;
    QDate last;
    QDate today;
    View view = View::day;
    PickerEntry entry = PickerEntry::picker;
    QString helpText;
    QString fieldHintText = QStringLiteral("mm/dd/yyyy");
    QString fieldLabelText = QStringLiteral("Enter Date");
    QString errorFormatText = QStringLiteral("Invalid format.");
    QString errorInvalidText = QStringLiteral("Out of range.");
    QString toCalendarIcon = QStringLiteral("calendar_today");
    QString toInputIcon = QStringLiteral("edit");
};

// The colors of the days and years.
struct DatePickerLook {
    QColor selected;
    QColor onSelected;
    QColor today;
    QColor year;
    QColor fieldOutline;
    QColor error;
    TextStyle help;
    TextStyle headline;
    TextStyle day;
    TextStyle month;
};

// The Material 3 date picker dialog: a header with the help text and the picked date, then the
// month's calendar (arrows to the months around it, the month's name opening the grid of
// years), or a text field for the date. Days outside the first and last date are shown but
// take no click. The arrow keys move the picked day (a week up and down), Page Up and Page Down
// a month; in the year grid they move the year and Enter opens it.
class DatePickerItem final : public PickerDialogItem {
public:
    DatePickerItem();

    void setup(const DatePickerSetup& setup, const DatePickerLook& look);

    QDate picked() const { return picked_; }
    QDate shownMonth() const { return month_; }
    bool showsYears() const { return view_ == DatePickerSetup::View::year; }
    const QString& typedText() const { return typed_; }
    const QString& fieldError() const { return error_; }

    static QString dayKey(QDate day);
    static QString yearKey(int year);

protected:
    QSizeF dialogSize() const override;
    void paintContent(QPainter& painter) override;
    std::vector<PickerTarget> contentTargets() override;
    bool pickerKey(QKeyEvent* event) override;
    bool pickerWheel(QPointF at, double steps) override;
    void entrySwitched(bool typed) override;

private:
    void pick(QDate day);
    void showMonth(QDate month);
    void showYears(bool years);
    void scrollToYear(int year);
    QRectF dayCell(QDate day) const;
    QRectF yearCell(int year) const;
    QRectF yearArea() const;
    QRectF fieldRect() const;
    bool readTyped() override;

    void paintHeader(QPainter& painter);
    void paintCalendar(QPainter& painter);
    void paintYears(QPainter& painter);
    void paintField(QPainter& painter);

    DatePickerSetup setup_;
    DatePickerLook dateLook_;
    DatePickerSetup::View view_ = DatePickerSetup::View::day;
    QDate picked_;
    QDate month_;
    double yearScroll_ = 0;
    QString typed_;
    QString error_;
};
