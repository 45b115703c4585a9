#include "main/command_line.h"

#include <QCommandLineParser>

CommandLine parseCommandLine(const QStringList& argumentsWithoutProgram) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Vanu shell: draws the user interface of a Python program.\n"
        "Without a server address it runs the packaged application.");
    const QCommandLineOption helpOption({"h", "help"}, "Show this help and exit.");
    const QCommandLineOption versionOption({"v", "version"}, "Show the version and exit.");
    const QCommandLineOption debugOption("debug", "Print diagnostics.");
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    parser.addOption(debugOption);
    parser.addPositionalArgument("address",
                                 "Address of a running server: tcp://host:port, a Unix-domain "
                                 "socket path, or http(s)://… for WebSocket.",
                                 "[address");
    parser.addPositionalArgument("pid-file", "File to write the shell's process id into.",
                                 "[pid-file");
    parser.addPositionalArgument("assets-dir", "Directory of the application's assets.",
                                 "[assets-dir]]]");
    // Unknown options are the packaged program's business: they are kept, not refused.
    parser.parse(QStringList{QStringLiteral("vanu")} + argumentsWithoutProgram);

    CommandLine result;
    result.arguments = argumentsWithoutProgram;
    result.positional = parser.positionalArguments();
    result.debug = argumentsWithoutProgram.contains(QStringLiteral("--debug"));
    result.helpRequested = parser.isSet(helpOption);
    result.versionRequested = parser.isSet(versionOption);
    result.helpText = parser.helpText();
    return result;
}
