#pragma once

#include <QtGlobal>

#include <functional>

// Timers and the clock behind one interface, so tests can drive time by hand.
class Scheduler {
public:
    using Token = quint64;
    virtual ~Scheduler() = default;
    // Runs `task` once after `delayMs` on the event loop.
    virtual Token schedule(int delayMs, std::function<void()> task) = 0;
    virtual void cancel(Token token) = 0;
    // Milliseconds since the epoch.
    virtual qint64 nowMs() const = 0;
};

// Real timers on the Qt event loop.
class QtScheduler final : public Scheduler {
public:
    ~QtScheduler() override;
    Token schedule(int delayMs, std::function<void()> task) override;
    void cancel(Token token) override;
    qint64 nowMs() const override;

private:
    struct Timers;
    Timers* timers();
    Timers* timers_ = nullptr;
};
