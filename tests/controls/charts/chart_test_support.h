#pragma once

#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <map>
#include <vector>

#include "controls/charts/chart_item.h"
#include "support/control_fixture.h"
#include "support/family_test_support.h"
#include "support/page_test_support.h"
#include "support/picture_probes.h"

// The wire records of a chart "root" and its data controls, written as a tree: each `add`
// names the parent and returns the new control's id ("c1", "c2", ...).
class ChartTree {
public:
    ChartTree(const QString& type, const QString& attrs = {}) { add({}, type, attrs); }

    // `attrs`: attribute members without braces ("x":"1","y":"2"); `name`: the role.
    QString add(const QString& parent, const QString& type, const QString& attrs = {},
                const QString& name = {}) {
        Record record;
        record.id =
            parent.isEmpty() ? QStringLiteral("root") : QStringLiteral("c%1").arg(records_.size());
        record.parent = parent.isEmpty() ? QStringLiteral("page") : parent;
        record.type = type;
        record.attrs = wireNames(attrs);
        record.name = name;
        if (!parent.isEmpty()) {
            children_[parent].append(record.id);
        }
        records_.push_back(record);
        return record.id;
    }

    // An axis with its title and labels at values: the label of each value is a text.
    QString axis(const QString& side, const QString& attrs = {}, const QString& title = {},
                 const std::vector<std::pair<QString, QString>>& labels = {}) {
        const QString id = add(QStringLiteral("root"), QStringLiteral("axis"), attrs, side);
        if (!title.isEmpty()) {
            add(id, QStringLiteral("text"), QStringLiteral(R"("value":"%1")").arg(title),
                QStringLiteral("t"));
        }
        for (const auto& [value, text] : labels) {
            const QString label =
                add(id, QStringLiteral("chartaxislabel"),
                    QStringLiteral(R"("value":"%1")").arg(value), QStringLiteral("l"));
            add(label, QStringLiteral("text"), QStringLiteral(R"("value":"%1")").arg(text));
        }
        return id;
    }

    // The records with the page around them; `wrap` puts the chart in a parent record first.
    QString page() const {
        QStringList all;
        for (const Record& record : records_) {
            QStringList ids;
            for (const QString& child :
                 children_.count(record.id) ? children_.at(record.id) : QStringList()) {
                ids.append(QLatin1Char('"') + child + QLatin1Char('"'));
            }
            QString json = QStringLiteral(R"({"i":"%1","p":"%2","t":"%3","c":[%4])")
                               .arg(record.id, record.parent, record.type, ids.join(','));
            if (!record.name.isEmpty()) {
                json += QStringLiteral(R"(,"n":"%1")").arg(record.name);
            }
            if (!record.attrs.isEmpty()) {
                json += ',' + record.attrs;
            }
            all.append(json + '}');
        }
        return pageWith(all.join(','));
    }

private:
    // The server sends attribute names in lower case; tests write them as the controls spell
    // them.
    static QString wireNames(QString attrs) {
        static const QRegularExpression name(QStringLiteral(R"re((?<!\\)"(\w+)":)re"));
        QRegularExpressionMatchIterator matches = name.globalMatch(attrs);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            attrs.replace(match.capturedStart(1), match.capturedLength(1),
                          match.captured(1).toLower());
        }
        return attrs;
    }

    struct Record {
        QString id;
        QString parent;
        QString type;
        QString attrs;
        QString name;
    };
    std::vector<Record> records_;
    std::map<QString, QStringList> children_;
};

inline ChartItem* chartItemIn(QQuickItem* item) {
    return findItem<ChartItem>(item);
}

// The pixels of the chart item, grabbed from the window.
inline QImage grabChart(MountedTree& tree) {
    return tree.window.grabWindow();
}

// Waits until the chart's picture has been painted at least `count` times.
inline bool waitForPaints(MountedTree& tree, int count = 1) {
    ChartItem* chart = chartItemIn(tree.item("root"));
    return chart != nullptr && QTest::qWaitFor(
                                   [&] {
                                       tree.window.grabWindow();
                                       return chart->paintCount() >= count;
                                   },
                                   3000);
}

// The "chart_event" data the backend was sent, in order.
inline QStringList chartEvents(const MountedTree& tree) {
    QStringList data;
    for (const auto& event : tree.backend.events) {
        if (event.name == QLatin1String("chart_event")) {
            data.append(event.data.value_or(QString()));
        }
    }
    return data;
}
