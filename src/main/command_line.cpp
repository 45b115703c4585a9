/*
 * Turns the shell's arguments into a CommandLine value without printing or exiting.
 * QCommandLineParser knows the help, version, debug and screenshot options and three optional
 * positional arguments, while the raw arguments are kept whole for the Python program. A
 * screenshot request is checked separately, and a bad value is reported through the error text
 * instead of being thrown.
 */
#include "main/command_line.h"

#include <QCommandLineParser>

namespace {

// Returns nothing and fills error at the first malformed value; an empty size or timeout keeps the
// request's own default.
std::optional<ScreenshotRequest> readScreenshotRequest(const QString& path, const QString& size,
                                                       const QString& timeout, QString& error) {
    ScreenshotRequest request;
    request.outputPath = path;
    if (!size.isEmpty()) {
        // "800x600" splits into two numbers. "800", "800x" and "1x2x3" fail the part count or the
        // number parse, and "0x600" fails the positive check.
        const QStringList parts = size.split(QLatin1Char('x'));
        bool widthOk = false;
        bool heightOk = false;
        const int width = parts.size() == 2 ? parts[0].toInt(&widthOk) : 0;
        const int height = parts.size() == 2 ? parts[1].toInt(&heightOk) : 0;
        if (!widthOk || !heightOk || width <= 0 || height <= 0) {
            error = QStringLiteral("--size must be WIDTHxHEIGHT in pixels, such as 800x600, not \"%1\"")
                        .arg(size);
            return std::nullopt;
        }
        request.size = QSize(width, height);
    }
    if (!timeout.isEmpty()) {
        bool ok = false;
        const double seconds = timeout.toDouble(&ok);
        if (!ok || seconds <= 0) {
            error = QStringLiteral("--timeout must be a positive number of seconds, not \"%1\"")
                        .arg(timeout);
            return std::nullopt;
        }
        // Seconds become whole milliseconds, truncated: "1.5" gives 1500.
        request.timeoutMs = static_cast<int>(seconds * 1000);
    }
    return request;
}

}  // namespace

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
    const QCommandLineOption screenshotOption(
        "screenshot", "Wait for the first page (of the server at the address, or of the packaged app), "
        "write the window to FILE as PNG and exit.",
        "FILE");
    const QCommandLineOption sizeOption("size", "Window size for --screenshot, as WxH.", "WxH");
    const QCommandLineOption timeoutOption(
        "timeout", "Seconds --screenshot waits for the page (default 30).", "SECONDS");
    parser.addOption(screenshotOption);
    parser.addOption(sizeOption);
    parser.addOption(timeoutOption);
    // The nested brackets split across the three syntax strings make the help read "[address
    // [pid-file [assets-dir]]]".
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

    // The parser drops the first element as the program name, which is why "vanu" is prepended
    // before parsing.
    CommandLine result;
    result.arguments = argumentsWithoutProgram;
    result.positional = parser.positionalArguments();
    // Looks for the exact token "--debug" in the raw arguments instead of asking the parser.
    result.debug = argumentsWithoutProgram.contains(QStringLiteral("--debug"));
    result.helpRequested = parser.isSet(helpOption);
    result.versionRequested = parser.isSet(versionOption);
    result.helpText = parser.helpText();
    if (parser.isSet(screenshotOption)) {
        result.screenshot = readScreenshotRequest(parser.value(screenshotOption),
                                                  parser.value(sizeOption),
                                                  parser.value(timeoutOption), result.error);
        if (result.screenshot) {
            // developerMode is true exactly when positional arguments exist, so a screenshot with
            // a server address given expects that server to be running already.
            result.screenshot->serverAlreadyRunning = result.developerMode();
        }
    }
    return result;
}
