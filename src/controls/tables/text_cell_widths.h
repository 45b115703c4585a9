#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <optional>

#include "base/control.h"
#include "style/text_style.h"

// How wide the content of a cell is without building it, so that a column can be as wide as
// its widest cell while only the rows that show have items: a plain "text" (a "value" and no
// style or spans of its own) is measured by its text in the table's data style, each line once;
// anything else counts as 0 until its row is built and measured.
class TextCellWidths {
public:
    // The style plain texts in cells take; measured widths are kept while it stays.
    void setStyle(const TextStyle& style);
    double width(const std::optional<Control>& content);

private:
    double textWidth(const QString& text);

    std::optional<TextStyle> style_;
    std::optional<QFontMetricsF> metrics_;
    QHash<QString, double> widths_;
};
