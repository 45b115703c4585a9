#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>

// The operating-system providers start-up relies on. Each is registered once, before start-up
// runs; the desktop implementations live beside this file.

class PackageInfoProvider {
public:
    virtual ~PackageInfoProvider() = default;
    virtual QString packageName() const = 0;
};

class AppDirectoriesProvider {
public:
    virtual ~AppDirectoriesProvider() = default;
    virtual QString applicationSupportDirectory() const = 0;
    virtual QString applicationDocumentsDirectory() const = 0;
    virtual QString applicationCacheDirectory() const = 0;
};

// A named channel to native code: one method call with a map of arguments, answered with a
// value. The Python runner is reached this way.
using MethodCallHandler = std::function<QVariant(const QString& method, const QVariantMap& args)>;

struct PlatformProviders {
    std::shared_ptr<PackageInfoProvider> packageInfo;
    std::shared_ptr<AppDirectoriesProvider> appDirectories;
};

PlatformProviders& platformProviders();

void registerMethodChannel(const QString& channel, MethodCallHandler handler);
bool hasMethodChannel(const QString& channel);
// Fails with std::runtime_error when nothing listens on the channel.
QVariant invokeChannelMethod(const QString& channel, const QString& method,
                             const QVariantMap& args);
