#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "controls/core/control_environment.h"
#include "models/store.h"
#include "page_methods.h"
#include "utils/scheduler.h"
#include "vanu_server.h"

class VanuAppErrorsHandler;
struct ControlEnvironment;
class WindowManager;
struct WindowMediaData;

// Everything one application client owns for as long as its window shows it: the store, the
// session client with its transport, and the method handlers of controls. Nested applications
// (the "vanuapp" control) have their own, with the enclosing one as parent.
class VanuAppServices : public QObject {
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
        // there is no enclosing `VanuAppServices` to take it from.
        VanuControlBackend* enclosingBackend = nullptr;
        // Handed on to the application's controls.
        std::vector<ExtensionFactory> factories;
        VanuAppContext appContext;
    };

    struct Platform {
        WindowManager* windowManager = nullptr;
        std::shared_ptr<PageMethods::Services> pageServices;  // storage, URLs
        Scheduler* scheduler = nullptr;                       // none: real timers
        VanuServer::ProtocolFactory protocolFactory;          // none: by the address
    };

    VanuAppServices(Settings settings, Platform platform, VanuAppServices* parent = nullptr);
    ~VanuAppServices() override;

    Store& store() { return store_; }
    VanuServer& server() { return *server_; }
    VanuControlBackend& backend() { return *server_; }
    const Settings& settings() const { return settings_; }
    VanuAppServices* parentAppServices() const { return parent_; }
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
    VanuAppServices* parent_;
    std::unique_ptr<Scheduler> ownScheduler_;
    Store store_;
    std::shared_ptr<MethodHandlers> controlMethods_ = std::make_shared<MethodHandlers>();
    std::unique_ptr<VanuServer> server_;
    std::unique_ptr<PageMethods> pageMethods_;
    std::unique_ptr<ControlEnvironment> controls_;
};
