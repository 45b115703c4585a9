#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <vector>

// The page's current route ("/" for the start): set by the platform or by the page's "route"
// attribute, and reported to the store by the page on every change.
class RouteState {
public:
    using Listener = std::function<void(const QString& route)>;

    const QString& route() const { return route_; }
    // Stores a different route and tells the listeners; the same route does nothing.
    bool setRoute(const QString& route);
    void listen(Listener listener) { listeners_.push_back(std::move(listener)); }

private:
    QString route_;
    std::vector<Listener> listeners_;
};

// A route is plain text: the platform's route information is its URI, and back.
QString routeFromUri(const QUrl& uri);
QUrl uriFromRoute(const QString& route);
