/*
 * Picks the concrete transport from the address's scheme prefix and passes the callbacks on
 * unchanged.
 */
#include "session/transports/server_transport.h"

#include "session/transports/socket_transport.h"
#include "session/transports/web_socket_transport.h"

std::unique_ptr<ServerTransport> createServerTransport(
    const QString& address, ServerTransport::DisconnectCallback onDisconnect,
    ServerTransport::MessageCallback onMessage) {
    if (address.startsWith(u"http://") || address.startsWith(u"https://")) {
        return std::make_unique<WebSocketTransport>(address, std::move(onDisconnect),
                                                    std::move(onMessage));
    }
    return std::make_unique<SocketTransport>(address, std::move(onDisconnect),
                                             std::move(onMessage));
}
