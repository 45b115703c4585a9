#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "main/screenshot_request.h"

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
    // "--screenshot": write one picture of the first page and exit.
    std::optional<ScreenshotRequest> screenshot;
    // A malformed option value; the shell reports it and exits.
    QString error;

    bool developerMode() const { return !positional.isEmpty(); }
};

CommandLine parseCommandLine(const QStringList& argumentsWithoutProgram);
