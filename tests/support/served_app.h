#pragma once

#include <QFile>
#include <QHash>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <memory>

#include "app/app_session.h"
#include "app/vanu_app.h"
#include "controls/core/control_environment.h"
#include "support/kit_driver.h"

// A kit server that serves the controls of `treeJson` under its page, and the app root in a
// real window of `size`, shown. `connect` points the app at the server; from then on the items
// of the mounted controls are recorded by id.
class ServedApp {
public:
    ServedApp(const char* treeJson, QSize size) {
        const QString treeFile = dir_.filePath(QStringLiteral("tree.json"));
        QFile file(treeFile);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(treeJson);
            file.close();
            server = std::make_unique<KitDriver>(QStringLiteral("tcp://127.0.0.1:0"),
                                                 QStringList{"--tree", treeFile});
        }
        window.resize(size);
        app.setParentItem(window.contentItem());
        app.setSize(size);
        window.show();
    }
    ~ServedApp() { app.setParentItem(nullptr); }

    // Whether the server runs (a test asserts it before going on).
    bool serving() const { return server != nullptr && !server->address().isEmpty(); }

    // False when the app made no services for the address.
    bool connect() {
        app.setPageUrl(server->address());
        if (app.session() == nullptr) {
            return false;
        }
        app.session()->controlEnvironment().onMounted = [this](const QString& id, ItemNode root) {
            items[id] = root.item;
        };
        return true;
    }

    // The control's item in window coordinates; empty when it is not mounted.
    QRectF sceneRect(const QString& id) const {
        QQuickItem* item = items.value(id);
        return item ? QRectF(item->mapToScene({0, 0}), item->size()) : QRectF();
    }

private:
    QTemporaryDir dir_;

public:
    std::unique_ptr<KitDriver> server;
    QQuickWindow window;
    VanuApp app;
    QHash<QString, QQuickItem*> items;
};
