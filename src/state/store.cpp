/*
 * Holds one session's state and runs each action through reduceInPlace in place. After a
 * successful reduction, the revision rises, the effects go to the handler and the changed ids join
 * the pending set. Subscribers then hear of it at once or from a single queued call on the event
 * loop. A failed reduction logs a warning, returns false and notifies no one.
 */
#include "state/store.h"

#include <QDebug>
#include <QObject>

#include <vector>

#include "state/reducers.h"

Store::Store(AppState initial)
    : state_(std::move(initial)), notifyContext_(std::make_unique<QObject>()) {}

Store::~Store() = default;

bool Store::dispatch(const AppAction& action, Notify when) {
    Effects effects;
    // Cleared first so that it holds only this dispatch's ids. It is cleared again on failure in
    // case the reducer reported ids before throwing.
    lastChange_.clear();
    try {
        reduceInPlace(state_, action, effects, &lastChange_);
    } catch (const std::exception& error) {
        qWarning().noquote() << "Action failed, state unchanged:" << error.what();
        lastChange_.clear();
        return false;
    }
    ++revision_;
    if (effectHandler_) {
        for (const Effect& effect : effects) {
            // With no handler set, the effects are dropped.
            effectHandler_(effect);
        }
    }
    pending_.merge(lastChange_);
    unheard_ = true;
    if (when == Notify::now) {
        notifyPending();
    } else if (!notifyPosted_) {
        notifyPosted_ = true;
        QMetaObject::invokeMethod(
            notifyContext_.get(),
            [this] {
                notifyPosted_ = false;
                notifyPending();
            },
            Qt::QueuedConnection);
    }
    return true;
}

Store::SubscriptionId Store::subscribe(Listener listener) {
    // Both kinds of subscriber draw ids from one counter, so controlOf_ alone tells which map
    // holds an id.
    const SubscriptionId id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

Store::SubscriptionId Store::subscribeControl(const QString& controlId, Listener listener) {
    const SubscriptionId id = nextId_++;
    controlListeners_.emplace(id, std::move(listener));
    controlOf_.insert(id, controlId);
    byControl_.insert(controlId, id);
    return id;
}

void Store::unsubscribe(SubscriptionId id) {
    listeners_.erase(id);
    controlListeners_.erase(id);
    const auto control = controlOf_.constFind(id);
    if (control != controlOf_.constEnd()) {
        // An unknown id changes nothing.
        byControl_.remove(*control, id);
        controlOf_.erase(control);
    }
}

void Store::notifyPending() {
    // A dispatch that notifies at once also carries the changes still waiting.
    if (!unheard_) {
        return;
    }
    unheard_ = false;
    const ChangedControls change = std::move(pending_);
    pending_.clear();
    notify(change);
}

void Store::notify(const ChangedControls& change) {
    // Who to wake is decided first; a listener may subscribe or unsubscribe others meanwhile.
    std::vector<SubscriptionId> due;
    due.reserve(listeners_.size());
    for (const auto& [id, listener] : listeners_) {
        due.push_back(id);
    }
    if (change.all) {
        for (const auto& [id, listener] : controlListeners_) {
            due.push_back(id);
        }
    } else {
        QSet<SubscriptionId> woken;
        const auto wake = [&](const QString& controlId) {
            for (auto it = byControl_.constFind(controlId);
                 it != byControl_.constEnd() && it.key() == controlId; ++it) {
                woken.insert(*it);
            }
        };
        for (const QString& changedId : change.ids) {
            // Example: changing "b" whose parent is "a" wakes the subscribers of "b" and "a". A
            // removed id has no record, so only its own subscribers wake. The set wakes each
            // subscriber once.
            wake(changedId);
            const auto record = state_.controls.constFind(changedId);
            if (record != state_.controls.constEnd()) {
                wake(record->pid());
            }
        }
        due.insert(due.end(), woken.cbegin(), woken.cend());
    }
    for (SubscriptionId id : due) {
        auto* listeners = controlOf_.contains(id) ? &controlListeners_ : &listeners_;
        // The listener is looked up again at call time, so one unsubscribed by an earlier listener
        // is skipped.
        const auto it = listeners->find(id);
        if (it != listeners->end()) {
            Listener listener = it->second;  // it may unsubscribe itself
            listener();
        }
    }
}
