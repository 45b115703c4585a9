#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/vanu_control_backend.h"
#include "session/page_methods.h"

// A control backend that records what controls send, and answers the server's method calls
// through the real PageMethods, as the session does.
class MethodRecordingBackend final : public VanuControlBackend {
public:
    struct Event {
        QString controlId;
        QString name;
        std::optional<QString> data;
        friend bool operator==(const Event&, const Event&) = default;
    };
    struct StateUpdate {
        QString controlId;
        std::vector<ControlAttr> attrs;
    };

    void triggerControlEvent(const QString& controlId, const QString& name,
                             const std::optional<QString>& data) override {
        events.push_back({controlId, name, data});
    }
    void updateControlState(const QString& controlId, const std::vector<ControlAttr>& attrs, bool,
                            bool) override {
        updates.push_back({controlId, attrs});
        if (onStateUpdate) {
            onStateUpdate();
        }
    }
    void subscribeMethods(const QString& controlId, MethodHandler handler) override {
        handlers->insert(controlId, std::move(handler));
    }
    void unsubscribeMethods(const QString& controlId) override { handlers->remove(controlId); }

    // Calls a control's method as the server would; the answers collect in `answers`.
    void callMethod(const QString& controlId, const QString& method,
                    QMap<QString, QString> args = {}) {
        methods.invoke({QStringLiteral("call%1").arg(++calls), method, controlId, std::move(args)});
    }

    std::vector<Event> events;
    std::vector<StateUpdate> updates;
    std::vector<InvokeMethodResult> answers;
    // Runs inside updateControlState, as a rebuild caused by the store would.
    std::function<void()> onStateUpdate;
    std::shared_ptr<MethodHandlers> handlers = std::make_shared<MethodHandlers>();

private:
    int calls = 0;
    PageMethods methods{
        {}, handlers, [this](const InvokeMethodResult& r) { answers.push_back(r); }};
};
