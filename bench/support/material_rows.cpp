/*
 * Builds one page in two forms for the stock-Material comparison: as the session's controls object
 * for the store, and as a QML file of stock Material controls. Both forms use the same row count,
 * the same labels and a 240-wide field.
 */
#include "support/material_rows.h"

#include "support/child_mount.h"

QString materialRowsControlsJson(int rows) {
    QString controls;
    QString children;
    for (int i = 0; i < rows; ++i) {
        // Row ids are quoted and comma-joined, with no comma before the first: 2 rows give
        // "r0","r1".
        children += QStringLiteral("%1\"r%2\"").arg(i ? "," : "").arg(i);
        controls +=
            QStringLiteral(
                R"(,"r%1":{"i":"r%1","p":"root","t":"row","c":["t%1","f%1","b%1"]},)"
                R"("t%1":{"i":"t%1","p":"r%1","t":"text","c":[],"value":"Item %1"},)"
                R"("f%1":{"i":"f%1","p":"r%1","t":"textfield","c":[],"label":"Field %1","width":"240"},)"
                R"("b%1":{"i":"b%1","p":"r%1","t":"elevatedbutton","c":[],"text":"Click %1"})")
                .arg(i);
    }
    return columnPageJson(children, controls);
}

QString materialRowsQml(int rows) {
    QString qml = QStringLiteral("import QtQuick\nimport QtQuick.Controls.Material\nColumn {\n");
    for (int i = 0; i < rows; ++i) {
        qml += QStringLiteral(
                   "Row { spacing: 10\n"
                   "  Label { text: \"Item %1\" }\n"
                   "  TextField { placeholderText: \"Field %1\"; width: 240 }\n"
                   "  Button { text: \"Click %1\"; highlighted: false; Material.elevation: 2 } }\n")
                   .arg(i);
    }
    return qml + QStringLiteral("}\n");
}
