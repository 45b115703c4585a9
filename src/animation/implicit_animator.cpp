/*
 * Runs one implicit animation at a time on an animation clock. run subscribes a frame callback,
 * and each frame turns elapsed milliseconds into curved progress for the run's callback. The frame
 * that reaches the duration unsubscribes, then delivers 1.0, then the end callback.
 */
#include "animation/implicit_animator.h"

ImplicitAnimator::ImplicitAnimator(AnimationClock* clock) : clock_(clock ? clock : &frameClock()) {}

ImplicitAnimator::~ImplicitAnimator() {
    stop();
}

void ImplicitAnimator::setDetails(std::optional<ImplicitAnimationDetails> details) {
    details_ = std::move(details);
}

bool ImplicitAnimator::animates() const {
    return details_ && details_->duration.count() > 0;
}

void ImplicitAnimator::setOnEnd(std::function<void()> onEnd) {
    onEnd_ = std::move(onEnd);
}

bool ImplicitAnimator::run(std::function<void(double)> onProgress) {
    stop();
    if (!animates()) {
        return false;
    }
    // The details are copied, so a setDetails during a run changes neither its duration nor its
    // curve.
    running_ = *details_;
    onProgress_ = std::move(onProgress);
    startMs_ = clock_->nowMs();
    token_ = clock_->subscribe([this] { frame(); });
    return true;
}

void ImplicitAnimator::stop() {
    if (token_) {
        clock_->unsubscribe(*token_);
        token_.reset();
    }
}

void ImplicitAnimator::frame() {
    const double duration = double(running_.duration.count());
    const double elapsed = double(clock_->nowMs() - startMs_);
    if (elapsed < duration) {
        onProgress_(running_.curve.valueForProgress(elapsed / duration));
        return;
    }
    // Unsubscribing before last(1.0) lets that call start a new run whose subscription survives;
    // isRunning then tells a retarget apart from a real end.
    stop();
    // The last frame may start another run (a setter retargeting); then this one did not end.
    const auto last = onProgress_;
    last(1.0);
    if (!isRunning() && onEnd_) {
        const auto onEnd = onEnd_;
        onEnd();
    }
}
