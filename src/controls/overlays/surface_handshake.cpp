/*
 * Carries out the "open" round trip. read compares the state flag with the attribute. open sets
 * the flag at once and schedules the push for after the build. Every way the route can end leads
 * to closed, which clears the flag and reports. The scheduled push is tied to guard_, and the
 * pushed route's handle, together with the stack that holds it, tells later calls whether the
 * surface still shows.
 */
#include "controls/overlays/surface_handshake.h"

#include "base/debug_print.h"
#include "base/vanu_control_backend.h"

namespace {

const QString kOpen = QStringLiteral("open");

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

void logOpenStates(bool was, bool now) {
    debugPrint(QStringLiteral("Current open state: ") + boolText(was));
    debugPrint(QStringLiteral("New open state: ") + boolText(now));
}

SurfaceHandshake::SurfaceHandshake(QString dismissedLog, LogForm form)
    : dismissedLog_(std::move(dismissedLog)), logForm_(form) {}

SurfaceHandshake::~SurfaceHandshake() {
    if (stack_ && handle_ != 0) {
        stack_->remove(handle_);
    }
}

SurfaceHandshake::Change SurfaceHandshake::read(const ControlBuild& build) {
    record_ = build.control();
    backend_ = &build.env.backend;
    // A set flag with "open" false gives close; a clear flag with "open" true gives open; matching
    // values give neither.
    const bool was = record_->stateValue(kOpen).toBool();
    const bool now = record_->attrBool(kOpen, false).value_or(false);
    logOpenStates(was, now);
    return {now && !was, !now && was};
}

void SurfaceHandshake::open(QQuickItem* anchor, ItemNode surface, OverlayRoute route) {
    setFlag(true);
    // However the route ends, closed runs.
    route.onCompleted = [this] { closed(); };
    OverlayStack::runAfterBuild(
        &guard_, [this, anchor = QPointer<QQuickItem>(anchor), surface, route]() mutable {
            OverlayStack* stack = anchor ? OverlayStack::around(anchor) : nullptr;
            if (stack == nullptr) {
                debugPrint(QStringLiteral("No page to show the surface in"));
                return;
            }
            // If the surface is still showing from an earlier open, nothing more is pushed.
            if (stack_ && handle_ != 0 && stack_->contains(handle_)) {
                return;
            }
            // One surface at a time: the one shown closes (and reports) first.
            stack->pop();
            stack_ = stack;
            handle_ = stack->push(surface, std::move(route));
        });
}

void SurfaceHandshake::close() {
    if (stack_ && handle_ != 0 && stack_->contains(handle_)) {
        stack_->close(handle_);
    } else if (record_ && record_->stateValue(kOpen).toBool()) {
        // Never shown (no page), or already gone: the flag still asks for a report.
        closed();
    }
}

bool SurfaceHandshake::isShown() const {
    return stack_ && handle_ != 0 && stack_->contains(handle_);
}

void SurfaceHandshake::closed() {
    const bool wasSet = record_ && record_->stateValue(kOpen).toBool();
    // The element printed is this handshake's address in hex.
    debugPrint(logForm_ == LogForm::flagOnly
                   ? dismissedLog_ + boolText(wasSet)
                   : dismissedLog_ + QString::number(reinterpret_cast<quintptr>(this), 16) +
                         QStringLiteral(", ") + boolText(wasSet) + QStringLiteral(")"));
    // Cleared before the report, so a second close finds the flag clear.
    setFlag(false);
    if (onClosed_) {
        onClosed_(wasSet);
        return;
    }
    // A report goes out only when the flag was set.
    if (wasSet && backend_ != nullptr) {
        const QString id = record_->id();
        backend_->updateControlState(id, {{kOpen, QStringLiteral("false")}}, true, true);
        backend_->triggerControlEvent(id, QStringLiteral("dismiss"));
    }
}

void SurfaceHandshake::setFlag(bool opened) const {
    if (!record_) {
        return;
    }
    if (opened) {
        record_->setStateValue(kOpen, true);
    } else {
        record_->removeStateValue(kOpen);
    }
}
