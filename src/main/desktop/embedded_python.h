#pragma once

#include <QString>

// The CPython installation this program is linked against ("/usr" for Debian's): its home
// holds the standard library and the site directories the interpreter uses.
QString embeddedPythonHome();

// Starts the embedded interpreter in this process, the same way for every program that embeds
// it. The interpreter is hermetic: its home and search path come from the installation above,
// never from a python3 found on PATH (a virtual environment, pyenv, conda), PYTHONHOME,
// PYTHONPATH or the user's site directory. Returns "" once it runs, else why it did not start.
// The caller holds the interpreter's lock afterwards.
QString startEmbeddedPythonInterpreter();
