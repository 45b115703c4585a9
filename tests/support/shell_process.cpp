/*
 * Builds a packaged test app inside a temporary directory and runs external processes for tests.
 * PackagedApp writes the Python sources under root/app and runs vanu-pack into bundleDir().
 * appDir, consoleLogPath and dataDir are paths under the app's private home, and environment()
 * points HOME there so that runs of the shell use them. runShell polls a process while collecting
 * its merged output, and can stop early once an expected text appears. runSystemPython runs a
 * script with the configured system Python.
 */
#include "support/shell_process.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

namespace {

// ASSERT_TRUE returns only from this helper, so the constructor goes on with the next file while
// the failure counts against the current test.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

}  // namespace

PackagedApp::PackagedApp(const QString& mainSource,
                         const QList<QPair<QString, QByteArray>>& extraFiles,
                         const QStringList& packArguments,
                         const std::optional<QProcessEnvironment>& packEnvironment) {
    const QString source = root_.filePath(QStringLiteral("app"));
    writeFile(source + QStringLiteral("/main.py"), mainSource.toUtf8());
    for (const auto& [name, content] : extraFiles) {
        writeFile(source + QLatin1Char('/') + name, content);
    }
    QDir().mkpath(homeDir());
    QProcess pack;
    // Merged channels, so the failure message carries both the packager's standard output and its
    // standard error.
    pack.setProcessChannelMode(QProcess::MergedChannels);
    if (packEnvironment) {
        pack.setProcessEnvironment(*packEnvironment);
    }
    // The package name "testapp" is the name the path helpers below build on.
    pack.start(QStringLiteral(VANU_BUILD_DIR "/vanu-pack"),
               QStringList{source, bundleDir(), QStringLiteral("--package-name"),
                           QStringLiteral("testapp")} +
                   packArguments);
    // A pack that runs past 60 s counts as failed, just like one with a nonzero exit code.
    if (!pack.waitForFinished(60000) || pack.exitCode() != 0) {
        ADD_FAILURE() << "vanu-pack failed: " << pack.readAll().toStdString();
    }
}

QString PackagedApp::appDir() const {
    return homeDir() + QStringLiteral("/.local/share/testapp/vanu/app");
}

QString PackagedApp::consoleLogPath() const {
    return homeDir() + QStringLiteral("/.cache/testapp/console.log");
}

QString PackagedApp::dataDir() const {
    return homeDir() + QStringLiteral("/Documents/vanu/testapp");
}

// base is taken by value, so the caller's environment is left unchanged and a modified copy is
// returned.
QProcessEnvironment PackagedApp::environment(QProcessEnvironment environment) const {
    environment.insert(QStringLiteral("HOME"), homeDir());
    // Removing these keeps values from the test's own environment from steering the shell away
    // from the paths under homeDir.
    for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME",
                             "VANU_HIDE_WINDOW_ON_START", "VANU_HIDE_APP_ON_START"}) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

ShellRun runShell(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment, int timeoutMs,
                  const QString& waitForOutput, int lingerMs) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ShellRun run;
    // When the program does not start, the result keeps finished false and exitCode -1, and output
    // holds the start error.
    if (!process.waitForStarted(10000)) {
        run.output = process.errorString();
        return run;
    }
    QElapsedTimer clock;
    clock.start();
    qint64 seenAt = -1;
    // Each iteration waits up to 50 ms and then reads the output. Example: with "ready" seen at
    // 1200 ms and lingerMs 500, the loop ends at the first check after 1700 ms. With lingerMs 0 it
    // ends in the same iteration that sees the text.
    while (clock.elapsed() < timeoutMs) {
        if (process.waitForFinished(50)) {
            break;
        }
        run.output += QString::fromUtf8(process.readAll());
        if (seenAt < 0 && !waitForOutput.isEmpty() && run.output.contains(waitForOutput)) {
            seenAt = clock.elapsed();
        }
        if (seenAt >= 0 && clock.elapsed() - seenAt >= lingerMs) {
            break;
        }
    }
    run.output += QString::fromUtf8(process.readAll());
    // finished is true only after a normal exit. A process that is still running is killed, and it
    // keeps finished false and exitCode -1.
    if (process.state() == QProcess::NotRunning) {
        run.finished = process.exitStatus() == QProcess::NormalExit;
        run.exitCode = process.exitCode();
    } else {
        process.kill();
        process.waitForFinished(5000);
    }
    return run;
}

// Only standard output is returned, and standard error goes into the failure message. A timeout
// also fails the test.
QByteArray runSystemPython(const QString& script, const QStringList& arguments) {
    QProcess python;
    python.start(QStringLiteral(VANU_SYSTEM_PYTHON), QStringList{QStringLiteral("-c"), script} + arguments);
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << "python failed: " << python.readAllStandardError().toStdString();
    }
    return python.readAllStandardOutput();
}
