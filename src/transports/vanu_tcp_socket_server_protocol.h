#pragma once

#include <QPointer>

#include "transports/length_prefixed_frames.h"
#include "transports/vanu_server_protocol.h"

class QIODevice;

// Length-prefixed frames over TCP ("tcp://host:port") or over a Unix-domain socket (any other
// address is the socket's path).
class VanuTcpSocketServerProtocol : public VanuServerProtocol {
    Q_OBJECT

public:
    VanuTcpSocketServerProtocol(const QString& address, DisconnectCallback onDisconnect,
                                MessageCallback onMessage);
    ~VanuTcpSocketServerProtocol() override;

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
