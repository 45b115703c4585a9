#pragma once

#include <qpa/qwindowsysteminterface.h>

#include <QTest>
#include <cmath>

#include "support/control_fixture.h"
#include "support/family_test_support.h"
#include "support/qt_printers.h"

// A gesture detector "gd" with the attributes `attrs` (JSON members) around a 200 × 200
// container, at the top left of a stack "root": mounted in a 300 × 300 window, local and
// window positions agree, and the window's lower right lies outside the detector.
inline QString detectorPage(const QString& attrs, const QString& content = {}) {
    const QString body =
        content.isEmpty()
            ? QStringLiteral(
                  R"({"i":"content","p":"gd","t":"container","n":"content","width":"200","height":"200","bgcolor":"blue"})")
            : content;
    return pageWith(
        QStringLiteral(R"({"i":"root","p":"page","t":"stack","c":["gd"]},
            {"i":"gd","p":"root","t":"gesturedetector","c":["content"]%1},%2)")
            .arg(attrs.isEmpty() ? QString() : "," + attrs, body));
}

// The names of the events the detector sent, in order.
inline QStringList eventNames(const MountedTree& tree, const QString& target = "gd") {
    QStringList names;
    for (const RecordingBackend::Event& event : tree.backend.events) {
        if (event.target == target) {
            names << event.name;
        }
    }
    return names;
}

// The data of the detector's events of one name, in order.
inline std::vector<QString> eventData(const MountedTree& tree, const QString& name) {
    std::vector<QString> data;
    for (const RecordingBackend::Event& event : tree.backend.events) {
        if (event.name == name) {
            data.push_back(event.data.value_or(QString()));
        }
    }
    return data;
}

// A number of an event's JSON data; NaN for null.
inline double number(const QString& json, const char* key) {
    simdjson::dom::parser parser;
    const std::string text = json.toStdString();
    simdjson::dom::element value = parser.parse(text)[key];
    if (value.is_null()) {
        return std::nan("");
    }
    return value.is_int64() ? double(value.get_int64()) : double(value.get_double());
}

// Mouse input through the window system, at a time stamp of our choosing, so that the time
// between two events is exact.
inline void mouseAt(QWindow& window, QEvent::Type type, QPointF position, qint64 timestamp,
                    Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease || (type == QEvent::MouseMove && button == Qt::NoButton)
            ? Qt::MouseButtons(Qt::NoButton)
            : Qt::MouseButtons(button);
    qt_handleMouseEvent(&window, position, window.mapToGlobal(position), held,
                        type == QEvent::MouseMove ? Qt::NoButton : button, type, {},
                        int(timestamp));
    QCoreApplication::processEvents();
}
