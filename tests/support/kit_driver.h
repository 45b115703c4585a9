#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// A real server of our Python kit, driven through its standard streams
// (python3 -m vanu_kit.driver). Lines it writes are kept as JSON objects.
class KitDriver {
public:
    explicit KitDriver(const QString& address = QStringLiteral("tcp://127.0.0.1:0"),
                       const QStringList& extraArguments = {});
    ~KitDriver();

    // The address a shell should connect to; "" when the server did not start.
    const QString& address() const { return address_; }

    void command(const QJsonObject& command);
    void sendMessage(const QString& messageJson);

    // Waits (running the event loop) until a line satisfies `match`; returns it, or an empty
    // object after the time-out.
    QJsonObject waitFor(const std::function<bool(const QJsonObject&)>& match, int timeoutMs = 10000);
    // The next message received from a shell with this action, after those already taken.
    QJsonObject waitForReceived(const QString& action, int timeoutMs = 10000);

    const std::vector<QJsonObject>& lines() const { return lines_; }

private:
    void readLines();

    QProcess process_;
    QString address_;
    std::vector<QJsonObject> lines_;
    size_t taken_ = 0;
};

// "tcp://127.0.0.1:PORT" with a port that is free now, so a server can be started (and
// restarted) at a known address.
QString unusedLocalTcpAddress();
