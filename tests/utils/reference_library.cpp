/*
 * Installs the pinned reference color library into the build tree with npm, runs node scripts
 * against it, and offers helpers for comparing colors. installReferenceLibrary must succeed before
 * runReferenceScript can find the package. Each script receives the package directory as its first
 * argument, followed by the caller's arguments.
 */
#include "utils/reference_library.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>

namespace {

const QString kReferenceSources = QStringLiteral(VANU_SOURCE_DIR "/tests/utils/reference");
const QString kInstallDir = QStringLiteral(VANU_BUILD_DIR "/color-scheme-reference");
const QString kPackageDir = kInstallDir + "/node_modules/@material/material-color-utilities";
constexpr int kProcessTimeoutMs = 300'000;

// A missing program is reported without starting a process. On success the output is standard
// output only, and on failure standard error is appended to it.
ReferenceRun run(const QString& program, const QStringList& arguments) {
    if (QStandardPaths::findExecutable(program).isEmpty())
        return {false, program + " is not installed"};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kProcessTimeoutMs))
        return {false, "timed out: " + program};
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return {ok, ok ? out : out + QString::fromUtf8(process.readAllStandardError())};
}

// A file that is missing or cannot be read gives an empty array.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QString installReferenceLibrary() {
    QDir().mkpath(kInstallDir);
    // Test processes run in parallel: one installs while the others wait.
    QLockFile lock(kInstallDir + ".lock");
    // Without an age limit, a waiting process never takes the lock over from a slow install.
    // lock() blocks until the lock is acquired.
    lock.setStaleLockTime(0);
    if (!lock.lock())
        return "cannot lock " + kInstallDir;
    const QByteArray lockfile = readFile(kReferenceSources + "/package-lock.json");
    // The install is skipped only when the installed lockfile matches byte for byte and the
    // package is present.
    if (readFile(kInstallDir + "/package-lock.json") == lockfile &&
        QFile::exists(kPackageDir + "/package.json"))
        return {};
    for (const QString name : {"package.json", "package-lock.json"}) {
        // The old file is removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(kInstallDir + "/" + name);
        if (!QFile::copy(kReferenceSources + "/" + name, kInstallDir + "/" + name))
            return "cannot copy " + name;
    }
    // "ci" installs exactly the locked version and checks its integrity hash.
    const ReferenceRun npm =
        run("npm", {"ci", "--ignore-scripts", "--no-audit", "--no-fund", "--prefix", kInstallDir});
    return npm.ok ? QString() : "npm ci failed: " + npm.output;
}

ReferenceRun runReferenceScript(const QString& script, const QStringList& arguments) {
    // The script path, then the package directory, then the caller's arguments.
    return run("node", QStringList{kReferenceSources + "/" + script, kPackageDir} + arguments);
}

// Always eight lowercase digits, for example 0x0000000a gives "0000000a".
QString argbHex(QRgb color) {
    return QString::number(color, 16).rightJustified(8, '0');
}

// The largest difference over the four channels. For example, 0xff102030 against 0xff112230 gives
// max(0, 1, 2, 0) = 2.
int largestChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                     std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
