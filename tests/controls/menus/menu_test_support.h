#pragma once

#include <algorithm>

#include "controls/button_base/button_body_item.h"
#include "controls/menus/menu_panel_item.h"
#include "controls/overlays/overlay_test_support.h"

// A page with one view holding `ids`, described by `records` (wire records, comma-joined).
inline QString menuPage(const QString& ids, const QString& records) {
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["v1"]},
        {"i":"v1","p":"page","t":"view","c":[%1],"route":"/"},%2])")
        .arg(ids, records);
}

// The open menus, the last opened last.
inline std::vector<MenuPanelItem*> openMenus(MountedTree& tree) {
    std::vector<MenuPanelItem*> menus;
    for (MenuPanelItem* panel : findAllItems<MenuPanelItem>(tree.window.contentItem())) {
        if (shown(panel)) {
            menus.push_back(panel);
        }
    }
    return menus;
}

// The entries of a menu that are buttons, top to bottom.
inline std::vector<ButtonBodyItem*> menuButtons(MenuPanelItem* panel) {
    std::vector<ButtonBodyItem*> buttons = findAllItems<ButtonBodyItem>(panel);
    std::sort(buttons.begin(), buttons.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
    });
    return buttons;
}

inline QPoint centreOf(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

inline void clickAt(MountedTree& tree, QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&tree.window, button, {}, point);
    QCoreApplication::processEvents();
}

// The events sent, as "target name data" lines, for comparing whole sequences.
inline std::vector<std::string> eventLines(const MountedTree& tree) {
    std::vector<std::string> lines;
    for (const RecordingBackend::Event& event : tree.backend.events) {
        lines.push_back(
            (event.target + ' ' + event.name + (event.data ? ' ' + *event.data : QString()))
                .toStdString());
    }
    return lines;
}
