#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>

#include "support/pinned_npm_package.h"

// The reference color library, installed into the build tree with npm (pinned and checked by
// the lockfile in tests/style/reference/) and run with node.

// Installs the library unless the build tree holds it already; an error text on failure.
QString installReferenceLibrary();

using ReferenceRun = ProgramRun;

// Runs tests/style/reference/<script> with the package directory and the arguments.
ReferenceRun runReferenceScript(const QString& script, const QStringList& arguments);

// "ff4caf50"
QString argbHex(QRgb color);

// The largest difference of any channel, alpha included.
int largestChannelDifference(QRgb a, QRgb b);
