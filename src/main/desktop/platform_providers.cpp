/*
 * Keeps a process-wide table from channel name to handler and one shared PlatformProviders
 * instance, both created on first use as function-local statics. invokeChannelMethod looks the
 * channel up and passes the method name and arguments to its handler.
 */
#include "main/desktop/platform_providers.h"

#include <QHash>
#include <stdexcept>

namespace {

QHash<QString, MethodCallHandler>& channels() {
    static QHash<QString, MethodCallHandler> registry;
    return registry;
}

}  // namespace

PlatformProviders& platformProviders() {
    static PlatformProviders providers;
    return providers;
}

void registerMethodChannel(const QString& channel, MethodCallHandler handler) {
    // insert replaces a handler already registered under the same name, so the last registration
    // wins.
    channels().insert(channel, std::move(handler));
}

bool hasMethodChannel(const QString& channel) {
    return channels().contains(channel);
}

QVariant invokeChannelMethod(const QString& channel, const QString& method,
                             const QVariantMap& args) {
    const auto it = channels().constFind(channel);
    if (it == channels().constEnd()) {
        throw std::runtime_error("No implementation found for method " + method.toStdString() +
                                 " on channel " + channel.toStdString());
    }
    return (*it)(method, args);
}
