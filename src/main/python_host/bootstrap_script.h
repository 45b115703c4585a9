#pragma once

#include <QString>
#include <QStringList>

// The Python source that the embedded interpreter runs as its main program. It sends the
// console to the log file, reports the exit code over the callback socket and runs the
// program's module as "__main__".
QString bootstrapScriptTemplate();

// The template with "{outLogFilename}", "{module_name}" and "{argv}" filled in, in one pass so
// that a value can never be taken for a placeholder.
QString buildBootstrapScript(const QString& consoleLogPath, const QString& moduleName,
                             const QStringList& arguments);
