#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QStringList>

#include <memory>

#include "main/command_line.h"
#include "main/prepared_app.h"

class PythonAppRun;
class WindowManager;

// The stages of start-up and the screen each one shows, until VanuApp takes over:
//   preparing -> (failed: "Error starting app")
//             -> app (developer mode, or while the Python program runs)
//             -> programFailed ("Error running app": exit code 100, or the run could not start)
class StartupController : public QObject {
    Q_OBJECT
    Q_PROPERTY(Stage stage READ stage NOTIFY stageChanged FINAL)
    Q_PROPERTY(QString errorTitle READ errorTitle NOTIFY stageChanged FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stageChanged FINAL)
    Q_PROPERTY(bool showBootScreen READ showBootScreen CONSTANT FINAL)
    Q_PROPERTY(bool showAppStartupScreen READ showAppStartupScreen CONSTANT FINAL)
    Q_PROPERTY(QString appStartupScreenMessage READ appStartupScreenMessage CONSTANT FINAL)
    Q_PROPERTY(QString pageUrl READ pageUrl NOTIFY stageChanged FINAL)
    Q_PROPERTY(QString assetsDir READ assetsDir NOTIFY stageChanged FINAL)

public:
    enum class Stage { Preparing, Failed, App, ProgramFailed };
    Q_ENUM(Stage)

    struct Settings {
        CommandLine commandLine;
        QString packagedAssets;
        bool showAppBootScreen = false;
        bool showAppStartupScreen = false;
    };

    explicit StartupController(Settings settings, QObject* parent = nullptr);
    ~StartupController() override;

    // Starts preparing; the first screen shows meanwhile.
    void start(WindowManager& windowManager);

    Stage stage() const { return stage_; }
    QString errorTitle() const { return errorTitle_; }
    QString errorText() const { return errorText_; }
    bool showBootScreen() const { return settings_.showAppBootScreen; }
    bool showAppStartupScreen() const { return settings_.showAppStartupScreen; }
    QString appStartupScreenMessage() const;
    QString pageUrl() const { return prepared_.pageUrl; }
    QString assetsDir() const { return prepared_.assetsDir.value_or(QString()); }

    Q_INVOKABLE void copyToClipboard(const QString& text) const;

signals:
    void stageChanged();

private:
    void onPrepared(const PreparedApp& app);
    void runPythonApp();
    void fail(Stage stage, const QString& title, const QString& text);
    void enter(Stage stage);

    Settings settings_;
    Stage stage_ = Stage::Preparing;
    QString errorTitle_;
    QString errorText_;
    PreparedApp prepared_;
    QFutureWatcher<PreparedApp> preparation_;
    std::unique_ptr<PythonAppRun> pythonRun_;
};
