#pragma once

#include <functional>
#include <optional>

#include "animation/animation_clock.h"
#include "animation/value_lerp.h"
#include "style/animation.h"

// Runs one implicit animation at a time: on every frame it hands the curved progress (0 at the
// start, exactly 1 at the end) to the current run, and reports the end of a run that completes.
//
// A new run replaces a running one without reporting its end, so retargeting reports one end.
// Without details, or with a zero duration, nothing runs: the caller jumps and no end is
// reported.
class ImplicitAnimator {
public:
    // Null: the shared frame clock.
    explicit ImplicitAnimator(AnimationClock* clock = nullptr);
    ~ImplicitAnimator();
    ImplicitAnimator(const ImplicitAnimator&) = delete;
    ImplicitAnimator& operator=(const ImplicitAnimator&) = delete;

    void setDetails(std::optional<ImplicitAnimationDetails> details);
    const std::optional<ImplicitAnimationDetails>& details() const { return details_; }
    bool animates() const;

    // Called after the last frame of a completed run (the "animation_end" of the callers).
    void setOnEnd(std::function<void()> onEnd);

    // Starts a run with the current details; false (and nothing runs) when they do not animate.
    bool run(std::function<void(double progress)> onProgress);
    void stop();
    bool isRunning() const { return token_.has_value(); }

private:
    void frame();

    AnimationClock* clock_;
    std::optional<ImplicitAnimationDetails> details_;
    std::function<void()> onEnd_;
    std::function<void(double)> onProgress_;
    ImplicitAnimationDetails running_;  // the details the current run started with
    qint64 startMs_ = 0;
    std::optional<AnimationClock::Token> token_;
};

// A value that moves to each new target with an implicit animation, handing every
// intermediate value to `setter`. A new target mid-way starts from the value reached so far.
// `lerp` mixes two values (lerpValue when empty; pass another for composite values).
template <typename T>
class AnimatedValue {
public:
    using Setter = std::function<void(const T&)>;
    using Lerp = std::function<T(const T&, const T&, double)>;

    AnimatedValue(T initial, Setter setter, Lerp lerp = {}, AnimationClock* clock = nullptr)
        : value_(initial),
          from_(initial),
          target_(std::move(initial)),
          setter_(std::move(setter)),
          lerp_(lerp ? std::move(lerp) : defaultLerp()),
          animator_(clock) {}

    ImplicitAnimator& animator() { return animator_; }
    const T& value() const { return value_; }
    const T& target() const { return target_; }

    // An equal target changes nothing, and does not restart a run heading for it.
    void setTarget(T target) {
        if (target == target_) {
            return;
        }
        target_ = std::move(target);
        from_ = value_;
        const bool animating = animator_.run([this](double progress) {
            value_ = progress >= 1.0 ? target_ : lerp_(from_, target_, progress);
            setter_(value_);
        });
        if (!animating) {
            value_ = target_;
            setter_(value_);
        }
    }

    // Takes `value` at once, stopping a run.
    void jumpTo(T value) {
        animator_.stop();
        value_ = value;
        from_ = value;
        target_ = std::move(value);
        setter_(value_);
    }

private:
    static Lerp defaultLerp() {
        // Types without a lerpValue of their own must be given a lerp.
        if constexpr (requires(const T& a, const T& b) { lerpValue(a, b, 0.0); }) {
            return [](const T& a, const T& b, double t) { return lerpValue(a, b, t); };
        } else {
            return {};
        }
    }

    T value_;
    T from_;
    T target_;
    Setter setter_;
    Lerp lerp_;
    ImplicitAnimator animator_;
};
