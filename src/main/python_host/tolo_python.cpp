/*
 * Packs the program path, the bootstrap script and the environment into the argument map of a
 * runPython call. It sends the call on the desktop channel when one is registered, adding the
 * canonical path of the shell's executable; otherwise it uses the default channel, where
 * invokeChannelMethod throws if nothing is registered.
 */
#include "main/python_host/tolo_python.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "main/desktop/platform_providers.h"

namespace {

const QString kDesktopChannel = QStringLiteral("tolo_python_windows");
const QString kDefaultChannel = QStringLiteral("tolo_python");

}  // namespace

void ToloPython::runProgram(const QString& appPath, const EnvironmentVariables& environment,
                            const QString& script) {
    QVariantMap variables;
    // Duplicate names collapse, because QVariantMap::insert keeps the last value: a later pair
    // overrides an earlier one with the same name.
    for (const auto& [name, value] : environment) {
        variables.insert(name, value);
    }
    QVariantMap args{
        {QStringLiteral("appPath"), appPath},
        {QStringLiteral("script"), script},
        {QStringLiteral("modulePaths"), QVariant()},
        {QStringLiteral("environmentVariables"), variables},
        {QStringLiteral("sync"), QVariant()},
    };
    if (hasMethodChannel(kDesktopChannel)) {
        args.insert(QStringLiteral("exePath"),
                    QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        invokeChannelMethod(kDesktopChannel, QStringLiteral("runPython"), args);
        return;
    }
    invokeChannelMethod(kDefaultChannel, QStringLiteral("runPython"), args);
}
