/*
 * Carries messages as WebSocket text messages. The constructor turns the address into a ws or wss
 * URL. connect() resolves that URL's host to set locality, and open() then creates a QWebSocket
 * and wires its signals. While pendingConnect_ is set, an error or close ends the attempt through
 * failConnect. After connecting, errors are only logged, and only the disconnected signal releases
 * the socket and calls onDisconnect_.
 */
#include "session/transports/web_socket_transport.h"

#include <QWebSocket>

#include "base/debug_print.h"
#include "session/transports/private_host.h"

QUrl webSocketUrl(const QString& address) {
    const QUrl uri(address);
    QString path = uri.path();
    if (path.startsWith(u'/')) {
        path.remove(0, 1);
    }
    if (path.endsWith(u'/')) {
        path.chop(1);
    }
    if (!path.isEmpty()) {
        path += u'/';
    }
    // Every scheme other than "https", including unknown ones, maps to "ws".
    const QString scheme = uri.scheme() == u"https" ? QStringLiteral("wss") : QStringLiteral("ws");
    return QUrl(scheme + QStringLiteral("://") + uri.authority() + u'/' + path +
                QStringLiteral("ws"));
}

WebSocketTransport::WebSocketTransport(const QString& address, DisconnectCallback onDisconnect,
                                       MessageCallback onMessage)
    : ServerTransport(std::move(onDisconnect), std::move(onMessage)), url_(webSocketUrl(address)) {}

WebSocketTransport::~WebSocketTransport() {
    if (socket_) {
        QObject::disconnect(socket_, nullptr, this, nullptr);
        delete socket_;
    }
}

void WebSocketTransport::connect(ConnectCallback done) {
    const QString url = url_.toString();
    debugPrint(QStringLiteral("Connecting to WebSocket server ") + url + QStringLiteral("..."));
    pendingConnect_ = std::move(done);
    // An address with no host fails here, synchronously within connect(), before any look-up.
    if (!url_.isValid() || url_.host().isEmpty()) {
        failConnect(QStringLiteral("not a valid URL: ") + url);
        return;
    }
    isPrivateHost(url_.host(), this, [this](const PrivateHostResult& result) {
        if (!result.isPrivate) {
            failConnect(result.error);
            return;
        }
        // Unlike the socket transport, a WebSocket server keeps the remote 500 ms reconnect
        // interval even when it is private; only the locality flag follows the look-up.
        setLocality(*result.isPrivate, remoteReconnectIntervalMs);
        open();
    });
}

void WebSocketTransport::open() {
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket_ = socket;
    QObject::connect(socket, &QWebSocket::connected, this, [this] {
        if (auto done = std::exchange(pendingConnect_, nullptr)) {
            done(std::nullopt);
        }
    });
    QObject::connect(socket, &QWebSocket::textMessageReceived, this,
                     [this](const QString& message) { onMessage_(message); });
    QObject::connect(
        socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
        [this, socket](QAbstractSocket::SocketError) {
            // While connecting, any socket error ends the attempt and discards the socket.
            if (pendingConnect_) {
                failConnect(socket->errorString());
                return;
            }
            // Only reported: the connection lasts until the stream closes.
            debugPrint(QStringLiteral("WebSocket stream error: ") + socket->errorString());
        });
    QObject::connect(socket, &QWebSocket::disconnected, this, [this] {
        // A close before connected means the handshake failed; only the connect callback hears of
        // it, and onDisconnect_ is not called.
        if (pendingConnect_) {
            failConnect(QStringLiteral("connection closed during the handshake"));
            return;
        }
        debugPrint(QStringLiteral("WebSocket stream closed"));
        // The socket is released with deleteLater because this runs inside its own signal.
        if (socket_) {
            QObject::disconnect(socket_, nullptr, this, nullptr);
            socket_->deleteLater();
            socket_ = nullptr;
        }
        onDisconnect_();
    });
    socket->open(url_);
}

void WebSocketTransport::failConnect(const QString& cause) {
    if (socket_) {
        QObject::disconnect(socket_, nullptr, this, nullptr);
        // abort drops the connection at once without a closing handshake. Signals were cut first,
        // so any resulting disconnected signal does not reach this object.
        socket_->abort();
        socket_->deleteLater();
        socket_ = nullptr;
    }
    if (auto done = std::exchange(pendingConnect_, nullptr)) {
        done(QStringLiteral("WebSocket connect error: ") + cause);
    }
}

bool WebSocketTransport::send(const QString& message) {
    // The state check also refuses sends while the socket is not in the connected state, such as
    // when it is still opening or already closing.
    if (!socket_ || pendingConnect_ || socket_->state() != QAbstractSocket::ConnectedState) {
        return false;
    }
    return socket_->sendTextMessage(message) >= 0;
}

void WebSocketTransport::disconnect() {
    if (!socket_) {
        return;
    }
    if (pendingConnect_) {
        failConnect(QStringLiteral("disconnected while connecting"));
        return;
    }
    // close() runs the closing handshake; the disconnected signal then does the usual release and
    // calls onDisconnect_.
    socket_->close();
}
