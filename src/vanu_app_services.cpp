/*
 * Builds and wires one application client: the store, the VanuServer session with its transport,
 * the page method handlers and the control environment. Store effects come back through runEffect,
 * which turns them into server sends, page method calls, re-registration or the start of a
 * session. startSession gathers the registration values from the store and the window, then
 * connects. The constructor ends by dispatching the page load, so every piece must exist before
 * that dispatch. Errors reported by an errors handler go either to the enclosing app's control or
 * to the server as a page event.
 */
#include "vanu_app_services.h"

#include "controls/core/control_environment.h"
#include "models/view_models.h"
#include "utils/window_manager.h"
#include "vanu_app_errors_handler.h"

namespace {

// Maps the host platform to the lowercase name sent at registration. PagePlatform::linux, and any
// value outside the cases listed, gives "linux".
QString platformName(PagePlatform platform) {
    switch (platform) {
        case PagePlatform::android:
            return QStringLiteral("android");
        case PagePlatform::fuchsia:
            return QStringLiteral("fuchsia");
        case PagePlatform::iOS:
            return QStringLiteral("ios");
        case PagePlatform::macOS:
            return QStringLiteral("macos");
        case PagePlatform::windows:
            return QStringLiteral("windows");
        case PagePlatform::linux:
            break;
    }
    return QStringLiteral("linux");
}

}  // namespace

VanuAppServices::VanuAppServices(Settings settings, Platform platform, VanuAppServices* parent)
    : settings_(std::move(settings)), platform_(std::move(platform)), parent_(parent) {
    // With no scheduler given, the services own a QtScheduler. ownScheduler_ is declared before
    // server_, so it outlives the server that uses it.
    if (!platform_.scheduler) {
        ownScheduler_ = std::make_unique<QtScheduler>();
        platform_.scheduler = ownScheduler_.get();
    }
    if (!platform_.pageServices) {
        platform_.pageServices = std::make_shared<PageMethods::Services>();
    }
    // A copy is taken so that the window manager can be set for page methods without changing the
    // shared services object. The storage and URL launcher pass through unchanged.
    PageMethods::Services pageServices = *platform_.pageServices;
    pageServices.windowManager = platform_.windowManager;

    // Without a protocol factory, createVanuServerProtocol chooses the transport from the address.
    server_ = std::make_unique<VanuServer>(
        store_,
        VanuServer::Options{settings_.reconnectIntervalMs, settings_.reconnectTimeoutMs,
                            settings_.errorsHandler},
        controlMethods_, *platform_.scheduler,
        platform_.protocolFactory ? platform_.protocolFactory
                                  : VanuServer::ProtocolFactory(createVanuServerProtocol));
    pageMethods_ = std::make_unique<PageMethods>(
        pageServices, controlMethods_, [this](const InvokeMethodResult& result) {
            const PageEventFromWebRequest event = result.toPageEvent();
            server_->sendPageEvent(event.eventTarget, event.eventName, event.eventData);
        });
    // The effect handler must be in place before the page load is dispatched at the end of the
    // constructor.
    store_.setEffectHandler([this](const Effect& effect) { runEffect(effect); });
    controls_ = std::make_unique<ControlEnvironment>(
        ControlEnvironment{store_, *server_, platform_.pageServices->urlLauncher.get()});
    // A nested app shows inside its parent's window, which its parent's page governs.
    controls_->windowManager = parent == nullptr ? platform_.windowManager : nullptr;

    controls_->factories = settings_.factories;
    controls_->appContext = settings_.appContext;

    // With a control id and an enclosing backend, each change triggers that control's "error"
    // event in the enclosing session. Without a control id, the error goes to the server as a
    // "page" event. A control id with no enclosing backend wires nothing.
    if (VanuAppErrorsHandler* handler = settings_.errorsHandler) {
        VanuControlBackend* enclosing =
            parent_ != nullptr ? &parent_->backend() : settings_.enclosingBackend;
        if (settings_.controlId && enclosing != nullptr) {
            // Using `this` as the context object ends the connection when these services are
            // destroyed.
            connect(handler, &VanuAppErrorsHandler::changed, this, [this, handler, enclosing] {
                enclosing->triggerControlEvent(*settings_.controlId, QStringLiteral("error"),
                                               handler->error());
            });
        } else if (!settings_.controlId) {
            connect(handler, &VanuAppErrorsHandler::changed, this, [this, handler] {
                // An error raised before registration is not sent.
                if (store_.state().isRegistered) {
                    server_->sendPageEvent(QStringLiteral("page"), QStringLiteral("error"),
                                           handler->error());
                }
            });
        }
    }
    // Dispatched last, because effects from the load run through runEffect and use server_ and
    // pageMethods_.
    store_.dispatch(PageLoadAction{QUrl(settings_.pageUrl), settings_.assetsDir});
}

VanuAppServices::~VanuAppServices() {
    // Ends the session on destruction, so no reconnect runs against a store that is going away.
    close();
}

void VanuAppServices::close() {
    // close may be called more than once. The check skips the disconnect when one is already under
    // way.
    if (!server_->isDisconnecting()) {
        server_->disconnect();
    }
}

void VanuAppServices::runEffect(const Effect& effect) {
    // An effect of a kind not named below falls through every branch and is ignored.
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, SendPageEvent>) {
                server_->sendPageEvent(e.target, e.name, e.data);
            } else if constexpr (std::is_same_v<E, SendControlProps>) {
                // Control props changed on the client are sent as one update request.
                server_->send(ClientMessage{UpdateControlPropsRequest{{e.props}}});
            } else if constexpr (std::is_same_v<E, StartSession>) {
                startSession(e);
            } else if constexpr (std::is_same_v<E, RegisterAgain>) {
                server_->registerWebClientInternal();
            } else if constexpr (std::is_same_v<E, InvokeMethod>) {
                pageMethods_->invoke(e.payload);
            }
        },
        effect);
}

void VanuAppServices::startSession(const StartSession& start) {
    const AppState& state = store_.state();
    RegisterWebClientRequest values;
    values.pageName = start.pageName;
    values.pageRoute = start.route;
    // The page size comes from the store's state. The window geometry is filled in only when a
    // window manager is present; otherwise those fields keep their defaults.
    values.pageWidth = state.size.width();
    values.pageHeight = state.size.height();
    if (platform_.windowManager) {
        const WindowMediaData window = platform_.windowManager->windowMediaData();
        values.windowWidth = window.width;
        values.windowHeight = window.height;
        values.windowTop = window.top;
        values.windowLeft = window.left;
    }
    values.platform = platformName(hostPlatform());
    // Only Brightness::dark reports "dark". Any other value is sent as "light".
    values.platformBrightness = state.displayBrightness == Brightness::dark
                                    ? QStringLiteral("dark")
                                    : QStringLiteral("light");
    values.media = state.media;
    server_->registerWebClient(std::move(values));
    // registerWebClient above only records the values. Connecting uses the store's page URI when
    // it is set, or else the configured page URL.
    server_->connect(state.pageUri ? state.pageUri->toString() : settings_.pageUrl);
}
