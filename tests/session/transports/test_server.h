#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The scripted Python server of servers/frame_server.py, running as long as this object lives.
class TestServer {
public:
    // mode: "tcp", "unix" (with the socket path) or "ws". Ready when where() is not empty.
    explicit TestServer(const QStringList& arguments) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(VANU_SYSTEM_PYTHON),
                       QStringList{QStringLiteral(VANU_SOURCE_DIR
                                                  "/tests/session/transports/servers/frame_server.py")} +
                           arguments);
        // The line may come in pieces.
        while (process_.canReadLine() || process_.waitForReadyRead(10000)) {
            if (!process_.canReadLine()) {
                continue;
            }
            const QString line = QString::fromUtf8(process_.readLine()).trimmed();
            if (line.startsWith(u"READY ")) {
                where_ = line.mid(6);
                break;
            }
        }
    }
    ~TestServer() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // The port (tcp, ws) or the socket path (unix).
    const QString& where() const { return where_; }

private:
    QProcess process_;
    QString where_;
};
