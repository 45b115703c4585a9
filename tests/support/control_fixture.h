#pragma once

#include <gtest/gtest.h>

#include <QHash>
#include <QQuickWindow>
#include <memory>

#include "base/vanu_control_backend.h"
#include "controls/core/control_environment.h"
#include "controls/core/control_host.h"
#include "controls/core/control_slot.h"
#include "state/control_write_back.h"
#include "support/store_fixture.h"

// A backend that records what controls send.
class RecordingBackend final : public VanuControlBackend {
public:
    struct Event {
        QString target;
        QString name;
        std::optional<QString> data;
        bool operator==(const Event&) const = default;
    };
    void triggerControlEvent(const QString& controlId, const QString& name,
                             const std::optional<QString>& data) override {
        events.push_back({controlId, name, data});
    }
    void updateControlState(const QString& controlId, const std::vector<ControlAttr>& attrs,
                            bool client, bool server) override {
        for (const ControlAttr& attr : attrs) {
            updates.push_back({controlId, attr.name, attr.value});
            if (server) {
                serverUpdates.push_back({controlId, attr.name, attr.value});
            }
        }
        if (client && writeBackTo != nullptr) {
            applyWriteBack(*writeBackTo, controlWriteBack(controlId, attrs));
        }
        if (onWriteBack) {
            onWriteBack(controlId);
        }
    }
    void subscribeMethods(const QString& controlId, MethodHandler handler) override {
        methods[controlId] = std::move(handler);
    }
    void unsubscribeMethods(const QString& controlId) override { methods.remove(controlId); }

    std::vector<Event> events;
    std::vector<Event> updates;
    // The updates that also went to the server.
    std::vector<Event> serverUpdates;
    QHash<QString, MethodHandler> methods;
    // Where client updates go, as the session applies them; none: only recorded.
    Store* writeBackTo = nullptr;
    // Called inside the control's handler, right after its write-back was applied.
    std::function<void(const QString& id)> onWriteBack;
};

// A control tree from a store, mounted in a real window: controls are found by id.
class MountedTree {
public:
    // `controlsJson`: the wire form of the controls, "page" included. `rootId` is mounted, with
    // `inputs` as if from a parent.
    explicit MountedTree(const QString& controlsJson, const QString& rootId = "page",
                         QSize windowSize = {800, 600}, ControlInputs inputs = {}) {
        store.dispatch(actionFromWire(
            QStringLiteral(
                R"({"action":"registerWebClient","payload":{"session":{"id":"s1","controls":%1},"appInactive":false,"error":""}})")
                .arg(keyedById(controlsJson))));
        env.onMounted = [this](const QString& id, ItemNode root) {
            if (root.item && roots.value(id).item != root.item) {
                // Lists let rows go as they scroll out: a control's entry goes with its item.
                QObject::connect(root.item, &QObject::destroyed, &window,
                                 [this, id, item = root.item] {
                                     if (roots.value(id).item == item) {
                                         roots.remove(id);
                                     }
                                 });
            }
            roots[id] = root;
        };
        backend.writeBackTo = &store;
        window.resize(windowSize);
        host = std::make_unique<ControlHost>(env, rootId, std::move(inputs), window.contentItem());
        host->setSize(windowSize);
        window.show();
        host->layoutNow();
    }
    ~MountedTree() { host.reset(); }

    // Applies a message of the wire (JSON text) and lays out.
    void apply(const QString& messageJson) {
        store.dispatch(actionFromWire(messageJson));
        host->layoutNow();
    }
    // Changes attributes of one control, as the server does.
    void setAttrs(const QString& id, const QString& attrsJson) {
        apply(QStringLiteral(R"({"action":"updateControlProps","payload":{"props":[%1]}})")
                  .arg(attrsJson.left(attrsJson.size() - 1) + QStringLiteral(R"(,"i":")") + id +
                       QStringLiteral("\"}")));
    }
    QQuickItem* item(const QString& id) const { return roots.value(id).item; }
    // The control's outermost item in window coordinates.
    QRectF rect(const QString& id) const {
        QQuickItem* found = item(id);
        if (found == nullptr) {
            ADD_FAILURE() << "no control " << id.toStdString();
            return {};
        }
        return QRectF(found->mapToScene({0, 0}), found->size());
    }

    // The session's controls are an object keyed by id; tests write them as a list.
    static QString keyedById(const QString& listJson) {
        simdjson::dom::parser parser;
        const std::string text = listJson.toStdString();
        QString keyed = QStringLiteral("{");
        for (simdjson::dom::element control : parser.parse(text).get_array()) {
            if (keyed.size() > 1) {
                keyed += ',';
            }
            QString record = QString::fromStdString(simdjson::minify(control));
            // Leaves may leave out their empty child list.
            if (control["c"].error()) {
                record.insert(1, QStringLiteral("\"c\":[],"));
            }
            keyed +=
                QStringLiteral("\"%1\":%2")
                    .arg(QString::fromUtf8(std::string(control["i"].get_string().value())), record);
        }
        return keyed + '}';
    }

    Store store;
    RecordingBackend backend;
    ControlEnvironment env{store, backend};
    QQuickWindow window;
    std::unique_ptr<ControlHost> host;
    QHash<QString, ItemNode> roots;
};
