#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "main/python_host/tolo_python.h"

// What start-up has found out once the app is prepared.
struct PreparedApp {
    bool developerMode = false;
    QString pageUrl;                  // the server address handed to VanuApp
    std::optional<QString> assetsDir;
    // Packaged mode only:
    QString appDirectory;
    QString consoleLogPath;
    EnvironmentVariables environment;
};

// Developer mode: [server address] [process-id file] [assets directory]. Writes the
// process-id file. Throws std::runtime_error when it cannot be written.
PreparedApp prepareDeveloperMode(const QStringList& positional);

// Packaged mode: unpacks the archive from `packagedAssets`, enters the app directory, creates
// the data directory and chooses the port. Throws std::runtime_error on any failure.
PreparedApp preparePackagedMode(const QString& packagedAssets);

// The lower-cased name of the platform the shell runs on: "linux", "windows", "macos".
QString platformName();
