#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// A packaged app made from Python source with the real packager, and runs of the real shell
// of that bundle with a home directory of its own.
class PackagedApp {
public:
    // Writes `mainSource` as main.py (plus any extra files) and packs it, the packager running
    // in `packEnvironment` (this process's when none). Fails the current test (ADD_FAILURE)
    // when packing fails.
    explicit PackagedApp(const QString& mainSource,
                         const QList<QPair<QString, QByteArray>>& extraFiles = {},
                         const QStringList& packArguments = {},
                         const std::optional<QProcessEnvironment>& packEnvironment = {});

    QString bundleDir() const { return root_.filePath(QStringLiteral("bundle")); }
    QString homeDir() const { return root_.filePath(QStringLiteral("home")); }
    QString shellPath() const { return bundleDir() + QStringLiteral("/vanu"); }
    QString archivePath() const { return bundleDir() + QStringLiteral("/assets/app/app.zip"); }
    QString appDir() const;        // where the shell unpacks the archive
    QString consoleLogPath() const;
    QString dataDir() const;       // VANU_APP_STORAGE_DATA
    QString path(const QString& name) const { return root_.filePath(name); }

    // `base` (this process's environment by default) with the home directory of this app.
    QProcessEnvironment environment(
        QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

private:
    QTemporaryDir root_;
};

struct ShellRun {
    bool finished = false;   // false: still running when the wait ended (then it was killed)
    int exitCode = -1;
    QString output;          // standard output and error together
};

// Runs `program` with `arguments` until it exits or `waitForOutput` appears in its output (or
// the time-out passes). A run that is still going is killed afterwards.
ShellRun runShell(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment, int timeoutMs = 30000,
                  const QString& waitForOutput = QString(), int lingerMs = 0);

// Runs Debian's Python with a script; returns its standard output. Fails the test on error.
QByteArray runSystemPython(const QString& script, const QStringList& arguments = {});
