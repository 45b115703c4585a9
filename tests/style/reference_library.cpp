/*
 * Installs the pinned npm reference color library into the build tree and runs its node scripts.
 * It also provides two helpers for comparing colors in ARGB form.
 */
#include "style/reference_library.h"

#include <algorithm>
#include <cstdlib>

namespace {

const QString kReferenceSources = QStringLiteral(VANU_SOURCE_DIR "/tests/style/reference");
const QString kInstallDir = QStringLiteral(VANU_BUILD_DIR "/color-scheme-reference");
const QString kPackage = QStringLiteral("node_modules/@material/material-color-utilities");

}  // namespace

QString installReferenceLibrary() {
    return installPinnedNpmPackages(kReferenceSources, kInstallDir, kPackage + "/package.json");
}

ReferenceRun runReferenceScript(const QString& script, const QStringList& arguments) {
    // Each script receives its own path first, then the installed package directory, then the
    // caller's arguments.
    return runProgram("node", QStringList{kReferenceSources + "/" + script,
                                          kInstallDir + "/" + kPackage} +
                                  arguments);
}

QString argbHex(QRgb color) {
    // Pads to eight lowercase hex digits, so colors with a small alpha keep their leading zeros.
    return QString::number(color, 16).rightJustified(8, '0');
}

int largestChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                     std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
