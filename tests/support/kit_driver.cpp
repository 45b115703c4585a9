/*
 * Runs the Python kit's driver module as a child process. Commands are written to its standard
 * input as compact JSON, one per line, and each line it prints is kept as a JSON object. The
 * constructor blocks until the driver reports its listening address. waitFor and waitForReceived
 * run the event loop while scanning the kept lines. The destructor asks the driver to stop before
 * killing it.
 */
#include "support/kit_driver.h"

#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTest>

KitDriver::KitDriver(const QString& address, const QStringList& extraArguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points Python at the source tree's package and keeps it from writing bytecode files there.
    environment.insert(QStringLiteral("PYTHONPATH"), QStringLiteral(VANU_SOURCE_DIR "/python"));
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { readLines(); });
    process_.start(QStringLiteral(VANU_SYSTEM_PYTHON),
                   QStringList{QStringLiteral("-m"), QStringLiteral("vanu_kit.driver"), address} +
                       extraArguments);
    const QJsonObject listening =
        waitFor([](const QJsonObject& line) { return line.contains("listening"); });
    // After a time-out, waitFor returns an empty object, so the address stays empty.
    address_ = listening.value("listening").toString();
}

// Closing the write channel ends the driver's input after the stop command. Each wait is bounded
// to 3000 ms.
KitDriver::~KitDriver() {
    if (process_.state() != QProcess::NotRunning) {
        command(QJsonObject{{"stop", true}});
        process_.closeWriteChannel();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
}

void KitDriver::command(const QJsonObject& command) {
    process_.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
}

void KitDriver::sendMessage(const QString& messageJson) {
    command(QJsonObject{{"send", QJsonDocument::fromJson(messageJson.toUtf8()).object()}});
}

void KitDriver::readLines() {
    while (process_.canReadLine()) {
        const QByteArray line = process_.readLine();
        lines_.push_back(QJsonDocument::fromJson(line).object());
    }
}

// Each poll reads any new lines and scans every kept line from the start, so a line matched before
// is matched again; nothing is consumed.
QJsonObject KitDriver::waitFor(const std::function<bool(const QJsonObject&)>& match, int timeoutMs) {
    QJsonObject found;
    QTest::qWaitFor(
        [&] {
            readLines();
            for (const QJsonObject& line : lines_) {
                if (match(line)) {
                    found = line;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

QJsonObject KitDriver::waitForReceived(const QString& action, int timeoutMs) {
    QJsonObject found;
    QTest::qWaitFor(
        [&] {
            readLines();
            // taken_ moves past every line looked at, matching or not, so a later call for another
            // action never sees the lines skipped here.
            for (; taken_ < lines_.size(); ++taken_) {
                const QJsonObject message = lines_[taken_].value("received").toObject();
                if (message.value("action").toString() == action) {
                    found = message;
                    ++taken_;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

// Port 0 lets the system pick a free port; the probe is closed so the server can bind that port.
QString unusedLocalTcpAddress() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const QString address = QStringLiteral("tcp://127.0.0.1:%1").arg(probe.serverPort());
    probe.close();
    return address;
}
