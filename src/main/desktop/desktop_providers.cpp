/*
 * Fills the shared platformProviders registry with desktop implementations built from the bundle
 * settings. Each registration runs inside registerProvider, so one that throws is logged and the
 * others still run. The package name feeds both the package information provider and the Qt
 * application name that the XDG paths are built from.
 */
#include "main/desktop/desktop_providers.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "base/debug_print.h"
#include "main/desktop/embedded_python_runner.h"
#include "main/desktop/platform_providers.h"

namespace {

class BundlePackageInfo final : public PackageInfoProvider {
public:
    // Holds the package name fixed at construction.
    explicit BundlePackageInfo(QString name) : name_(std::move(name)) {}
    QString packageName() const override { return name_; }

private:
    QString name_;
};

// The XDG directories of this application: the application name is the package name, so two
// packaged apps never share an unpacked folder.
class XdgAppDirectories final : public AppDirectoriesProvider {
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
    // Asks Qt on every call, so the answer follows the application name set during registration;
    // an empty answer throws instead of yielding a relative path.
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
void registerProvider(const char* name, Register&& doRegister) {
    try {
        // Only std::exception is caught; the failure is printed with the service name and start-up
        // continues.
        doRegister();
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Could not register %1: %2")
                       .arg(QLatin1String(name), QString::fromUtf8(error.what())));
    }
}

}  // namespace

void registerDesktopPlatformProviders(const BundleConfig& bundle) {
    registerProvider("package information", [&] {
        platformProviders().packageInfo = std::make_shared<BundlePackageInfo>(bundle.packageName);
    });
    registerProvider("application directories", [&] {
        // With an empty organisation name, the application's data and cache paths end in a single
        // folder named after the package.
        QCoreApplication::setOrganizationName(QString());
        QCoreApplication::setApplicationName(bundle.packageName);
        platformProviders().appDirectories = std::make_shared<XdgAppDirectories>();
    });
    registerProvider("Python runner", [] { registerEmbeddedPythonRunner(); });
}
