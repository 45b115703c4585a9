/*
 * Compiles a Python file by calling py_compile.compile inside the embedded interpreter, starting
 * the interpreter first when it is not yet running. Python errors are fetched and turned into text
 * by pendingErrorText, and each reference taken is released before returning.
 */
#include "pack/python_compiler.h"

// Python's headers use "slots" as a name; Qt defines it as a macro.
#pragma push_macro("slots")
#undef slots
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#pragma pop_macro("slots")

#include "main/desktop/embedded_python.h"

namespace {

// "" once the interpreter runs, else why it did not start.
QString startInterpreter() {
    return Py_IsInitialized() ? QString() : startEmbeddedPythonInterpreter();
}

QString pendingErrorText() {
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    // Normalizing turns value into an exception instance, so str() gives its message.
    PyErr_NormalizeException(&type, &value, &traceback);
    QString text = QStringLiteral("unknown error");
    if (value) {
        if (PyObject* str = PyObject_Str(value)) {
            text = QString::fromUtf8(PyUnicode_AsUTF8(str));
            Py_DECREF(str);
        }
    }
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    return text;
}

}  // namespace

QString compilePythonFile(const QString& source, const QString& target, const QString& shownName) {
    if (const QString error = startInterpreter(); !error.isEmpty()) {
        return QStringLiteral("the embedded Python interpreter did not start: ") + error;
    }
    PyObject* module = PyImport_ImportModule("py_compile");
    if (!module) {
        return pendingErrorText();
    }
    PyObject* compile = PyObject_GetAttrString(module, "compile");
    PyObject* args = Py_BuildValue("(s)", source.toUtf8().constData());
    // doraise makes compile raise instead of printing, so a syntax error reaches pendingErrorText;
    // dfile is the file name shown in error messages.
    PyObject* kwargs = Py_BuildValue("{s:s,s:s,s:O}", "cfile", target.toUtf8().constData(), "dfile",
                                     shownName.toUtf8().constData(), "doraise", Py_True);
    // A failed lookup or build leaves a Python error set, which pendingErrorText then reports.
    PyObject* result = compile && args && kwargs ? PyObject_Call(compile, args, kwargs) : nullptr;
    const QString error = result ? QString() : pendingErrorText();
    Py_XDECREF(result);
    Py_XDECREF(kwargs);
    Py_XDECREF(args);
    Py_XDECREF(compile);
    Py_DECREF(module);
    return error;
}
