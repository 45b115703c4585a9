/*
 * Installs the npm packages pinned by a source folder's package-lock.json into an install folder.
 * The install is skipped when that folder already holds the same lock file and the expected
 * installed file. runProgram runs a program to completion and reports whether it succeeded, along
 * with its output.
 */
#include "support/pinned_npm_package.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int kProcessTimeoutMs = 300'000;

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

ProgramRun runProgram(const QString& program, const QStringList& arguments) {
    if (QStandardPaths::findExecutable(program).isEmpty())
        return {false, program + " is not installed"};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kProcessTimeoutMs))
        return {false, "timed out: " + program};
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // Error output is appended only when the run fails.
    return {ok, ok ? out : out + QString::fromUtf8(process.readAllStandardError())};
}

QString installPinnedNpmPackages(const QString& sourceDir, const QString& installDir,
                                 const QString& installedFile) {
    QDir().mkpath(installDir);
    QLockFile lock(installDir + ".lock");
    // A stale-lock time of 0 means the lock is never taken over as stale, so concurrent processes
    // wait for each other. The lock is released when the function returns.
    lock.setStaleLockTime(0);
    if (!lock.lock())
        return "cannot lock " + installDir;
    const QByteArray lockfile = readFile(sourceDir + "/package-lock.json");
    if (readFile(installDir + "/package-lock.json") == lockfile &&
        QFile::exists(installDir + "/" + installedFile))
        return {};
    for (const QString name : {"package.json", "package-lock.json"}) {
        // QFile::copy does not overwrite, so any earlier copy is removed first.
        QFile::remove(installDir + "/" + name);
        if (!QFile::copy(sourceDir + "/" + name, installDir + "/" + name))
            return "cannot copy " + name;
    }
    // "ci" installs exactly the locked versions and checks their integrity hashes; no package
    // script runs.
    const ProgramRun npm = runProgram(
        "npm", {"ci", "--ignore-scripts", "--no-audit", "--no-fund", "--prefix", installDir});
    return npm.ok ? QString() : "npm ci failed: " + npm.output;
}
