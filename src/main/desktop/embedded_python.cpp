#include "main/desktop/embedded_python.h"

// Python's headers use "slots" as a name; Qt defines it as a macro.
#pragma push_macro("slots")
#undef slots
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#pragma pop_macro("slots")

// Both come from the pkg-config file that gives the link flags of libpython.
#ifndef VANU_PYTHON_HOME
#error "VANU_PYTHON_HOME must name the prefix of the linked CPython"
#endif
#ifndef VANU_PYTHON_VERSION
#error "VANU_PYTHON_VERSION must name the version of the linked CPython"
#endif

namespace {

// A wide-string setting of the configuration; false (with the status) when it cannot be set.
bool setPath(PyConfig& config, wchar_t** field, const QString& value, PyStatus& status) {
    status = PyConfig_SetString(&config, field, value.toStdWString().c_str());
    return !PyStatus_Exception(status);
}

}  // namespace

QString embeddedPythonHome() {
    return QStringLiteral(VANU_PYTHON_HOME);
}

QString startEmbeddedPythonInterpreter() {
    PyConfig config;
    // Isolated: no environment variables, no user site directory, no signal handlers (the
    // interpreter is a guest in this process).
    PyConfig_InitIsolatedConfig(&config);
    config.install_signal_handlers = 0;
    config.site_import = 1;  // Debian's site adds dist-packages (certifi among them)
    PyStatus status;
    // Without a program name with a folder, the interpreter looks for "python3" on PATH and takes
    // the home of whatever it finds there (and a pyvenv.cfg beside it) for its own.
    const bool configured =
        setPath(config, &config.home, embeddedPythonHome(), status) &&
        setPath(config, &config.program_name,
                embeddedPythonHome() + QStringLiteral("/bin/python" VANU_PYTHON_VERSION), status);
    if (configured) {
        status = Py_InitializeFromConfig(&config);
    }
    PyConfig_Clear(&config);
    if (PyStatus_Exception(status)) {
        return QString::fromUtf8(status.err_msg ? status.err_msg : "unknown error");
    }
    return QString();
}
