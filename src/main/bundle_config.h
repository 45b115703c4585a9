#pragma once

#include <QString>

// Values the packager writes into the bundle ("assets/bundle.ini" beside the shell). The two
// screen switches are stored as the texts the packager wrote, "False" unless asked otherwise.
struct BundleConfig {
    QString packageName = QStringLiteral("vanu");
    QString showAppBootScreen = QStringLiteral("False");
    QString showAppStartupScreen = QStringLiteral("False");

    bool bootScreen() const;
    bool startupScreen() const;
};

// A switch text is lower-cased and read as a Boolean; a text that does not parse is false.
bool parseBuildSwitch(const QString& text);

// The folder "assets" beside the shell's own executable.
QString packagedAssetsDirectory();

// A missing file gives the defaults.
BundleConfig readBundleConfig(const QString& assetsDirectory);
void writeBundleConfig(const QString& assetsDirectory, const BundleConfig& config);
