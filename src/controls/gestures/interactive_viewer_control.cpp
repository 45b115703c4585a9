/*
 * Builds the interactive viewer control: it reads the control's attributes into ViewerSettings,
 * puts the first visible child into the viewer item's content box, and passes the item's
 * interaction events on to the backend. Server method calls reach onMethod through a subscription
 * made in build. That subscription is made again only when the backend or id changes, so the
 * destructor must remove the last one. The methods act on the item's transform: "zoom" and "pan"
 * build on the current transform, "reset" may animate, and "save_state"/"restore_state" keep one
 * transform in the control. Numbers that arrive as text are used only when they are finite.
 */
#include "controls/gestures/interactive_viewer_control.h"

#include <cmath>

#include "base/control_build_error.h"
#include "base/debug_print.h"
#include "base/vanu_control_backend.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/gestures/interactive_viewer_item.h"
#include "style/enumerations.h"
#include "style/numbers.h"

namespace {

// A missing, unreadable or non-finite value (NaN, infinity) gives the fallback, so the min/max
// arithmetic below never sees NaN.
double finiteOr(const Control& control, const char* attribute, double fallback) {
    const double value =
        control.attrDouble(QLatin1String(attribute), fallback).value_or(fallback);
    return std::isfinite(value) ? value : fallback;
}

ViewerSettings readViewerSettings(const ControlBuild& build) {
    const Control& control = build.control();
    ViewerSettings settings;
    settings.panEnabled = control.attrBool(QStringLiteral("panEnabled"), true).value_or(true);
    settings.scaleEnabled = control.attrBool(QStringLiteral("scaleEnabled"), true).value_or(true);
    settings.trackpadScrollCausesScale =
        control.attrBool(QStringLiteral("trackpadScrollCausesScale"), false).value_or(false);
    settings.constrained = control.attrBool(QStringLiteral("constrained"), true).value_or(true);
    // Kept at 1e-6 or above, so the scale stays positive; zoomAbout in the item divides by the
    // current scale.
    settings.minScale = std::max(1e-6, finiteOr(control, "minScale", 0.8));
    // A maxScale below minScale is raised to it; for example minScale 3 and maxScale 2 fix the
    // scale at 3.
    settings.maxScale = std::max(settings.minScale, finiteOr(control, "maxScale", 2.5));
    settings.frictionCoefficient =
        finiteOr(control, "interactionEndFrictionCoefficient", 0.0000135);
    const double scaleFactor = finiteOr(control, "scaleFactor", 200);
    // The item divides the wheel's pixel delta by scaleFactor, so zero or a negative value falls
    // back to 200.
    settings.scaleFactor = scaleFactor > 0 ? scaleFactor : 200;
    // Any clip behaviour other than none clips, and an absent one counts as hardEdge.
    settings.clip = parseClip(control.attrString(QStringLiteral("clipBehavior")), Clip::hardEdge)
                        .value_or(Clip::hardEdge) != Clip::none_;
    settings.alignment = parseAlignment(control, QStringLiteral("alignment"));
    settings.boundaryMargin =
        parseEdgeInsets(control, QStringLiteral("boundaryMargin")).value_or(EdgeInsets{});
    // Kept within 0..INT_MAX, so a negative interval becomes 0.
    settings.updateIntervalMs = int(std::clamp<std::int64_t>(
        control.attrInt(QStringLiteral("interactionUpdateInterval"), 200).value_or(200), 0,
        std::numeric_limits<int>::max()));
    // A disabled control still pans and zooms; this flag only stops the interaction events from
    // being sent.
    settings.reports = !build.disabled();
    return settings;
}

// A method's number argument; none when absent or not a finite number.
std::optional<double> numberArgument(const QMap<QString, QString>& args, const char* name) {
    const auto found = args.find(QLatin1String(name));
    if (found == args.end()) {
        return std::nullopt;
    }
    // Trimmed first, so " 1.5 " reads as 1.5.
    const std::optional<double> value = doubleFromText(found.value().trimmed());
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// The "duration" of a reset in milliseconds: 0 (at once) when absent, unreadable or negative.
int resetMilliseconds(const QMap<QString, QString>& args) {
    const auto found = args.find(QStringLiteral("duration"));
    if (found == args.end()) {
        return 0;
    }
    // durationFromString may throw ControlBuildError; a throw is logged and treated as an
    // immediate reset.
    try {
        const std::optional<Duration> duration = durationFromString(found.value());
        if (!duration) {
            return 0;
        }
        const qint64 ms = std::chrono::duration_cast<std::chrono::milliseconds>(*duration).count();
        // Limited to 0..3,600,000 ms, so a negative duration resets at once.
        return int(std::clamp<qint64>(ms, 0, 3'600'000));
    } catch (const ControlBuildError&) {
        debugPrint(QStringLiteral("InteractiveViewer reset: unreadable duration"));
        return 0;
    }
}

}  // namespace

InteractiveViewerControl::InteractiveViewerControl()
    : item_(std::make_unique<InteractiveViewerItem>()) {}

// The method handler made in build captures this, so it is unsubscribed before the control goes
// away.
InteractiveViewerControl::~InteractiveViewerControl() {
    if (backend_ != nullptr) {
        backend_->unsubscribeMethods(id_);
    }
}

ItemNode InteractiveViewerControl::build(const ControlBuild& build) {
    // Subscribes on the first build and again only when the id changes; the old id is unsubscribed
    // first, so only one handler is left subscribed.
    if (backend_ == nullptr || id_ != build.id()) {
        if (backend_ != nullptr) {
            backend_->unsubscribeMethods(id_);
        }
        backend_ = &build.env.backend;
        id_ = build.id();
        backend_->subscribeMethods(id_, [this](const QString& method,
                                               const QMap<QString, QString>& args,
                                               std::function<void(MethodOutcome)> reply) {
            onMethod(method, args);
            // Every method gets an empty outcome, including unknown names and calls whose
            // arguments were rejected.
            reply(MethodOutcome{});
        });
    }
    const std::vector<Control> children = build.visibleChildren();
    const std::optional<Control> content =
        children.empty() ? std::nullopt : std::optional<Control>(children.front());
    content_.updateSingle(build.env, item_->contentBox(), content, build.childInputs());
    const ViewerSettings settings = readViewerSettings(build);
    // The sink captures copies of the backend pointer and id, not this; any name other than start
    // or update is logged as onInteractionEnd.
    item_->setSettings(settings, [backend = backend_, id = id_](const QString& name,
                                                               const QString& data) {
        debugPrint(QStringLiteral("InteractiveViewer ") + id + ' ' +
                   (name == QLatin1String("interaction_start")    ? "onInteractionStart"
                    : name == QLatin1String("interaction_update") ? "onInteractionUpdate"
                                                                  : "onInteractionEnd"));
        backend->triggerControlEvent(id, name, data);
    });
    // With no visible child, the content slot is emptied and an error item is shown inside the
    // content box; once a child exists again, the error item is dropped.
    if (!content) {
        // Shown inside the viewer.
        content_.updateSingle(build.env, item_->contentBox(), std::nullopt, {});
        ItemNode error = showError(
            error_, QStringLiteral("InteractiveViewer.content must be provided and visible"));
        setItemChildren(item_->contentBox(), {error});
    } else {
        error_.reset();
    }
    return wrappers_.constrained(build, ItemNode::of(item_.get()));
}

void InteractiveViewerControl::onMethod(const QString& method,
                                        const QMap<QString, QString>& args) {
    // Read before any change; "save_state" stores exactly this transform.
    const ViewTransform now = item_->transform();
    if (method == QLatin1String("zoom")) {
        const std::optional<double> factor = numberArgument(args, "factor");
        // A factor of zero or below is ignored; numberArgument has already rejected non-finite
        // text.
        if (factor && *factor > 0) {
            item_->setTransform(now.scaledBy(*factor));
        }
    } else if (method == QLatin1String("pan")) {
        const std::optional<double> dx = numberArgument(args, "dx");
        const std::optional<double> dy = numberArgument(args, "dy");
        // Both dx and dy are needed; a single one does nothing.
        if (dx && dy) {
            item_->setTransform(now.translatedBy({*dx, *dy}));
        }
    } else if (method == QLatin1String("reset")) {
        item_->reset(resetMilliseconds(args));
    } else if (method == QLatin1String("save_state")) {
        saved_ = now;
    } else if (method == QLatin1String("restore_state")) {
        // Restoring before any save does nothing; the saved transform stays for later restores.
        if (saved_) {
            item_->setTransform(*saved_);
        }
    }
}
