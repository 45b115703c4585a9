#pragma once

#include <QString>

// The page the stock-Material comparison builds: a column of `rows` rows, each a text, a text
// field and an elevated button: four controls a row.
QString materialRowsControlsJson(int rows);

// The same rows from stock Qt Quick Controls in the Material style (Label, TextField and a
// raised Button) as a static QML file.
QString materialRowsQml(int rows);
