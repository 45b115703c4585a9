#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// A connection to the Python program's server that carries whole message texts.
//
// The session client creates one per connection attempt, with the callbacks it wants to hear
// from. Callbacks run on the event loop; they may call disconnect() but must not delete the
// transport synchronously (use deleteLater).
class ServerTransport : public QObject {
    Q_OBJECT

public:
    using DisconnectCallback = std::function<void()>;
    using MessageCallback = std::function<void(const QString& message)>;
    // Called once: with no error when connected, else with why connecting failed.
    using ConnectCallback = std::function<void(const std::optional<QString>& error)>;

    // The reconnect interval when the server's locality is not known (the first attempt failed
    // before its host was resolved): the cautious, remote one.
    static constexpr int remoteReconnectIntervalMs = 500;
    static constexpr int localReconnectIntervalMs = 200;

    ServerTransport(DisconnectCallback onDisconnect, MessageCallback onMessage)
        : onDisconnect_(std::move(onDisconnect)), onMessage_(std::move(onMessage)) {}

    virtual void connect(ConnectCallback done) = 0;
    // Returns false when there is no open connection to write to.
    virtual bool send(const QString& message) = 0;
    // Closes the connection; the disconnect callback follows as for any other end.
    virtual void disconnect() = 0;

    // Whether the server runs on this machine or in a private network; known after connect.
    bool isLocalConnection() const { return isLocalConnection_; }
    int defaultReconnectIntervalMs() const { return defaultReconnectIntervalMs_; }

protected:
    void setLocality(bool local, int reconnectIntervalMs) {
        isLocalConnection_ = local;
        defaultReconnectIntervalMs_ = reconnectIntervalMs;
    }

    DisconnectCallback onDisconnect_;
    MessageCallback onMessage_;

private:
    bool isLocalConnection_ = false;
    int defaultReconnectIntervalMs_ = remoteReconnectIntervalMs;
};

// Chooses the transport by the address: "http://" and "https://" get a WebSocket; "tcp://"
// addresses and Unix-domain socket paths get the length-prefixed stream.
std::unique_ptr<ServerTransport> createServerTransport(
    const QString& address, ServerTransport::DisconnectCallback onDisconnect,
    ServerTransport::MessageCallback onMessage);
