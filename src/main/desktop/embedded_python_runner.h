#pragma once

#include <QString>
#include <QVariantMap>

// The desktop Python runner: answers "runPython" on the channel "tolo_python_windows" by
// running the script in the embedded CPython on a thread of its own.
//
// The interpreter lives in the shell's process, so it must never end it: a SystemExit that
// escapes the script is caught here. A script that ends without having reported its exit code
// (an escaping SystemExit or error) is reported by the runner itself over the callback socket,
// so the shell never waits for a program that is gone.
void registerEmbeddedPythonRunner();

struct EmbeddedPythonRun {
    QString appPath;       // the program's main file; its folder becomes importable
    QVariantMap environment;
    QString script;
};

// Starts the run and returns at once. Throws std::runtime_error when a program already runs:
// one interpreter per process.
void startEmbeddedPython(const EmbeddedPythonRun& run);
