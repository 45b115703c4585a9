#pragma once

#include <QtGlobal>
#include <functional>

// The time and frame ticks that implicit animations run on. The shared clock follows Qt's
// animation timer, which Qt Quick drives from the window's frames; tests use a manual one.
class AnimationClock {
public:
    using Token = quint64;
    virtual ~AnimationClock() = default;

    // Milliseconds on this clock's own time line.
    virtual qint64 nowMs() const = 0;
    // Calls `onFrame` on every frame until `unsubscribe`. A subscriber may unsubscribe (itself
    // or another) and subscribe from inside `onFrame`.
    virtual Token subscribe(std::function<void()> onFrame) = 0;
    virtual void unsubscribe(Token token) = 0;
};

// The process-wide clock on Qt's animation timer (GUI thread only).
AnimationClock& frameClock();
