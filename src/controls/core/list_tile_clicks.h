#pragma once

#include <functional>
#include <map>
#include <memory>

// The clicks of a list tile that toggles the inputs inside it ("toggleInputs"). The tile owns
// one and hands it down its subtree in `ControlInputs::tileClicks`; each checkbox, radio and
// switch below subscribes while it builds, and flips itself once per click, even when it is
// disabled itself (the tile decides who may click).
//
// A subscription is replaced on every build, so however often a toggle rebuilds, it hears each
// click once. A toggle that goes ends its subscription with it.
class ListTileClicks : public std::enable_shared_from_this<ListTileClicks> {
public:
    using Listener = std::function<void()>;

    // Ends its listening when destroyed; outliving the notifier is harmless.
    class Subscription {
    public:
        Subscription() = default;
        ~Subscription();
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

        explicit operator bool() const { return !clicks_.expired(); }

    private:
        friend class ListTileClicks;
        Subscription(std::weak_ptr<ListTileClicks> clicks, int id)
            : clicks_(std::move(clicks)), id_(id) {}
        void reset();

        std::weak_ptr<ListTileClicks> clicks_;
        int id_ = 0;
    };

    static std::shared_ptr<ListTileClicks> make() { return std::make_shared<ListTileClicks>(); }

    [[nodiscard]] Subscription subscribe(Listener listener);
    // One click of the tile: every subscriber hears it once, in the order they subscribed.
    // Subscribers that come or go while it runs neither hear it nor miss it.
    void fire();
    size_t subscriberCount() const { return listeners_.size(); }

private:
    std::map<int, Listener> listeners_;
    int nextId_ = 1;
};
