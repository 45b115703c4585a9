/*
 * Holds the current route and notifies listeners only when the route actually changes, logging
 * each change.
 */
#include "controls/navigation/route_state.h"

#include "base/debug_print.h"

bool RouteState::setRoute(const QString& route) {
    if (route == route_) {
        return false;
    }
    route_ = route;
    debugPrint(QStringLiteral("Route changed to: %1").arg(route));
    // A listener may add listeners: walk a copy.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) {
        listener(route_);
    }
    return true;
}

QString routeFromUri(const QUrl& uri) {
    // Converting "/" to a URI and back gives "/" again.
    return uri.toString();
}

QUrl uriFromRoute(const QString& route) {
    return QUrl(route);
}
