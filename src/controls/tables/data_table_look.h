#pragma once

#include <QColor>
#include <optional>

#include "layout/layout_types.h"
#include "style/decoration.h"
#include "style/text_style.h"
#include "style/widget_state.h"

class Control;
class ThemeScope;

// Where a table's parts go, in pixels. Defaults are the Material 3 data table's.
struct DataTableMetrics {
    static constexpr double kHeadingRowHeight = 56;
    static constexpr double kDataRowHeight = 52;
    static constexpr double kHorizontalMargin = 24;
    static constexpr double kColumnSpacing = 56;
    static constexpr double kDividerThickness = 1;
    static constexpr double kSortArrowSize = 16;
    static constexpr double kSortArrowPadding = 2;

    double headingRowHeight = kHeadingRowHeight;
    double dataRowMinHeight = kDataRowHeight;
    double dataRowMaxHeight = kDataRowHeight;
    double horizontalMargin = kHorizontalMargin;
    double columnSpacing = kColumnSpacing;
    // Before and after the checkboxes.
    double checkboxMarginStart = kHorizontalMargin;
    double checkboxMarginEnd = kHorizontalMargin / 2;
    bool operator==(const DataTableMetrics&) const = default;
};

// The lines of a table: under the heading and between rows (or under every row with
// "showBottomBorder"), and between columns.
struct DataTableLines {
    BorderSide rowDivider;
    bool bottomBorders = false;
    std::optional<BorderSide> columnDivider;
    bool operator==(const DataTableLines&) const = default;
};

// The colors of a row's states: the row's own or the table's per-state color, else (selected)
// the highest surface container; the state layer shown while hovered, focused or pressed.
struct DataRowPaint {
    std::optional<WidgetStateProperty<QColor>> color;
    QColor selected;
    QColor stateLayer;
    QColor focusRing;
    bool operator==(const DataRowPaint&) const = default;

    QColor background(WidgetStates states) const;
    QColor hover() const;
    QColor focus() const;
};

// Everything a table reads from its attributes and the theme to draw itself.
struct DataTableLook {
    DataTableMetrics metrics;
    DataTableLines lines;
    TextStyle headingTextStyle;
    TextStyle dataTextStyle;
    DataRowPaint headingPaint;
    DataRowPaint rowPaint;
    QColor sortArrowColor;
    // None: the table draws no box of its own.
    std::optional<BoxDecoration> decoration;
    bool clip = false;
    bool showCheckboxColumn = false;
    std::optional<int> sortColumnIndex;
    bool sortAscending = false;
};

DataTableLook resolveDataTableLook(const Control& table, const ThemeScope& theme);
