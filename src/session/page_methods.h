#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "base/method_handler.h"
#include "protocol/client_requests.h"
#include "protocol/server_payloads.h"

class ClientStorage;
class UrlLauncher;
class WindowManager;

// Answers the server's method calls: the page's own methods (URLs, clipboard, window, client
// storage) and the methods that controls subscribed. Every answer is an "invoke_method_result".
class PageMethods {
public:
    using Answer = std::function<void(const InvokeMethodResult&)>;

    struct Platform {
        std::shared_ptr<ClientStorage> clientStorage;
        std::shared_ptr<UrlLauncher> urlLauncher;
        WindowManager* windowManager = nullptr;
    };

    PageMethods(Platform platform, std::shared_ptr<MethodHandlers> controlMethods, Answer answer);

    void invoke(const InvokeMethodPayload& call);

private:
    void invokePageMethod(const InvokeMethodPayload& call);
    void invokeControlMethod(const InvokeMethodPayload& call);
    void reply(const QString& methodId, MethodOutcome outcome);

    Platform platform_;
    std::shared_ptr<MethodHandlers> controlMethods_;
    Answer answer_;
};
