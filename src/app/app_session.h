#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "base/scheduler.h"
#include "controls/core/control_environment.h"
#include "session/page_methods.h"
#include "session/session_client.h"
#include "state/store.h"

class VanuAppErrorsHandler;
struct ControlEnvironment;
class WindowManager;
struct WindowMediaData;

// Everything one application client owns for as long as its window shows it: the store, the
// session client with its transport, and the method handlers of controls. Nested applications
// (the "vanuapp" control) have their own, with the enclosing one as parent.
class AppSession : public QObject {
    Q_OBJECT
public:
    struct Settings {
        QString pageUrl;
        QString assetsDir;
        std::optional<bool> showAppStartupScreen;
        std::optional<QString> appStartupScreenMessage;
        // A nested application: the id of its "vanuapp" control in the enclosing application.
        std::optional<QString> controlId;
        VanuAppErrorsHandler* errorsHandler = nullptr;
        std::optional<int> reconnectIntervalMs;
        std::optional<int> reconnectTimeoutMs;
        // A nested application shown by a control: the session its errors go through, when
        // there is no enclosing `AppSession` to take it from.
        VanuControlBackend* enclosingBackend = nullptr;
        // Handed on to the application's controls.
        std::vector<ExtensionFactory> factories;
        VanuAppContext appContext;
    };

    struct Platform {
        WindowManager* windowManager = nullptr;
        std::shared_ptr<PageMethods::Platform> pagePlatform;  // storage, URLs
        Scheduler* scheduler = nullptr;                       // none: real timers
        SessionClient::ProtocolFactory protocolFactory;       // none: by the address
    };

    AppSession(Settings settings, Platform platform, AppSession* parent = nullptr);
    ~AppSession() override;

    Store& store() { return store_; }
    SessionClient& client() { return *client_; }
    VanuControlBackend& backend() { return *client_; }
    const Settings& settings() const { return settings_; }
    AppSession* parentAppSession() const { return parent_; }
    std::shared_ptr<MethodHandlers> controlInvokeMethods() const { return controlMethods_; }
    Scheduler* scheduler() const { return platform_.scheduler; }
    // What the app's controls share: the store, the session as their backend, the key registry.
    ControlEnvironment& controlEnvironment() { return *controls_; }

    // Ends the session for good: no reconnect follows.
    void close();

private:
    void runEffect(const Effect& effect);
    void startSession(const StartSession& start);

    Settings settings_;
    Platform platform_;
    AppSession* parent_;
    std::unique_ptr<Scheduler> ownScheduler_;
    Store store_;
    std::shared_ptr<MethodHandlers> controlMethods_ = std::make_shared<MethodHandlers>();
    std::unique_ptr<SessionClient> client_;
    std::unique_ptr<PageMethods> pageMethods_;
    std::unique_ptr<ControlEnvironment> controls_;
};
