#pragma once

#include <QString>
#include <QVariantMap>

#include <vector>
#include <utility>

using EnvironmentVariables = std::vector<std::pair<QString, QString>>;

// The facade of the Python runner: one call that hands the program, its environment and the
// bootstrap script to the registered platform implementation, which starts the interpreter
// without blocking. The desktop implementation answers on "tolo_python_windows"; without one,
// the default channel "tolo_python" is used.
class ToloPython {
public:
    static void runProgram(const QString& appPath, const EnvironmentVariables& environment,
                           const QString& script);
};
