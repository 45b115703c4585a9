/*
 * Builds the desktop services and installs them into the shared PlatformServices: package
 * information from the bundle, writable directories named after the package, and the embedded
 * Python runner. Each registration runs in its own try block, so when one service fails, the
 * failure is logged and the others are still registered.
 */
#include "main/platform/desktop_services.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "main/platform/embedded_python_runner.h"
#include "main/platform/platform_services.h"
#include "utils/debug_print.h"

namespace {

class BundlePackageInfo final : public PackageInfoService {
public:
    explicit BundlePackageInfo(QString name) : name_(std::move(name)) {}
    QString packageName() const override { return name_; }

private:
    QString name_;
};

// The XDG directories of this application: the application name is the package name, so two
// packaged apps never share an unpacked folder.
class XdgAppDirectories final : public AppDirectoriesService {
public:
    QString applicationSupportDirectory() const override {
        return writable(QStandardPaths::AppLocalDataLocation);
    }
    QString applicationDocumentsDirectory() const override {
        return writable(QStandardPaths::DocumentsLocation);
    }
    QString applicationCacheDirectory() const override {
        return writable(QStandardPaths::CacheLocation);
    }

private:
    // writableLocation returns an empty string when the system has no such location. Throwing
    // makes whoever later asks for the directory fail, instead of working in an empty path.
    static QString writable(QStandardPaths::StandardLocation location) {
        const QString path = QStandardPaths::writableLocation(location);
        if (path.isEmpty()) {
            throw std::runtime_error("The operating system has no directory for " +
                                     QStandardPaths::displayName(location).toStdString());
        }
        return path;
    }
};

template <typename Register>
void registerService(const char* name, Register&& doRegister) {
    try {
        doRegister();
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Could not register %1: %2")
                       .arg(QLatin1String(name), QString::fromUtf8(error.what())));
    }
}

}  // namespace

void registerDesktopPlatformServices(const BundleConfig& bundle) {
    registerService("package information", [&] {
        platformServices().packageInfo = std::make_shared<BundlePackageInfo>(bundle.packageName);
    });
    registerService("application directories", [&] {
        // The organization name is cleared and the application name is set to the package name
        // before any directory is requested, because QStandardPaths builds the
        // application-specific paths from these two names.
        QCoreApplication::setOrganizationName(QString());
        QCoreApplication::setApplicationName(bundle.packageName);
        platformServices().appDirectories = std::make_shared<XdgAppDirectories>();
    });
    registerService("Python runner", [] { registerEmbeddedPythonRunner(); });
}
