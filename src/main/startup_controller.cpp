/*
 * Drives start-up through its stages and tells QML of each change through stageChanged. start sets
 * up the desktop, then prepares the app: in developer mode right away, otherwise on a worker
 * thread whose result the watcher hands back on this object's thread. onPrepared keeps the
 * prepared app; developer mode goes straight to the App stage, while packaged mode first launches
 * the Python run. Every failure goes through fail, which records title and text before enter
 * switches the stage, so errorTitle and errorText already hold them when the signal fires.
 */
#include "main/startup_controller.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtConcurrent>

#include "main/desktop_setup.h"
#include "main/python_host/python_app_run.h"
#include "base/debug_print.h"

namespace {

const QString kErrorStartingApp = QStringLiteral("Error starting app");
const QString kErrorRunningApp = QStringLiteral("Error running app");

}  // namespace

StartupController::StartupController(Settings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {}

StartupController::~StartupController() = default;

QString StartupController::appStartupScreenMessage() const {
    return QStringLiteral("Getting things ready…");
}

void StartupController::start(WindowManager& windowManager) {
    setupDesktop(windowManager);
    if (settings_.commandLine.developerMode()) {
        try {
            onPrepared(prepareDeveloperMode(settings_.commandLine.positional));
        } catch (const std::exception& error) {
            fail(Stage::Failed, kErrorStartingApp, QString::fromUtf8(error.what()));
        }
        return;
    }
    // Unpacking can take a while: it runs off the UI thread so the boot screen stays alive.
    connect(&preparation_, &QFutureWatcher<PreparedApp>::finished, this, [this] {
        try {
            onPrepared(preparation_.result());
        } catch (const std::exception& error) {
            fail(Stage::Failed, kErrorStartingApp, QString::fromUtf8(error.what()));
        }
    });
    // The lambda captures its own copy of the assets path, so the worker thread never reads
    // settings_.
    preparation_.setFuture(
        QtConcurrent::run([assets = settings_.packagedAssets] { return preparePackagedMode(assets); }));
}

void StartupController::onPrepared(const PreparedApp& app) {
    prepared_ = app;
    if (prepared_.developerMode) {
        enter(Stage::App);
        return;
    }
    runPythonApp();
}

void StartupController::runPythonApp() {
    // The run is held in pythonRun_ so it lives as long as the controller; an error it reports
    // later moves the stage to ProgramFailed through the connection below.
    pythonRun_ = std::make_unique<PythonAppRun>();
    connect(pythonRun_.get(), &PythonAppRun::endedWithError, this,
            [this](const QString& output) { fail(Stage::ProgramFailed, kErrorRunningApp, output); });
    try {
        pythonRun_->start({prepared_.appDirectory, prepared_.consoleLogPath, prepared_.environment,
                           settings_.commandLine.arguments});
    } catch (const std::exception& error) {
        fail(Stage::ProgramFailed, kErrorRunningApp, QString::fromUtf8(error.what()));
        return;
    }
    // Reached only when start did not throw, so a failed launch never shows the App stage.
    enter(Stage::App);
}

void StartupController::fail(Stage stage, const QString& title, const QString& text) {
    errorTitle_ = title;
    errorText_ = text;
    enter(stage);
}

void StartupController::enter(Stage stage) {
    stage_ = stage;
    debugPrint(QStringLiteral("Start-up stage: %1")
                   .arg(QString::fromLatin1(QMetaEnum::fromType<Stage>().valueToKey(int(stage)))));
    emit stageChanged();
}

void StartupController::copyToClipboard(const QString& text) const {
    QGuiApplication::clipboard()->setText(text);
}
