#pragma once

#include <QObject>
#include <QStringList>
#include <QTcpServer>

#include <functional>

#include "main/python_host/tolo_python.h"

struct PythonAppInputs {
    QString appDirectory;             // holds main.pyc
    QString consoleLogPath;
    EnvironmentVariables environment; // VANU_PYTHON_CALLBACK_SOCKET_ADDR is added to it
    QStringList arguments;            // the shell's arguments exactly as received
};

// One run of the packaged Python program. The program reports its exit code over a local
// callback socket when it ends: 100 means an uncaught exception, whose traceback stands in the
// console log; any other code ends the shell with that code.
class PythonAppRun : public QObject {
    Q_OBJECT
public:
    using ExitProcess = std::function<void(int exitCode)>;

    // Ends the process at once: the interpreter thread may still run, so nothing is torn down.
    static void exitProcessNow(int exitCode);

    explicit PythonAppRun(ExitProcess exitProcess = exitProcessNow, QObject* parent = nullptr);

    // Throws std::runtime_error when the callback server cannot listen.
    void start(const PythonAppInputs& inputs);

    quint16 callbackPort() const { return server_.serverPort(); }

signals:
    // The program ended with exit code 100; the console output, "" when there was none.
    void endedWithError(const QString& consoleOutput);

private:
    void acceptConnections();
    void complete(const QByteArray& exitCodeText);

    ExitProcess exitProcess_;
    QTcpServer server_;
    QString consoleLogPath_;
    bool completed_ = false;
};

// The exit code in the callback text: trimmed decimal, 0 when it is not an integer.
int parseExitCode(const QByteArray& text);
