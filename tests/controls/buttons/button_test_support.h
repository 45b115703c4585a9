#pragma once

#include <QString>
#include <QTest>

#include "support/control_fixture.h"
#include "controls/button_base/button_body_item.h"
#include "controls/core/error_item.h"

// A page whose root is a stack holding `controls` (the first one's id is "root").
inline QString buttonPage(const QString& controls, const QString& pageAttrs = {}) {
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]%1},%2])")
        .arg(pageAttrs.isEmpty() ? QString() : "," + pageAttrs, controls);
}

// Segments "s1".."sN" of a segmented button "b", of values "1".."N", each with a text label
// "l1".."lN" reading "Seg 1".."Seg N"; every record starts with a comma.
inline QString segmentRecords(int count) {
    QString segments;
    for (int index = 1; index <= count; ++index) {
        segments +=
            QStringLiteral(
                R"(,{"i":"s%1","p":"b","t":"segment","n":"segment","c":["l%1"],"value":"%1"},
            {"i":"l%1","p":"s%1","t":"text","n":"label","value":"Seg %1"})")
                .arg(index);
    }
    return segments;
}

inline ButtonBodyItem* buttonBody(const MountedTree& tree, const QString& id) {
    return dynamic_cast<ButtonBodyItem*>(tree.item(id));
}

inline ErrorItem* errorBox(const MountedTree& tree, const QString& id) {
    return dynamic_cast<ErrorItem*>(tree.item(id));
}

inline void clickCenter(MountedTree& tree, const QString& id) {
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier,
                      tree.rect(id).center().toPoint());
}

// The events of one name, in order.
inline std::vector<RecordingBackend::Event> eventsNamed(const MountedTree& tree,
                                                        const QString& name) {
    std::vector<RecordingBackend::Event> found;
    for (const auto& event : tree.backend.events) {
        if (event.name == name) {
            found.push_back(event);
        }
    }
    return found;
}
