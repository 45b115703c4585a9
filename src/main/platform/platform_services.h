#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

// The operating-system services start-up relies on. Each is registered once, before start-up
// runs; the desktop implementations live beside this file.

class PackageInfoService {
public:
    virtual ~PackageInfoService() = default;
    virtual QString packageName() const = 0;
};

class AppDirectoriesService {
public:
    virtual ~AppDirectoriesService() = default;
    virtual QString applicationSupportDirectory() const = 0;
    virtual QString applicationDocumentsDirectory() const = 0;
    virtual QString applicationCacheDirectory() const = 0;
};

// A named channel to native code: one method call with a map of arguments, answered with a
// value. The Python runner is reached this way.
using MethodCallHandler = std::function<QVariant(const QString& method, const QVariantMap& args)>;

struct PlatformServices {
    std::shared_ptr<PackageInfoService> packageInfo;
    std::shared_ptr<AppDirectoriesService> appDirectories;
};

PlatformServices& platformServices();

void registerMethodChannel(const QString& channel, MethodCallHandler handler);
bool hasMethodChannel(const QString& channel);
// Fails with std::runtime_error when nothing listens on the channel.
QVariant invokeChannelMethod(const QString& channel, const QString& method, const QVariantMap& args);
