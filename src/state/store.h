#pragma once

#include <QHash>
#include <QMultiHash>

#include <functional>
#include <memory>
#include <unordered_map>

#include "state/actions.h"
#include "state/app_state.h"
#include "state/control_tree.h"
#include "state/effects.h"

// The single store of one session. `dispatch` runs the reducer synchronously, replaces the
// state, hands the reducer's effects to the session and then notifies the subscribers.
//
// Subscribers of a control are indexed by its id, so a change of one control wakes only those
// that read it: the subscribers of the changed record and of its parent (whose children hold
// the record). A replaced tree wakes every control subscriber.
class QObject;

class Store {
public:
    using Listener = std::function<void()>;
    using EffectHandler = std::function<void(const Effect&)>;
    using SubscriptionId = quint64;

    // When the subscribers hear of a dispatch.
    enum class Notify {
        now,
        // From the event loop, after the code that dispatched has returned. A control that
        // writes its own value back from an event handler dispatches this way: a rebuild
        // replaces the handlers and items of the control, which must stay valid until the
        // handler and the item's event function have returned. The state changes at once.
        later,
    };

    explicit Store(AppState initial = AppState());
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const AppState& state() const { return state_; }
    // Counts the dispatches that applied: whoever waits for the state to settle compares it.
    quint64 revision() const { return revision_; }

    // Returns false, with the state unchanged, when the action cannot apply; the failure goes to
    // the warning output and the session goes on.
    bool dispatch(const AppAction& action, Notify notify = Notify::now);

    void setEffectHandler(EffectHandler handler) { effectHandler_ = std::move(handler); }

    // Called after every dispatch.
    SubscriptionId subscribe(Listener listener);
    // Called after a dispatch that changed `id`, one of its children, or the whole tree.
    SubscriptionId subscribeControl(const QString& id, Listener listener);
    void unsubscribe(SubscriptionId id);

    // The changes of the last dispatch.
    const ChangedControls& lastChange() const { return lastChange_; }

private:
    void notifyPending();
    void notify(const ChangedControls& change);

    AppState state_;
    EffectHandler effectHandler_;
    ChangedControls lastChange_;
    // Changes that the subscribers have not heard of yet (dispatched with Notify::later).
    ChangedControls pending_;
    // A dispatch applied whose subscribers have not been notified; a notification is posted.
    bool unheard_ = false;
    bool notifyPosted_ = false;
    // The context of the posted notification: it goes with the store.
    std::unique_ptr<QObject> notifyContext_;
    quint64 revision_ = 0;
    SubscriptionId nextId_ = 1;
    // Woken by every dispatch.
    std::unordered_map<SubscriptionId, Listener> listeners_;
    // Woken only through the index by control id.
    std::unordered_map<SubscriptionId, Listener> controlListeners_;
    QHash<SubscriptionId, QString> controlOf_;
    QMultiHash<QString, SubscriptionId> byControl_;
};
