/*
 * Helpers for canvas tests: canvasPage writes the JSON records of a page whose canvas "root" holds
 * the given shapes, canvasItemIn finds the CanvasItem under a mounted item, and blank and inkBox
 * find which pixels of a grabbed image differ from the white window.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QStringList>

#include "controls/canvas/canvas_item.h"
#include "support/control_fixture.h"
#include "support/family_test_support.h"
#include "support/page_test_support.h"
#include "support/picture_probes.h"

// One shape of the canvas "root": its type and its attributes as JSON members.
struct ShapeRecord {
    QString type;
    // JSON members with no braces, spliced in after the type member; empty adds nothing.
    QString attrs;
};

// The canvas "root" with `shapes` as children "s0", "s1", ...; `more` adds records.
inline QString canvasPage(const std::vector<ShapeRecord>& shapes, const QString& canvasAttrs = {},
                          const QString& more = {}, const QStringList& extraChildren = {}) {
    QStringList ids;
    QStringList records;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // Ids follow the shape's index, so shapes {a, b} become "s0" and "s1" and the root's "c"
        // array reads ["s0","s1"].
        const QString id = QStringLiteral("s%1").arg(i);
        ids.append(QLatin1Char('"') + id + QLatin1Char('"'));
        // Each shape names "root" as its parent; the leading comma is added only for non-empty
        // attrs so the record stays valid JSON.
        records.append(QStringLiteral(R"({"i":"%1","p":"root","t":"%2"%3})")
                           .arg(id, shapes[i].type,
                                shapes[i].attrs.isEmpty() ? QString() : "," + shapes[i].attrs));
    }
    // Extra children are listed after the shapes in the root's "c" array but get no record here;
    // their records must come in through `more`.
    for (const QString& extra : extraChildren) {
        ids.append(QLatin1Char('"') + extra + QLatin1Char('"'));
    }
    QString all = QStringLiteral(R"({"i":"root","p":"page","t":"canvas","c":[%1]%2})")
                      .arg(ids.join(','), canvasAttrs.isEmpty() ? QString() : "," + canvasAttrs);
    for (const QString& record : records) {
        all += ',' + record;
    }
    if (!more.isEmpty()) {
        all += ',' + more;
    }
    return pageWith(all);
}

inline CanvasItem* canvasItemIn(QQuickItem* item) {
    return findItem<CanvasItem>(item);
}

inline bool blank(QColor actual) {
    // A color within near's tolerance of 8 from white counts as blank.
    return near(actual, Qt::white, 8);
}

// The box of the pixels that are not the white window.
inline QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!blank(image.pixelColor(x, y))) {
                // Uniting one-pixel rects grows the box; an image with only blank pixels gives a
                // null QRect.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}
