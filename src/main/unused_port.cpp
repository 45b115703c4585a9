/*
 * Asks the system for a free local port by listening on port 0, reads the port it assigned, then
 * closes.
 */
#include "main/unused_port.h"

#include <QTcpServer>

#include <stdexcept>

quint16 getUnusedPort() {
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("Cannot find a free port: " + server.errorString().toStdString());
    }
    const quint16 port = server.serverPort();
    server.close();
    return port;
}
