/*
 * Reads and writes the packager's bundle settings in an INI file inside the assets folder beside
 * the executable. Reading starts from BundleConfig's defaults and replaces only the values present
 * in the file. The two screen switches stay as text and are read as Booleans by parseBuildSwitch
 * on demand.
 */
#include "main/bundle_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {

const QString kConfigFile = QStringLiteral("bundle.ini");
const QString kPackageName = QStringLiteral("packageName");
const QString kBootScreen = QStringLiteral("showAppBootScreen");
const QString kStartupScreen = QStringLiteral("showAppStartupScreen");

}  // namespace

// Only a case-insensitive "true" counts: "True" gives true, while "yes" or "1" give false.
bool parseBuildSwitch(const QString& text) { return text.toLower() == u"true"; }

bool BundleConfig::bootScreen() const { return parseBuildSwitch(showAppBootScreen); }

bool BundleConfig::startupScreen() const { return parseBuildSwitch(showAppStartupScreen); }

QString packagedAssetsDirectory() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("assets"));
}

BundleConfig readBundleConfig(const QString& assetsDirectory) {
    BundleConfig config;
    const QString path = QDir(assetsDirectory).filePath(kConfigFile);
    if (!QFile::exists(path)) {
        return config;
    }
    QSettings settings(path, QSettings::IniFormat);
    // A blank or whitespace-only name keeps the default package name.
    const QString name = settings.value(kPackageName).toString().trimmed();
    if (!name.isEmpty()) {
        config.packageName = name;
    }
    config.showAppBootScreen = settings.value(kBootScreen, config.showAppBootScreen).toString();
    config.showAppStartupScreen =
        settings.value(kStartupScreen, config.showAppStartupScreen).toString();
    return config;
}

void writeBundleConfig(const QString& assetsDirectory, const BundleConfig& config) {
    QSettings settings(QDir(assetsDirectory).filePath(kConfigFile), QSettings::IniFormat);
    settings.setValue(kPackageName, config.packageName);
    settings.setValue(kBootScreen, config.showAppBootScreen);
    settings.setValue(kStartupScreen, config.showAppStartupScreen);
    // sync writes the settings to the file now rather than when settings is destroyed.
    settings.sync();
}
