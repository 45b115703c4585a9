#pragma once

#include <QPointer>

#include "session/transports/length_prefixed_frames.h"
#include "session/transports/server_transport.h"

class QIODevice;

// Length-prefixed frames over TCP ("tcp://host:port") or over a Unix-domain socket (any other
// address is the socket's path).
class SocketTransport : public ServerTransport {
    Q_OBJECT

public:
    SocketTransport(const QString& address, DisconnectCallback onDisconnect,
                    MessageCallback onMessage);
    ~SocketTransport() override;

    void connect(ConnectCallback done) override;
    bool send(const QString& message) override;
    void disconnect() override;

private:
    void connectTcp();
    void connectUnix();
    void watch(QIODevice* socket);
    void connectionMade(const QString& remote);
    void socketFailed(const QString& error);
    void streamEnded();
    void readChunk();
    // Destroys the socket and reports the end of the connection, once.
    void finish();
    void failConnect(const QString& error);

    QString address_;
    QPointer<QIODevice> socket_;
    FrameReader reader_;
    ConnectCallback pendingConnect_;
    bool finished_ = false;
};
