#pragma once

#include <QString>
#include <QStringList>

// Packages of the npm registry that tests compare with, pinned by a lockfile in the source tree
// and installed into the build tree with "npm ci", which checks each package's integrity hash.

struct ProgramRun {
    bool ok = false;
    // Standard output, or standard output and error when the run failed.
    QString output;
};

// Runs a program found on the PATH and waits for it (five minutes at most).
ProgramRun runProgram(const QString& program, const QStringList& arguments);

// Installs the package.json and package-lock.json of `sourceDir` into `installDir` unless it
// holds that lockfile's install already (`installedFile` exists there). An error text on failure.
// Test processes run in parallel: one installs while the others wait.
QString installPinnedNpmPackages(const QString& sourceDir, const QString& installDir,
                                 const QString& installedFile);
