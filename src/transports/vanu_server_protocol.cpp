/*
 * Picks the transport for a server address and passes both callbacks on to it.
 */
#include "transports/vanu_server_protocol.h"

#include "transports/vanu_tcp_socket_server_protocol.h"
#include "transports/vanu_web_socket_server_protocol.h"

std::unique_ptr<VanuServerProtocol> createVanuServerProtocol(
    const QString& address, VanuServerProtocol::DisconnectCallback onDisconnect,
    VanuServerProtocol::MessageCallback onMessage) {
    if (address.startsWith(u"http://") || address.startsWith(u"https://")) {
        return std::make_unique<VanuWebSocketServerProtocol>(address, std::move(onDisconnect),
                                                             std::move(onMessage));
    }
    return std::make_unique<VanuTcpSocketServerProtocol>(address, std::move(onDisconnect),
                                                         std::move(onMessage));
}
