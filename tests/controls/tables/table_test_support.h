#pragma once

#include <QStringList>
#include <functional>
#include <vector>

#include "controls/tables/data_cell_item.h"
#include "controls/tables/data_heading_item.h"
#include "controls/tables/data_row_item.h"
#include "controls/tables/data_table_item.h"
#include "support/family_test_support.h"
#include "support/page_test_support.h"

// A table "t" with columns "c<i>" (labels "c<i>l", "Col <i>") and rows "r<r>" whose cells
// "r<r>c<i>" hold the texts "r<r>c<i>t".
struct TableSpec {
    QString tableAttrs;
    std::vector<QString> columnAttrs = {{}, {}};
    int rows = 3;
    std::function<QString(int row, int column)> cellText = [](int row, int column) {
        return QStringLiteral("R%1C%2").arg(row).arg(column);
    };
    QString rowAttrs;
    QString cellAttrs;
    // More cells in this row than columns (-1: none).
    int rowWithExtraCell = -1;
};

// Attributes as the server sends them: names in lower case (the values here need no case).
inline QString extra(const QString& attrs) {
    return attrs.isEmpty() ? QString() : "," + attrs.toLower();
}

inline QString tableRecords(const TableSpec& spec, const QString& parent) {
    QStringList children;
    QStringList records;
    for (std::size_t column = 0; column < spec.columnAttrs.size(); ++column) {
        const QString id = QStringLiteral("c%1").arg(column);
        children.push_back('"' + id + '"');
        records.push_back(
            QStringLiteral(R"({"i":"%1","p":"t","t":"datacolumn","c":["%1l"]%2},)"
                           R"({"i":"%1l","p":"%1","t":"text","n":"label","value":"Col %3"})")
                .arg(id, extra(spec.columnAttrs[column]))
                .arg(column));
    }
    for (int row = 0; row < spec.rows; ++row) {
        const QString id = QStringLiteral("r%1").arg(row);
        children.push_back('"' + id + '"');
        const int cells = int(spec.columnAttrs.size()) + (row == spec.rowWithExtraCell ? 1 : 0);
        QStringList cellIds;
        for (int column = 0; column < cells; ++column) {
            const QString cell = QStringLiteral("%1c%2").arg(id).arg(column);
            cellIds.push_back('"' + cell + '"');
            records.push_back(
                QStringLiteral(R"({"i":"%1","p":"%2","t":"datacell","c":["%1t"]%3},)"
                               R"({"i":"%1t","p":"%1","t":"text","value":"%4"})")
                    .arg(cell, id, extra(spec.cellAttrs), spec.cellText(row, column)));
        }
        records.push_back(QStringLiteral(R"({"i":"%1","p":"t","t":"datarow","c":[%2]%3})")
                              .arg(id, cellIds.join(','), extra(spec.rowAttrs)));
    }
    records.push_front(QStringLiteral(R"({"i":"t","p":"%1","t":"datatable","c":[%2]%3})")
                           .arg(parent, children.join(','), extra(spec.tableAttrs)));
    return records.join(',');
}

// The table in a column "root", or in a view that scrolls with `viewAttrs`, after `before`
// (records of the view or column, whose ids are listed in `beforeIds`).
inline QString tablePage(const TableSpec& spec, bool scrolling = false) {
    const QString container = scrolling
                                  ? QStringLiteral(R"("t":"view","scroll":"auto","padding":"0")")
                                  : QStringLiteral(R"("t":"column")");
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]},)"
                          R"({"i":"root","p":"page",%1,"c":["t"]},%2])")
        .arg(container, tableRecords(spec, QStringLiteral("root")));
}

inline DataTableItem* tableItem(const MountedTree& tree) {
    return findItem<DataTableItem>(tree.item("t"));
}

inline std::vector<DataHeadingItem*> headings(const MountedTree& tree) {
    return findAllItems<DataHeadingItem>(tree.item("t"));
}

// Data rows with items now (the heading row not counted).
inline int builtRowItems(const MountedTree& tree) {
    return int(findAllItems<DataRowItem>(tree.item("t")).size()) - 1;
}

inline QPointF centerOf(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

inline void clickAt(MountedTree& tree, QPointF scene) {
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, scene.toPoint());
    QCoreApplication::processEvents();
    tree.host->layoutNow();
}
