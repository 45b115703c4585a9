/*
 * Builds one application client around a shared store. The constructor fills in a scheduler and
 * page platform when none are given, creates the session client and the page method handlers,
 * routes store effects to runEffect, wires the errors handler and dispatches the page load.
 * startSession gathers page, window and platform values for registration, then connects.
 * Destruction disconnects the client.
 */
#include "app/app_session.h"

#include "controls/core/control_environment.h"
#include "platform/window_manager.h"
#include "session/vanu_app_errors_handler.h"
#include "state/view_models.h"

namespace {

// Gives the platform name sent at registration; linux, and any value the switch does not return
// for, gives "linux".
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

AppSession::AppSession(Settings settings, Platform platform, AppSession* parent)
    : settings_(std::move(settings)), platform_(std::move(platform)), parent_(parent) {
    // The owned scheduler lives in ownScheduler_ and is lent through platform_.scheduler, so the
    // client and scheduler() see one pointer either way.
    if (!platform_.scheduler) {
        ownScheduler_ = std::make_unique<QtScheduler>();
        platform_.scheduler = ownScheduler_.get();
    }
    if (!platform_.pagePlatform) {
        platform_.pagePlatform = std::make_shared<PageMethods::Platform>();
    }
    // A copy of the shared page platform gets the window manager, so the handlers see it while the
    // shared object stays as given.
    PageMethods::Platform pagePlatform = *platform_.pagePlatform;
    pagePlatform.windowManager = platform_.windowManager;

    client_ = std::make_unique<SessionClient>(
        store_,
        SessionClient::Options{settings_.reconnectIntervalMs, settings_.reconnectTimeoutMs,
                               settings_.errorsHandler},
        controlMethods_, *platform_.scheduler,
        platform_.protocolFactory ? platform_.protocolFactory
                                  : SessionClient::ProtocolFactory(createServerTransport));
    pageMethods_ = std::make_unique<PageMethods>(
        pagePlatform, controlMethods_, [this](const InvokeMethodResult& result) {
            const PageEventFromWebRequest event = result.toPageEvent();
            client_->sendPageEvent(event.eventTarget, event.eventName, event.eventData);
        });
    store_.setEffectHandler([this](const Effect& effect) { runEffect(effect); });
    controls_ = std::make_unique<ControlEnvironment>(
        ControlEnvironment{store_, *client_, platform_.pagePlatform->urlLauncher.get()});
    // A nested app shows inside its parent's window, which its parent's page governs.
    controls_->windowManager = parent == nullptr ? platform_.windowManager : nullptr;

    controls_->factories = settings_.factories;
    controls_->appContext = settings_.appContext;

    // With a controlId, errors go out as that control's "error" event, through the parent's
    // backend or else the given enclosing one. A controlId with no backend to use connects
    // nothing. Without a controlId, errors go out as the page's "error" event, only once the store
    // is registered.
    if (VanuAppErrorsHandler* handler = settings_.errorsHandler) {
        VanuControlBackend* enclosing =
            parent_ != nullptr ? &parent_->backend() : settings_.enclosingBackend;
        if (settings_.controlId && enclosing != nullptr) {
            connect(handler, &VanuAppErrorsHandler::changed, this, [this, handler, enclosing] {
                enclosing->triggerControlEvent(*settings_.controlId, QStringLiteral("error"),
                                               handler->error());
            });
        } else if (!settings_.controlId) {
            connect(handler, &VanuAppErrorsHandler::changed, this, [this, handler] {
                if (store_.state().isRegistered) {
                    client_->sendPageEvent(QStringLiteral("page"), QStringLiteral("error"),
                                           handler->error());
                }
            });
        }
    }
    // Dispatched last, once the effect handler and the error wiring are in place, so any effect
    // the load produces reaches runEffect.
    store_.dispatch(PageLoadAction{QUrl(settings_.pageUrl), settings_.assetsDir});
}

AppSession::~AppSession() {
    close();
}

void AppSession::close() {
    // Guarded so that a second close, such as the destructor after an explicit close, does not
    // disconnect twice.
    if (!client_->isDisconnecting()) {
        client_->disconnect();
    }
}

void AppSession::runEffect(const Effect& effect) {
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, SendPageEvent>) {
                client_->sendPageEvent(e.target, e.name, e.data);
            } else if constexpr (std::is_same_v<E, SendControlProps>) {
                client_->send(ClientMessage{UpdateControlPropsRequest{{e.props}}});
            } else if constexpr (std::is_same_v<E, StartSession>) {
                startSession(e);
            } else if constexpr (std::is_same_v<E, RegisterAgain>) {
                client_->registerWebClientInternal();
            } else if constexpr (std::is_same_v<E, InvokeMethod>) {
                pageMethods_->invoke(e.payload);
            }
        },
        effect);
}

void AppSession::startSession(const StartSession& start) {
    const AppState& state = store_.state();
    RegisterWebClientRequest values;
    values.pageName = start.pageName;
    values.pageRoute = start.route;
    values.pageWidth = state.size.width();
    values.pageHeight = state.size.height();
    // Window size and position are sent only when a window manager was given.
    if (platform_.windowManager) {
        const WindowMediaData window = platform_.windowManager->windowMediaData();
        values.windowWidth = window.width;
        values.windowHeight = window.height;
        values.windowTop = window.top;
        values.windowLeft = window.left;
    }
    values.platform = platformName(hostPlatform());
    values.platformBrightness = state.displayBrightness == Brightness::dark
                                    ? QStringLiteral("dark")
                                    : QStringLiteral("light");
    values.media = state.media;
    client_->registerWebClient(std::move(values));
    // Registration values are handed over before connecting. The address is the page URI from the
    // store when it is set, otherwise the configured page URL.
    client_->connect(state.pageUri ? state.pageUri->toString() : settings_.pageUrl);
}
