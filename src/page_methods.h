#pragma once

#include <QHash>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "protocol/client_requests.h"
#include "protocol/server_payloads.h"

class ClientStorage;
class UrlLauncher;
class WindowManager;

// How a method call ends: a result text, or an error text.
struct MethodOutcome {
    std::optional<QString> result;
    std::optional<QString> error;
};

// A control's method handler; it calls `reply` once, now or later.
using MethodHandler = std::function<void(const QString& method, const QMap<QString, QString>& args,
                                         std::function<void(MethodOutcome)> reply)>;
using MethodHandlers = QHash<QString, MethodHandler>;

// Answers the server's method calls: the page's own methods (URLs, clipboard, window, client
// storage) and the methods that controls subscribed. Every answer is an "invoke_method_result".
class PageMethods {
public:
    using Answer = std::function<void(const InvokeMethodResult&)>;

    struct Services {
        std::shared_ptr<ClientStorage> clientStorage;
        std::shared_ptr<UrlLauncher> urlLauncher;
        WindowManager* windowManager = nullptr;
    };

    PageMethods(Services services, std::shared_ptr<MethodHandlers> controlMethods, Answer answer);

    void invoke(const InvokeMethodPayload& call);

private:
    void invokePageMethod(const InvokeMethodPayload& call);
    void invokeControlMethod(const InvokeMethodPayload& call);
    void reply(const QString& methodId, MethodOutcome outcome);

    Services services_;
    std::shared_ptr<MethodHandlers> controlMethods_;
    Answer answer_;
};
