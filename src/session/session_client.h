#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "base/scheduler.h"
#include "base/vanu_control_backend.h"
#include "protocol/message.h"
#include "session/transports/server_transport.h"
#include "state/store.h"

class VanuAppErrorsHandler;

// The session client: connects the transport that the address asks for, registers, turns the
// server's messages into store actions, sends events, and reconnects after a drop (at a
// constant interval to a local server, doubling for a remote one) until disconnect().
class SessionClient : public QObject, public VanuControlBackend {
    Q_OBJECT
public:
    using ProtocolFactory = std::function<std::unique_ptr<ServerTransport>(
        const QString& address, ServerTransport::DisconnectCallback,
        ServerTransport::MessageCallback)>;

    struct Options {
        std::optional<int> reconnectIntervalMs;
        std::optional<int> reconnectTimeoutMs;
        VanuAppErrorsHandler* errorsHandler = nullptr;
    };

    SessionClient(Store& store, Options options, std::shared_ptr<MethodHandlers> controlMethods,
                  Scheduler& scheduler, ProtocolFactory protocolFactory = createServerTransport);
    ~SessionClient() override;

    void connect(const QString& address);
    void disconnect();
    // Records the registration values; sends nothing.
    void registerWebClient(RegisterWebClientRequest values);
    // Sends "registerWebClient" with the recorded values, the page's current window and size
    // attributes, and the session id of the store.
    void registerWebClientInternal();
    // Without a transport nothing is sent.
    void send(const ClientMessage& message);
    void sendPageEvent(const QString& target, const QString& name,
                       const std::optional<QString>& data);

    // VanuControlBackend
    void triggerControlEvent(const QString& controlId, const QString& name,
                             const std::optional<QString>& data = std::nullopt) override;
    void updateControlState(const QString& controlId, const std::vector<ControlAttr>& attrs,
                            bool client = true, bool server = true) override;
    void subscribeMethods(const QString& controlId, MethodHandler handler) override;
    void unsubscribeMethods(const QString& controlId) override;

    const QString& address() const { return address_; }
    bool isDisconnecting() const { return isDisconnecting_; }

private:
    void onMessage(const QString& text);
    void onDisconnect();

    Store& store_;
    Options options_;
    std::shared_ptr<MethodHandlers> controlMethods_;
    Scheduler& scheduler_;
    ProtocolFactory protocolFactory_;
    std::unique_ptr<ServerTransport> protocol_;
    MessageDecoder decoder_;
    bool isDisconnecting_ = false;
    QString address_;
    RegisterWebClientRequest registration_;
    qint64 reconnectStarted_ = 0;
    std::optional<Scheduler::Token> pendingReconnect_;
    quint64 generation_ = 0;
};
