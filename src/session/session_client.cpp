/*
 * Drives one server session. connect() builds a transport through the factory and, once the
 * connection succeeds, sends the registration. Incoming text is decoded, turned into a store
 * action and dispatched. Each connect() increases a generation counter, so callbacks from a
 * replaced transport are ignored. After a drop, onDisconnect records a reconnect delay in the
 * store and schedules a new connect(). It gives up through the errors handler once the reconnect
 * timeout has passed, and disconnect() stops reconnecting; nothing in this file clears that flag
 * again.
 */
#include "session/session_client.h"

#include <QDebug>

#include "base/debug_print.h"
#include "base/number_text.h"
#include "session/vanu_app_errors_handler.h"
#include "state/control_write_back.h"

namespace {

// The first of the attributes that holds a number, if any.
std::optional<double> pageNumber(const Control& page, std::initializer_list<const char*> names) {
    // Names are tried in the given order, and an empty or non-numeric value moves on to the next
    // name. For example, pagewidth "" and width "800" give 800.
    for (const char* name : names) {
        const QString* text = page.attrs().find(QString::fromLatin1(name));
        if (text && !text->isEmpty()) {
            if (const auto value = parseRealText(*text)) {
                return value;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

SessionClient::SessionClient(Store& store, Options options,
                             std::shared_ptr<MethodHandlers> controlMethods, Scheduler& scheduler,
                             ProtocolFactory protocolFactory)
    : store_(store),
      options_(options),
      controlMethods_(std::move(controlMethods)),
      scheduler_(scheduler),
      protocolFactory_(std::move(protocolFactory)) {}

SessionClient::~SessionClient() {
    // A reconnect still pending after destruction would call connect() on a destroyed object, so
    // it is cancelled.
    if (pendingReconnect_) {
        scheduler_.cancel(*pendingReconnect_);
    }
}

void SessionClient::connect(const QString& address) {
    address_ = address;
    pendingReconnect_.reset();
    debugPrint(QStringLiteral("Connecting to Vanu server %1...").arg(address));
    if (protocol_) {
        // Callbacks of the old connection may still be on the stack: let it go later.
        protocol_.release()->deleteLater();
    }
    // Callbacks of an earlier connection that arrive late are not this connection's business.
    const quint64 generation = ++generation_;
    // The factory chooses the transport for the address. Both callbacks, and the connect result
    // below, compare the generation captured here with the current one.
    protocol_ = protocolFactory_(
        address,
        [this, generation] {
            if (generation == generation_) {
                onDisconnect();
            }
        },
        [this, generation](const QString& message) {
            if (generation == generation_) {
                onMessage(message);
            }
        });
    protocol_->connect([this, generation](const std::optional<QString>& error) {
        if (generation != generation_) {
            return;
        }
        // A failed connect takes the same reconnect path as a dropped connection; a successful one
        // sends the registration.
        if (error) {
            debugPrint(QStringLiteral("Error connecting to Vanu server: %1").arg(*error));
            onDisconnect();
            return;
        }
        registerWebClientInternal();
    });
}

void SessionClient::disconnect() {
    debugPrint(QStringLiteral("Disconnecting from Vanu server."));
    // The flag is set first, so the disconnect callback that the transport may then raise returns
    // at once and schedules no reconnect. The transport is kept, not deleted.
    isDisconnecting_ = true;
    if (pendingReconnect_) {
        scheduler_.cancel(*pendingReconnect_);
        pendingReconnect_.reset();
    }
    if (protocol_) {
        protocol_->disconnect();
    }
}

void SessionClient::registerWebClient(RegisterWebClientRequest values) {
    registration_ = std::move(values);
}

void SessionClient::registerWebClientInternal() {
    debugPrint(QStringLiteral("registerWebClientInternal"));
    const AppState& state = store_.state();
    // If there is no page control, a default Control is used, and every pageNumber lookup below
    // falls back to the recorded values.
    const Control page = state.controls.value(kPageControlId);
    RegisterWebClientRequest request = registration_;
    if (request.pageRoute.isEmpty()) {
        request.pageRoute = state.route;
    }
    // The size reducers write "width" and "height"; "pageWidth"/"pageHeight" win when a page
    // sets them. Either beats the size recorded at the first route, which a resize outdates.
    request.pageWidth = pageNumber(page, {"pagewidth", "width"}).value_or(request.pageWidth);
    request.pageHeight = pageNumber(page, {"pageheight", "height"}).value_or(request.pageHeight);
    // The window position and size are overwritten only when the page has a numeric attribute for
    // them; otherwise the recorded values are sent.
    if (const auto value = pageNumber(page, {"windowwidth"}))
        request.windowWidth = value;
    if (const auto value = pageNumber(page, {"windowheight"}))
        request.windowHeight = value;
    if (const auto value = pageNumber(page, {"windowtop"}))
        request.windowTop = value;
    if (const auto value = pageNumber(page, {"windowleft"}))
        request.windowLeft = value;
    request.sessionId = state.sessionId;
    send(ClientMessage{std::move(request)});
    // The recorded route is sent only once. Later reconnects register with the route the store
    // holds at that time.
    registration_.pageRoute.clear();
}

void SessionClient::send(const ClientMessage& message) {
    if (protocol_) {
        protocol_->send(message.toJson());
    }
}

void SessionClient::sendPageEvent(const QString& target, const QString& name,
                                  const std::optional<QString>& data) {
    send(ClientMessage{PageEventFromWebRequest{target, name, data}});
}

void SessionClient::triggerControlEvent(const QString& controlId, const QString& name,
                                        const std::optional<QString>& data) {
    sendPageEvent(controlId, name, data);
}

void SessionClient::updateControlState(const QString& controlId,
                                       const std::vector<ControlAttr>& attrs, bool client,
                                       bool server) {
    // One props update is built from the attributes. `client` applies it to the local store and
    // `server` sends it; with both false, nothing leaves this method.
    ControlPropsUpdate update = controlWriteBack(controlId, attrs);
    if (client) {
        applyWriteBack(store_, update);
    }
    if (server) {
        send(ClientMessage{UpdateControlPropsRequest{{std::move(update)}}});
    }
}

void SessionClient::subscribeMethods(const QString& controlId, MethodHandler handler) {
    // The map from the constructor is dereferenced here and in unsubscribeMethods, so it must not
    // be null when these are called.
    controlMethods_->insert(controlId, std::move(handler));
}

void SessionClient::unsubscribeMethods(const QString& controlId) {
    controlMethods_->remove(controlId);
}

void SessionClient::onMessage(const QString& text) {
    debugPrint(QStringLiteral("WS message: %1").arg(text));
    auto message = decoder_.decode(text);
    // A message that fails to decode is logged and dropped whole. A decoded message that maps to
    // no action is ignored.
    if (!message.ok()) {
        qWarning().noquote() << "Message dropped:" << message.error().message;
        return;
    }
    if (auto action = actionForMessage(std::move(message).value())) {
        store_.dispatch(*action);
    }
}

void SessionClient::onDisconnect() {
    if (isDisconnecting_) {
        return;
    }
    // A stored delay of 0 marks the first drop in a series and starts the timeout clock. After
    // that, a remote transport doubles the previous delay, while a local one, or a first drop,
    // uses the configured interval or else the transport's default. If the store keeps the delay
    // dispatched below, a remote server with a 500 ms interval is retried after 500, 1000 and then
    // 2000 ms.
    int delay = store_.state().reconnectDelayMs;
    const qint64 now = scheduler_.nowMs();
    if (delay == 0) {
        reconnectStarted_ = now;
    }
    if (delay != 0 && protocol_ && !protocol_->isLocalConnection()) {
        delay *= 2;
    } else {
        delay = options_.reconnectIntervalMs.value_or(
            protocol_ ? protocol_->defaultReconnectIntervalMs()
                      : ServerTransport::remoteReconnectIntervalMs);
    }
    // The timeout counts from the first drop of the series. Once it is reached, no action is
    // dispatched and no reconnect is scheduled; the errors handler is optional.
    if (options_.reconnectTimeoutMs && now - reconnectStarted_ >= *options_.reconnectTimeoutMs) {
        if (options_.errorsHandler) {
            options_.errorsHandler->onError();
        }
        return;
    }
    store_.dispatch(PageReconnectingAction{delay});
    debugPrint(QStringLiteral("Reconnect in %1 milliseconds").arg(delay));
    // Cancelling any earlier token keeps at most one reconnect scheduled.
    if (pendingReconnect_) {
        scheduler_.cancel(*pendingReconnect_);
    }
    pendingReconnect_ = scheduler_.schedule(delay, [this] {
        // The task clears its own token before reconnecting, so the destructor and disconnect()
        // will not try to cancel a task that has already run.
        pendingReconnect_.reset();
        connect(address_);
    });
}
