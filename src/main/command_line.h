#pragma once

#include <QString>
#include <QStringList>

// What the shell makes of its command line. Options never count as positional
// arguments, so "--help" and "--version" (and any option the packaged program
// wants for itself) leave the choice of mode alone.
struct CommandLine {
    // The arguments exactly as received, program name excluded; handed to the Python program.
    QStringList arguments;
    // The positional arguments: [server address] [process-id file] [assets directory].
    QStringList positional;
    bool debug = false;
    bool helpRequested = false;
    bool versionRequested = false;
    QString helpText;

    bool developerMode() const { return !positional.isEmpty(); }
};

CommandLine parseCommandLine(const QStringList& argumentsWithoutProgram);
