#include "main/desktop/embedded_python_runner.h"

// Python's headers use "slots" as a name; Qt defines it as a macro.
#pragma push_macro("slots")
#undef slots
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#pragma pop_macro("slots")

#include <QFileInfo>
#include <QTcpSocket>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "main/desktop/embedded_python.h"
#include "main/desktop/platform_providers.h"
#include "base/debug_print.h"

namespace {

const QString kChannel = QStringLiteral("tolo_python_windows");
const QString kCallbackVariable = QStringLiteral("VANU_PYTHON_CALLBACK_SOCKET_ADDR");
constexpr int kUncaughtErrorExitCode = 100;
constexpr int kCallbackTimeoutMs = 5000;

std::atomic<bool> started{false};

// What an escaping SystemExit means as a process exit code, the way the interpreter reads it.
int systemExitCode(PyObject* exitValue) {
    PyObject* code = exitValue ? PyObject_GetAttrString(exitValue, "code") : nullptr;
    int result = 0;
    if (code == nullptr) {
        PyErr_Clear();
    } else if (code == Py_None) {
        result = 0;
    } else if (PyLong_Check(code)) {
        result = static_cast<int>(PyLong_AsLong(code));
    } else {
        // A message instead of a number: the interpreter prints it and ends with 1.
        PyObject_Print(code, stderr, Py_PRINT_RAW);
        std::fputc('\n', stderr);
        result = 1;
    }
    Py_XDECREF(code);
    return result;
}

// Runs the script as the main program. Returns the exit code to report when the script did not
// end by itself (it then reported through its own exit function), or -1 when it did.
int runScript(const QString& appFolder, const QString& script) {
    const QString startError = startEmbeddedPythonInterpreter();
    if (!startError.isEmpty()) {
        std::fprintf(stderr, "Python could not start: %s\n", qPrintable(startError));
        return kUncaughtErrorExitCode;
    }

    PyObject* sysPath = PySys_GetObject("path");  // borrowed
    PyObject* folder = PyUnicode_FromString(appFolder.toUtf8().constData());
    if (sysPath && folder) {
        PyList_Insert(sysPath, 0, folder);
    }
    Py_XDECREF(folder);

    PyObject* mainModule = PyImport_AddModule("__main__");  // borrowed
    PyObject* globals = PyModule_GetDict(mainModule);       // borrowed
    PyObject* result =
        PyRun_String(script.toUtf8().constData(), Py_file_input, globals, globals);
    int unreported = -1;
    if (result == nullptr) {
        if (PyErr_ExceptionMatches(PyExc_SystemExit)) {
            PyObject *type, *value, *traceback;
            PyErr_Fetch(&type, &value, &traceback);
            PyErr_NormalizeException(&type, &value, &traceback);
            unreported = systemExitCode(value);
            Py_XDECREF(type);
            Py_XDECREF(value);
            Py_XDECREF(traceback);
        } else {
            PyErr_Print();  // into the console log once the script has redirected stderr
            unreported = kUncaughtErrorExitCode;
        }
    }
    Py_XDECREF(result);
    // The interpreter stays: threads the program started may still run until the shell ends.
    PyEval_SaveThread();
    return unreported;
}

void reportExitCode(const QString& callbackAddress, int exitCode) {
    const qsizetype colon = callbackAddress.lastIndexOf(QLatin1Char(':'));
    if (colon < 0) {
        return;
    }
    QTcpSocket socket;
    socket.connectToHost(callbackAddress.left(colon), callbackAddress.mid(colon + 1).toUShort());
    if (!socket.waitForConnected(kCallbackTimeoutMs)) {
        return;  // the shell has finished with the run already
    }
    socket.write(QByteArray::number(exitCode));
    socket.waitForBytesWritten(kCallbackTimeoutMs);
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState) {
        socket.waitForDisconnected(kCallbackTimeoutMs);
    }
}

}  // namespace

void startEmbeddedPython(const EmbeddedPythonRun& run) {
    if (started.exchange(true)) {
        throw std::runtime_error("A Python program is already running in this process");
    }
    // The interpreter reads the environment when it starts; set it before the thread does.
    for (auto it = run.environment.cbegin(); it != run.environment.cend(); ++it) {
        qputenv(it.key().toUtf8().constData(), it.value().toString().toUtf8());
    }
    const QString folder = QFileInfo(run.appPath).absolutePath();
    const QString callbackAddress = run.environment.value(kCallbackVariable).toString();
    std::thread([folder, script = run.script, callbackAddress] {
        const int unreported = runScript(folder, script);
        if (unreported >= 0) {
            reportExitCode(callbackAddress, unreported);
        }
    }).detach();
}

void registerEmbeddedPythonRunner() {
    registerMethodChannel(kChannel, [](const QString& method, const QVariantMap& args) {
        if (method != QLatin1String("runPython")) {
            throw std::runtime_error("Unknown method " + method.toStdString() + " on " +
                                     kChannel.toStdString());
        }
        debugPrint(QStringLiteral("Running Python program %1 for %2")
                       .arg(args.value(QStringLiteral("appPath")).toString(),
                            args.value(QStringLiteral("exePath")).toString()));
        QVariantMap environment = args.value(QStringLiteral("environmentVariables")).toMap();
        startEmbeddedPython({args.value(QStringLiteral("appPath")).toString(), environment,
                             args.value(QStringLiteral("script")).toString()});
        return QVariant();
    });
}
