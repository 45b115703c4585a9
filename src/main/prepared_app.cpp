/*
 * Prepares the app for one of the two start modes. Developer mode only reads the positional
 * arguments and may write the process-id file. Packaged mode needs the application-directories and
 * package-information providers. It unpacks the app archive under the support directory, makes
 * that directory current, creates the data and cache directories, and collects the environment and
 * a fresh local port for the Python program.
 */
#include "main/prepared_app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <stdexcept>

#include "base/debug_print.h"
#include "main/archive_extractor.h"
#include "main/desktop/platform_providers.h"
#include "main/unused_port.h"

namespace {

const QString kAppArchive = QStringLiteral("app/app.zip");

// Turns a provider that was never registered, or that failed to register, into an exception that
// names it, instead of dereferencing a null pointer.
template <typename Service>
Service& required(const std::shared_ptr<Service>& service, const char* name) {
    if (!service) {
        throw std::runtime_error(std::string("No ") + name + " service is registered");
    }
    return *service;
}

void writeProcessIdFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QByteArray::number(QCoreApplication::applicationPid())) < 0) {
        throw std::runtime_error("Cannot write the process-id file " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    }
}

}  // namespace

QString platformName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#else
    // On other systems the kernel type is used, for example "linux" on Linux.
    return QSysInfo::kernelType().toLower();
#endif
}

PreparedApp prepareDeveloperMode(const QStringList& positional) {
    debugPrint(QStringLiteral("Vanu app is running in Developer mode"));
    PreparedApp app;
    app.developerMode = true;
    // value(0) gives an empty string when no address was passed, so pageUrl may be empty.
    app.pageUrl = positional.value(0);
    if (positional.size() > 1) {
        const QString pidFile = positional.at(1);
        debugPrint(QStringLiteral("Args contain a path to PID file: %1").arg(pidFile));
        writeProcessIdFile(pidFile);
    }
    if (positional.size() > 2) {
        app.assetsDir = positional.at(2);
        debugPrint(QStringLiteral("Args contain a path assets directory: %1").arg(*app.assetsDir));
    }
    return app;
}

PreparedApp preparePackagedMode(const QString& packagedAssets) {
    PlatformProviders& providers = platformProviders();
    AppDirectoriesProvider& directories =
        required(providers.appDirectories, "application directories");

    PreparedApp app;
    // With the archive at "app/app.zip", QFileInfo(...).path() is "app", so the target is <support
    // directory>/vanu/app.
    const QString target = QDir(directories.applicationSupportDirectory())
                               .filePath(QStringLiteral("vanu/") + QFileInfo(kAppArchive).path());
    app.appDirectory = extractAssetOrFile(packagedAssets, kAppArchive, target);
    // The app directory becomes the working directory, so relative paths used by the program
    // resolve inside it.
    if (!QDir::setCurrent(app.appDirectory)) {
        throw std::runtime_error("Cannot enter " + app.appDirectory.toStdString());
    }
    app.assetsDir = QDir(app.appDirectory).filePath(QStringLiteral("assets"));

    const QString cacheDirectory = directories.applicationCacheDirectory();
    const QString documentsDirectory = directories.applicationDocumentsDirectory();
    const QString packageName =
        required(providers.packageInfo, "package information").packageName();

    const QString dataDirectory =
        QDir(documentsDirectory).filePath(QStringLiteral("vanu/") + packageName);
    if (!QDir().mkpath(dataDirectory)) {
        throw std::runtime_error("Cannot create the data directory " + dataDirectory.toStdString());
    }
    QDir().mkpath(cacheDirectory);
    app.consoleLogPath = QDir(cacheDirectory).filePath(QStringLiteral("console.log"));
    app.environment = {
        {QStringLiteral("VANU_APP_STORAGE_DATA"), dataDirectory},
        {QStringLiteral("VANU_APP_STORAGE_TEMP"), cacheDirectory},
        {QStringLiteral("VANU_APP_CONSOLE"), app.consoleLogPath},
        {QStringLiteral("VANU_PLATFORM"), platformName()},
    };

    const quint16 port = getUnusedPort();
    app.pageUrl = QStringLiteral("tcp://localhost:%1").arg(port);
    app.environment.emplace_back(QStringLiteral("VANU_SERVER_PORT"), QString::number(port));
    return app;
}
