/*
 * Runs the packaged program and waits for its exit code. start opens a loopback TCP server on a
 * free port, adds its address to the program's environment, and hands main.pyc together with the
 * bootstrap script to ToloPython. The program, or the runner on its behalf, connects and sends the
 * exit code as text. The first connection to end decides the outcome: any code other than 100 ends
 * the process through exitProcess_, while 100 emits endedWithError with the console log.
 */
#include "main/python_host/python_app_run.h"

#include <QDir>
#include <QFile>
#include <QTcpSocket>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <unistd.h>

#include "main/python_host/bootstrap_script.h"
#include "base/debug_print.h"

namespace {

constexpr int kErrorScreenExitCode = 100;
const QString kMainModule = QStringLiteral("main");
const QString kCallbackVariable = QStringLiteral("VANU_PYTHON_CALLBACK_SOCKET_ADDR");

// A log that cannot be opened gives an empty string, which endedWithError passes on.
QString readConsoleLog(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

}  // namespace

int parseExitCode(const QByteArray& text) {
    bool ok = false;
    // Surrounding whitespace is dropped first, so "3\n" gives 3; an empty report or "abc" gives 0,
    // which counts as a normal end.
    const int code = text.trimmed().toInt(&ok, 10);
    return ok ? code : 0;
}

// _exit skips destructors and atexit handlers, so the C streams are flushed by hand first;
// otherwise buffered output would be lost.
void PythonAppRun::exitProcessNow(int exitCode) {
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(exitCode);
}

PythonAppRun::PythonAppRun(ExitProcess exitProcess, QObject* parent)
    : QObject(parent), exitProcess_(std::move(exitProcess)) {}

void PythonAppRun::start(const PythonAppInputs& inputs) {
    // Stored for complete, which reads the log only when the exit code is 100.
    consoleLogPath_ = inputs.consoleLogPath;
    const QString script = buildBootstrapScript(inputs.consoleLogPath, kMainModule, inputs.arguments);

    // Loopback only: nobody outside this machine can end the shell through this socket.
    if (!server_.listen(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("Could not open the Python exit-code socket: " +
                                 server_.errorString().toStdString());
    }
    debugPrint(QStringLiteral("Python output TCP Server is listening on port %1")
                   .arg(server_.serverPort()));

    EnvironmentVariables environment = inputs.environment;
    // Listening on port 0 let the system choose the port; serverPort() now reports the real one,
    // which the script splits off at the colon.
    environment.emplace_back(kCallbackVariable,
                             QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()));
    connect(&server_, &QTcpServer::newConnection, this, &PythonAppRun::acceptConnections);

    ToloPython::runProgram(QDir(inputs.appDirectory).filePath(QStringLiteral("main.pyc")),
                           environment, script);
}

void PythonAppRun::acceptConnections() {
    // Takes every pending connection, since a single newConnection signal can stand for several.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        debugPrint(QStringLiteral("Connection from: %1:%2")
                       .arg(socket->peerAddress().toString())
                       .arg(socket->peerPort()));
        // Each connection keeps its own text: the runner may report a second time when the
        // script ends after its own report, and the first report that ends is the one that
        // counts.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this,
                [socket, buffer] { *buffer += socket->readAll(); });
        const auto ended = [this, socket, buffer] {
            if (socket->property("ended").toBool()) {
                return;  // a failure is followed by the disconnect: one completion per socket
            }
            socket->setProperty("ended", true);
            *buffer += socket->readAll();
            socket->close();
            socket->deleteLater();
            complete(*buffer);
        };
        connect(socket, &QTcpSocket::disconnected, this, ended);
        connect(socket, &QTcpSocket::errorOccurred, this, ended);
    }
}

void PythonAppRun::complete(const QByteArray& exitCodeText) {
    if (completed_) {
        return;
    }
    completed_ = true;
    // Once an exit code has been taken, the server stops accepting connections.
    server_.close();
    const int exitCode = parseExitCode(exitCodeText);
    // For example, "100" keeps the shell running to show the error, while "0" or "2" ends it with
    // that code.
    if (exitCode != kErrorScreenExitCode) {
        exitProcess_(exitCode);
        return;
    }
    emit endedWithError(readConsoleLog(consoleLogPath_));
}
