#pragma once

#include <QObject>

#include <memory>
#include <optional>

#include "models/store.h"
#include "protocol/message.h"
#include "transports/vanu_server_protocol.h"
#include "utils/scheduler.h"
#include "vanu_control_backend.h"

class VanuAppErrorsHandler;

// The session client: connects the transport that the address asks for, registers, turns the
// server's messages into store actions, sends events, and reconnects after a drop (at a
// constant interval to a local server, doubling for a remote one) until disconnect().
class VanuServer : public QObject, public VanuControlBackend {
    Q_OBJECT
public:
    using ProtocolFactory = std::function<std::unique_ptr<VanuServerProtocol>(
        const QString& address, VanuServerProtocol::DisconnectCallback,
        VanuServerProtocol::MessageCallback)>;

    struct Options {
        std::optional<int> reconnectIntervalMs;
        std::optional<int> reconnectTimeoutMs;
        VanuAppErrorsHandler* errorsHandler = nullptr;
    };

    VanuServer(Store& store, Options options, std::shared_ptr<MethodHandlers> controlMethods,
               Scheduler& scheduler, ProtocolFactory protocolFactory = createVanuServerProtocol);
    ~VanuServer() override;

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
    std::unique_ptr<VanuServerProtocol> protocol_;
    MessageDecoder decoder_;
    bool isDisconnecting_ = false;
    QString address_;
    RegisterWebClientRequest registration_;
    qint64 reconnectStarted_ = 0;
    std::optional<Scheduler::Token> pendingReconnect_;
    quint64 generation_ = 0;
};
