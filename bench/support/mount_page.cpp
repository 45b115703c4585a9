/*
 * Generates the mount benchmarks' pages in pairs: each controls-object builder has a QML builder
 * with the same count and texts, so a "vanu" child and a QML child mount comparable trees. Each
 * builder appends one unit per index, and the controls side wraps its records in columnPageJson's
 * root column.
 */
#include "support/mount_page.h"

#include "support/child_mount.h"

QString mountPageControlsJson(int rows) {
    QString controls;
    QString children;
    for (int i = 0; i < rows; ++i) {
        // Each unit adds two children to the root column, its row and its divider, so 3 rows give
        // 6 children: "r0","d0",…,"r2","d2".
        children += QStringLiteral("%1\"r%2\",\"d%2\"").arg(i ? "," : "").arg(i);
        controls +=
            QStringLiteral(
                R"(,"r%1":{"i":"r%1","p":"root","t":"row","c":["c%1","t%1"]},)"
                R"("c%1":{"i":"c%1","p":"r%1","t":"container","c":[],"width":"40","height":"20","bgcolor":"#2196F3"},)"
                R"("t%1":{"i":"t%1","p":"r%1","t":"text","c":[],"value":"Row %1"},)"
                R"("d%1":{"i":"d%1","p":"root","t":"divider","c":[]})")
                .arg(i);
    }
    return columnPageJson(children, controls);
}

QString mountPageQml(int rows) {
    QString qml = QStringLiteral("import QtQuick\nColumn {\n");
    for (int i = 0; i < rows; ++i) {
        qml += QStringLiteral(
                   "Row { spacing: 10\n"
                   "  Rectangle { width: 40; height: 20; color: \"#2196F3\" }\n"
                   "  Text { text: \"Row %1\"; font.pixelSize: 14 } }\n"
                   "Rectangle { width: 800; height: 16; Rectangle { y: 7.5; width: 800; "
                   "height: 1; color: \"#CAC4D0\" } }\n")
                   .arg(i);
    }
    return qml + QStringLiteral("}\n");
}

// One text control per index directly under the root column, so `count` texts give `count`
// children and no rows.
QString textPageControlsJson(int count) {
    QString controls;
    QString children;
    for (int i = 0; i < count; ++i) {
        children += QStringLiteral("%1\"t%2\"").arg(i ? "," : "").arg(i);
        controls +=
            QStringLiteral(R"(,"t%1":{"i":"t%1","p":"root","t":"text","c":[],"value":"Text %1"})")
                .arg(i);
    }
    return columnPageJson(children, controls);
}

QString textPageQml(int count) {
    QString qml = QStringLiteral("import QtQuick\nColumn {\n");
    for (int i = 0; i < count; ++i) {
        qml += QStringLiteral("Text { text: \"Text %1\"; font.pixelSize: 14 }\n").arg(i);
    }
    return qml + QStringLiteral("}\n");
}
