/*
 * Turns a "dismissible" control into a DismissibleItem and relays the item's swipe callbacks to
 * the backend as control events. Each build stores the backend, id and control, then fills the
 * content, background and secondary background slots. It reads the settings and installs a
 * callback only for each event flag the control sets. A confirmation runs through confirmation_:
 * the swipe callback stores a state flag, starts the wait, subscribes and sends "confirm_dismiss".
 * The "confirm_dismiss" method handler then unsubscribes and completes the wait, which clears the
 * flag and hands the answer to the item.
 */
#include "controls/gestures/dismissible_control.h"

#include "base/debug_print.h"
#include "base/json_writer.h"
#include "base/vanu_control_backend.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/gestures/dismissible_item.h"

namespace {

// The method and the event of the confirmation, and the state key of a pending one.
const QString kConfirmDismiss = QStringLiteral("confirm_dismiss");

// Payload of the "update" event: an object with direction, progress, reached and previous_reached.
QString updateData(const DismissProgress& update) {
    JsonWriter json;
    json.startObject();
    json.key("direction");
    json.text(swipeDirectionName(update.direction));
    json.key("progress");
    json.real(update.progress);
    json.key("reached");
    json.boolean(update.reached);
    json.key("previous_reached");
    json.boolean(update.previousReached);
    json.endObject();
    return json.toString();
}

// A missing attribute, or one with no boolean value, reads as false, so that event is not wired.
bool flag(const Control& control, const char* attribute) {
    return control.attrBool(QLatin1String(attribute), false).value_or(false);
}

}  // namespace

DismissibleControl::DismissibleControl() : item_(std::make_unique<DismissibleItem>()) {}

// The handler captures this, so it is dropped if it is still registered.
DismissibleControl::~DismissibleControl() {
    if (subscribed_ && backend_ != nullptr) {
        backend_->unsubscribeMethods(id_);
    }
}

ItemNode DismissibleControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    // A rebuild under another id first drops the handler registered under the old one.
    if (subscribed_ && id_ != build.id()) {
        backend_->unsubscribeMethods(id_);
        subscribed_ = false;
    }
    backend_ = &build.env.backend;
    id_ = build.id();
    // The confirmation callbacks write and clear the pending state flag on this copy of the
    // control.
    record_ = control;
    const std::optional<Control> content = build.namedChild(QStringLiteral("content"));
    const ControlInputs inputs = build.childInputs();
    // The slot is emptied so earlier content is removed, and the error item is returned in place
    // of the dismissible.
    if (!content) {
        content_.updateSingle(build.env, item_->contentBox(), std::nullopt, inputs);
        return showError(error_,
                         QStringLiteral("Dismissible.content must be provided and visible"));
    }
    error_.reset();
    content_.updateSingle(build.env, item_->contentBox(), content, inputs);
    background_.updateSingle(build.env, item_->backgroundBox(),
                             build.namedChild(QStringLiteral("background")), inputs);
    const std::optional<Control> secondary =
        build.namedChild(QStringLiteral("secondaryBackground"));
    secondaryBackground_.updateSingle(build.env, item_->secondaryBackgroundBox(), secondary,
                                      inputs);
    // The item shows the secondary background for end-to-start and upward swipes only when one
    // exists.
    item_->setHasSecondaryBackground(secondary.has_value());

    DismissSettings settings = readDismissSettings(control);
    // Horizontal directions follow text direction: in right-to-left, a rightward drag is
    // endToStart.
    settings.rightToLeft = build.direction() == TextDirection::RightToLeft;
    DismissCallbacks callbacks;
    if (flag(control, "onUpdate")) {
        callbacks.onUpdate = [this](const DismissProgress& update) {
            send("update", updateData(update));
        };
    }
    // Without this flag onSwipedAway stays empty, and the item dismisses at once with no question.
    if (flag(control, "onConfirmDismiss")) {
        callbacks.onSwipedAway = [this](DismissDirection direction,
                                        std::function<void(bool)> decide) {
            debugPrint(QStringLiteral("Dismissible.confirmDismiss(") + id_ + QStringLiteral(")"));
            // The pending question outlives rebuilds in the control's state; the answer comes
            // through the method handler.
            record_->setStateValue(kConfirmDismiss, true);
            confirmation_.start([this, decide = std::move(decide)](bool dismiss) {
                if (record_) {
                    record_->removeStateValue(kConfirmDismiss);
                }
                decide(dismiss);
            });
            // An answer unsubscribes the handler, so a later question registers it again before
            // sending.
            subscribe();
            send("confirm_dismiss", swipeDirectionName(direction));
        };
    }
    if (flag(control, "onResize")) {
        callbacks.onResize = [this] { send("resize"); };
    }
    if (flag(control, "onDismiss")) {
        callbacks.onDismissed = [this](DismissDirection direction) {
            send("dismiss", swipeDirectionName(direction));
        };
    }
    item_->setSettings(settings, std::move(callbacks));
    // Each build registers the method handler under the current id.
    subscribe();
    return wrappers_.constrained(build, ItemNode::of(item_.get()));
}

void DismissibleControl::subscribe() {
    subscribed_ = true;
    backend_->subscribeMethods(
        id_, [this](const QString& method, const QMap<QString, QString>& args,
                    std::function<void(MethodOutcome)> reply) {
            debugPrint(QStringLiteral("Dismissible.onMethod(") + id_ + QStringLiteral(")"));
            // An absent or unreadable "dismiss" value reaches complete as no value. Methods with
            // other names are only acknowledged.
            if (method == kConfirmDismiss) {
                const std::optional<bool> dismiss =
                    answerFromText(args.value(QStringLiteral("dismiss")));
                // Unsubscribing drops this handler: nothing of it is used afterwards. The next
                // build subscribes again.
                DismissibleControl* self = this;
                self->backend_->unsubscribeMethods(self->id_);
                self->subscribed_ = false;
                self->confirmation_.complete(dismiss);
            }
            // Every method call gets an empty reply, whatever its name.
            reply(MethodOutcome{});
        });
}

// Before the first build there is no backend, and events are dropped.
void DismissibleControl::send(const char* event, const QString& data) {
    if (backend_ != nullptr) {
        backend_->triggerControlEvent(id_, QLatin1String(event), data);
    }
}
