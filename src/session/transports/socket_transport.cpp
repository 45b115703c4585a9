/*
 * Carries UTF-8 messages as length-prefixed frames over a QTcpSocket or QLocalSocket. connect()
 * resets the frame reader and stores the pending callback. For TCP it first resolves the host to
 * set locality and only then creates the socket; a Unix path counts as local at once. While
 * pendingConnect_ is set, any error or close goes through failConnect, which reports to that
 * callback only. After connecting, errors and stream ends go through finish, which tears down the
 * socket and calls onDisconnect_ once, while readChunk decodes frames and hands each message to
 * onMessage_.
 */
#include "session/transports/socket_transport.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include "base/debug_print.h"
#include "session/transports/private_host.h"

namespace {

bool isTcpAddress(const QString& address) {
    return address.startsWith(u"tcp://");
}

}  // namespace

SocketTransport::SocketTransport(const QString& address, DisconnectCallback onDisconnect,
                                 MessageCallback onMessage)
    : ServerTransport(std::move(onDisconnect), std::move(onMessage)), address_(address) {}

// Signals are cut before the synchronous delete, so nothing the socket emits while it is destroyed
// reaches this object's slots.
SocketTransport::~SocketTransport() {
    if (socket_) {
        QObject::disconnect(socket_, nullptr, this, nullptr);
        delete socket_;
    }
}

void SocketTransport::connect(ConnectCallback done) {
    debugPrint(QStringLiteral("Connecting to Socket server ") + address_ + QStringLiteral("..."));
    // A fresh reader drops any partial frame or broken state left by an earlier connection, so
    // each attempt starts by reading a header.
    reader_ = FrameReader();
    // Cleared so that finish() can report the end of this new connection.
    finished_ = false;
    pendingConnect_ = std::move(done);
    if (isTcpAddress(address_)) {
        connectTcp();
    } else {
        connectUnix();
    }
}

void SocketTransport::connectTcp() {
    const QUrl url(address_);
    const QString host = url.host();
    const int port = url.port();
    if (!url.isValid() || host.isEmpty() || port <= 0) {
        failConnect(QStringLiteral("Not a TCP address with host and port: ") + address_);
        return;
    }
    // this is also the context, so the answer is dropped if the transport is destroyed during the
    // look-up.
    isPrivateHost(host, this, [this, host, port](const PrivateHostResult& result) {
        // An unresolvable host fails the attempt before any socket exists, and locality keeps its
        // previous value.
        if (!result.isPrivate) {
            failConnect(result.error);
            return;
        }
        // Local TCP servers get the 200 ms reconnect interval and remote ones get 500 ms.
        setLocality(*result.isPrivate,
                    *result.isPrivate ? localReconnectIntervalMs : remoteReconnectIntervalMs);
        auto* socket = new QTcpSocket(this);
        watch(socket);
        QObject::connect(socket, &QTcpSocket::connected, this, [this, socket] {
            connectionMade(socket->peerAddress().toString() + u':' +
                           QString::number(socket->peerPort()));
        });
        QObject::connect(
            socket, &QTcpSocket::errorOccurred, this,
            [this, socket](QAbstractSocket::SocketError error) {
                // Once connected, a remote close is skipped here because the disconnected signal
                // follows and streamEnded reports it. While still connecting, the same error fails
                // the attempt.
                if (error == QAbstractSocket::RemoteHostClosedError && !pendingConnect_) {
                    return;  // the end of the stream follows
                }
                socketFailed(socket->errorString());
            });
        QObject::connect(socket, &QTcpSocket::disconnected, this, &SocketTransport::streamEnded);
        socket->connectToHost(host, quint16(port));
    });
}

void SocketTransport::connectUnix() {
    // A Unix-domain socket is always on this machine, so locality is set before connecting, with
    // no look-up.
    setLocality(true, localReconnectIntervalMs);
    auto* socket = new QLocalSocket(this);
    watch(socket);
    QObject::connect(socket, &QLocalSocket::connected, this, [this] { connectionMade(address_); });
    QObject::connect(socket, &QLocalSocket::errorOccurred, this,
                     [this, socket](QLocalSocket::LocalSocketError error) {
                         if (error == QLocalSocket::PeerClosedError && !pendingConnect_) {
                             return;  // the end of the stream follows
                         }
                         socketFailed(socket->errorString());
                     });
    QObject::connect(socket, &QLocalSocket::disconnected, this, &SocketTransport::streamEnded);
    // A relative path is relative to the working directory, not to the temporary directory where
    // QLocalSocket would look for a bare name.
    socket->connectToServer(QFileInfo(address_).absoluteFilePath());
}

