/*
 * A small HTTP server for tests on the loopback interface. Paths registered with serve() are
 * answered with 200 and their bytes, any other path with a 404 body, and every request's path is
 * counted. Incoming bytes are buffered per socket until the header ends; then one reply is written
 * and the connection closed.
 */
#pragma once

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

// A one-file HTTP server on a free local port: GET of a known path answers its bytes with
// 200, anything else 404. Counts requests per path.
class LocalHttpServer {
public:
    LocalHttpServer() {
        // No port is given, so the system picks a free one, which url() reads back.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { answer(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    void serve(const QString& path, const QByteArray& body) { files_.insert(path, body); }
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }
    int requests(const QString& path) const { return requests_.value(path); }

private:
    void answer(QTcpSocket* socket) {
        buffer_[socket] += socket->readAll();
        // A partial header waits here, and the buffer grows across readyRead calls until the blank
        // line arrives.
        if (!buffer_[socket].contains("\r\n\r\n")) {
            return;
        }
        const QList<QByteArray> line = buffer_.take(socket).split('\n').first().split(' ');
        // The path is the second space-separated token of the request line. A line without one
        // counts under an empty path and gets a 404.
        const QString path = line.size() > 1 ? QString::fromLatin1(line[1]) : QString();
        requests_[path] += 1;
        const bool found = files_.contains(path);
        const QByteArray body = found ? files_.value(path) : QByteArrayLiteral("not found");
        socket->write((found ? QByteArrayLiteral("HTTP/1.1 200 OK\r\n")
                             : QByteArrayLiteral("HTTP/1.1 404 Not Found\r\n")) +
                      "Content-Length: " + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QString, QByteArray> files_;
    QHash<QString, int> requests_;
    QHash<QTcpSocket*, QByteArray> buffer_;
};
