/*
 * Keeps a tile's click listeners in a map by id; each subscription holds a weak pointer back and
 * its id, and removes its entry when reset, moved over or destroyed. Ids only grow, so map order
 * is subscription order.
 */
#include "controls/core/list_tile_clicks.h"

#include <vector>

ListTileClicks::Subscription::~Subscription() {
    reset();
}

ListTileClicks::Subscription::Subscription(Subscription&& other) noexcept
    : clicks_(std::move(other.clicks_)), id_(other.id_) {
    // The moved-from subscription forgets the notifier, so its destructor removes nothing.
    other.clicks_.reset();
}

ListTileClicks::Subscription& ListTileClicks::Subscription::operator=(
    Subscription&& other) noexcept {
    if (this != &other) {
        // This subscription's own listener is dropped before it takes over the other's.
        reset();
        clicks_ = std::move(other.clicks_);
        id_ = other.id_;
        other.clicks_.reset();
    }
    return *this;
}

void ListTileClicks::Subscription::reset() {
    // When the notifier is already gone there is nothing to erase.
    if (const std::shared_ptr<ListTileClicks> clicks = clicks_.lock()) {
        clicks->listeners_.erase(id_);
    }
    clicks_.reset();
}

ListTileClicks::Subscription ListTileClicks::subscribe(Listener listener) {
    const int id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    // weak_from_this is empty unless the object is owned by a shared_ptr, as make() ensures;
    // otherwise the subscription is expired from the start.
    return Subscription(weak_from_this(), id);
}

void ListTileClicks::fire() {
    // A flip writes the store and may rebuild toggles, which subscribe anew: call the
    // subscribers of the moment the click came, each only while it is still subscribed.
    const std::shared_ptr<ListTileClicks> keepAlive = shared_from_this();
    // The ids are copied first because a listener may erase or add entries while the loop runs.
    std::vector<int> ids;
    ids.reserve(listeners_.size());
    for (const auto& [id, listener] : listeners_) {
        ids.push_back(id);
    }
    for (const int id : ids) {
        const auto found = listeners_.find(id);
        if (found != listeners_.end()) {
            // The listener is copied so it stays alive even if calling it ends its own
            // subscription.
            const Listener listener = found->second;
            listener();
        }
    }
}
