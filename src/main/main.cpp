/*
 * Parses the command line and answers --version, --help or a parse error without opening a
 * display. It then creates the GUI application, reads the bundle configuration, registers the
 * platform providers and QML types, and loads the start-up QML with a StartupController exposed as
 * "startup". The window manager and the optional screenshot capture wrap the root window before
 * start-up begins. After the event loop ends, the process is ended at once unless it runs in
 * developer mode.
 */
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <cstdio>
#include <memory>

#include "base/debug_print.h"
#include "main/bundle_config.h"
#include "main/command_line.h"
#include "main/desktop/desktop_providers.h"
#include "main/python_host/python_app_run.h"
#include "main/qml_types.h"
#include "main/screenshot_capture.h"
#include "main/startup_controller.h"
#include "platform/qt_window_manager.h"

namespace {

// Skips argv[0], the program path, and decodes each remaining argument with the local 8-bit
// encoding.
QStringList copyArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// --help and --version need no window: answer them before any display is opened.
bool answeredWithoutWindow(const CommandLine& commandLine) {
    if (commandLine.versionRequested) {
        std::printf("vanu %s\n", VANU_VERSION);
        return true;
    }
    if (commandLine.helpRequested) {
        std::fputs(commandLine.helpText.toLocal8Bit().constData(), stdout);
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Copied before the GUI application takes the options it knows out of argv.
    const CommandLine commandLine = parseCommandLine(copyArguments(argc, argv));
    if (answeredWithoutWindow(commandLine)) {
        return 0;
    }
    // Exit code 2 marks a command-line error, distinct from 1, which marks a window that could not
    // be created.
    if (!commandLine.error.isEmpty()) {
        std::fprintf(stderr, "vanu: %s\n", qPrintable(commandLine.error));
        return 2;
    }
    setDebugPrintEnabled(commandLine.debug);

    QGuiApplication app(argc, argv);
    const QString packagedAssets = packagedAssetsDirectory();
    const BundleConfig bundle = readBundleConfig(packagedAssets);
    // Registration comes before startup.start(), because the providers header requires every
    // provider to be registered before start-up runs.
    registerDesktopPlatformProviders(bundle);
    registerVanuQmlTypes();

    StartupController startup(
        {commandLine, packagedAssets, bundle.bootScreen(), bundle.startupScreen()});
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("startup"), &startup);
    engine.load(QUrl(QStringLiteral("qrc:/vanu/main/qml/StartupRoot.qml")));
    // The first root object must be a QQuickWindow; if loading failed or the root is of another
    // type, window stays null and the process ends with 1.
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (window == nullptr) {
        std::fprintf(stderr, "vanu: the window could not be created\n");
        return 1;
    }
    QtWindowManager windowManager(window);
    // Held in main's scope so that the capture lives as long as the event loop.
    std::unique_ptr<ScreenshotCapture> screenshot;
    if (commandLine.screenshot) {
        screenshot = std::make_unique<ScreenshotCapture>(*commandLine.screenshot, *window, startup);
        screenshot->start();
    }
    startup.start(windowManager);

    const int exitCode = app.exec();
    if (!commandLine.developerMode()) {
        // The interpreter thread may still run: end without tearing anything down under it.
        PythonAppRun::exitProcessNow(exitCode);
    }
    return exitCode;
}
