#pragma once

#include <QString>

// Compiles a Python source file to a .pyc with the embedded interpreter, the same CPython the
// shell runs, so the bytecode always matches. Returns "" on success, else the error text.
QString compilePythonFile(const QString& source, const QString& target, const QString& shownName);
