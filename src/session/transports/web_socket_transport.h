#pragma once

#include <QPointer>
#include <QUrl>

#include "session/transports/server_transport.h"

class QWebSocket;

// The WebSocket URL of a server address: "ws" or "wss" by the address's scheme, its host and
// port, and the endpoint "ws" under its path: http://127.0.0.1:8550 -> ws://127.0.0.1:8550/ws,
// https://host/app/ -> wss://host/app/ws.
QUrl webSocketUrl(const QString& address);

// Messages as WebSocket text messages, for "http://" and "https://" addresses.
class WebSocketTransport : public ServerTransport {
    Q_OBJECT

public:
    WebSocketTransport(const QString& address, DisconnectCallback onDisconnect,
                       MessageCallback onMessage);
    ~WebSocketTransport() override;

    const QUrl& url() const { return url_; }

    void connect(ConnectCallback done) override;
    bool send(const QString& message) override;
    void disconnect() override;

private:
    void open();
    void failConnect(const QString& cause);

    QUrl url_;
    QPointer<QWebSocket> socket_;
    ConnectCallback pendingConnect_;
};