// socket_ is a QPointer, so it becomes null by itself if the socket is deleted elsewhere.
void SocketTransport::watch(QIODevice* socket) {
    socket_ = socket;
    QObject::connect(socket, &QIODevice::readyRead, this, &SocketTransport::readChunk);
}

void SocketTransport::connectionMade(const QString& remote) {
    debugPrint(QStringLiteral("Connected to: ") + remote);
    // exchange clears pendingConnect_ before done runs, so send() already accepts writes inside
    // done, and a repeated connected signal reports nothing.
    if (auto done = std::exchange(pendingConnect_, nullptr)) {
        done(std::nullopt);
    }
}

// Reached both before any socket exists (a bad address or a failed look-up) and after one exists.
// deleteLater is used because this can run inside one of the socket's own signal handlers.
void SocketTransport::failConnect(const QString& error) {
    if (socket_) {
        QObject::disconnect(socket_, nullptr, this, nullptr);
        socket_->deleteLater();
        socket_ = nullptr;
    }
    // A failed attempt is reported only through the connect callback; onDisconnect_ is not called.
    if (auto done = std::exchange(pendingConnect_, nullptr)) {
        done(error);
    }
}

void SocketTransport::socketFailed(const QString& error) {
    if (pendingConnect_) {
        failConnect(error);
        return;
    }
    debugPrint(QStringLiteral("Error: ") + error);
    finish();
}

void SocketTransport::streamEnded() {
    if (pendingConnect_) {
        failConnect(QStringLiteral("Connection closed while connecting"));
        return;
    }
    debugPrint(QStringLiteral("Server left."));
    finish();
}

void SocketTransport::readChunk() {
    // Ignores data that arrives after finish() or once the socket pointer has gone null.
    if (!socket_ || finished_) {
        return;
    }
    const QByteArray chunk = socket_->readAll();
    debugPrint(QStringLiteral("Received packet: ") + QString::number(chunk.size()));
    // A chunk may hold part of a frame, one frame or several; the reader keeps the remainder until
    // the next readyRead.
    const auto status = reader_.feed(chunk.constData(), chunk.size(), [this](QByteArray body) {
        const QString message = QString::fromUtf8(body);
        debugPrint(QStringLiteral("Received message: ") + QString::number(message.size()));
        onMessage_(message);
        // The handler may have closed the connection.
        return socket_ && !finished_;
    });
    // A broken length ends the connection through finish. The reader stays broken until the next
    // connect() replaces it.
    if (status == FrameReader::Status::broken) {
        debugPrint(QStringLiteral("Error: frame length of 2^31 bytes or more"));
        finish();
    }
}

void SocketTransport::finish() {
    // Several paths lead here (a socket error, disconnected, a broken frame, the deferred end from
    // disconnect()); the flag makes only the first one report.
    if (finished_) {
        return;
    }
    finished_ = true;
    if (socket_) {
        QObject::disconnect(socket_, nullptr, this, nullptr);
        socket_->close();
        socket_->deleteLater();
        socket_ = nullptr;
    }
    onDisconnect_();
}

bool SocketTransport::send(const QString& message) {
    // Writes are refused while connecting because the socket is not connected yet.
    if (!socket_ || finished_ || pendingConnect_) {
        return false;
    }
    const QByteArray body = message.toUtf8();
    const auto frame = encodeFrame(body);
    // encodeFrame yields nothing only for bodies of 4 GiB or more, and such messages are refused.
    if (!frame) {
        return false;
    }
    debugPrint(QStringLiteral("Sending: ") + QString::number(body.size()));
    // True only when the whole frame was queued in the socket's write buffer; a partial count or
    // -1 gives false.
    return socket_->write(*frame) == frame->size();
}

void SocketTransport::disconnect() {
    if (!socket_) {
        return;
    }
    // While connecting, an explicit disconnect becomes a failed attempt, reported through done and
    // not through onDisconnect_.
    if (pendingConnect_) {
        failConnect(QStringLiteral("Disconnected while connecting"));
        return;
    }
    // Reported like any other end of the stream, from the event loop.
    QObject::disconnect(socket_, nullptr, this, nullptr);
    // Signals are cut first so that close() cannot run streamEnded synchronously inside
    // disconnect(). The zero-delay timer then reports the end from the event loop, and the
    // finished_ check skips it if finish already ran.
    socket_->close();
    QTimer::singleShot(0, this, [this] {
        if (!finished_) {
            streamEnded();
        }
    });
}
