/*
 * Builds the container control. Each build reads margin, padding, size, alignment, clip and
 * pointer events into one reused ContainerItem, updates its single "content" child, then hands the
 * item to the common wrappers. The pointer callbacks capture copies of the id, flags and url, plus
 * pointers to the backend and url launcher from the build environment, so those objects must
 * outlive the callbacks.
 */
#include "controls/container_control.h"

#include "controls/common/event_data.h"
#include "controls/container_item.h"
#include "utils/enumerations.h"
#include "utils/geometry.h"
#include "utils/url_launcher.h"
#include "vanu_control_backend.h"

namespace {

// Missing insets give zero margins.
QMarginsF margins(const std::optional<EdgeInsets>& insets) {
    return insets ? QMarginsF(insets->left, insets->top, insets->right, insets->bottom)
                  : QMarginsF();
}

}  // namespace

ContainerControl::ContainerControl() : box_(std::make_unique<ContainerItem>()) {}

ContainerControl::~ContainerControl() = default;

ItemNode ContainerControl::build(const ControlBuild& build) {
    logBuild("Container", build.id());
    const Control& control = build.control();
    ContainerSettings settings;
    settings.margin = margins(parseEdgeInsets(control, QStringLiteral("margin")));
    settings.padding = margins(parseEdgeInsets(control, QStringLiteral("padding")));
    settings.width = control.attrDouble(QStringLiteral("width"));
    settings.height = control.attrDouble(QStringLiteral("height"));
    settings.alignment = parseAlignment(control, QStringLiteral("alignment"));
    settings.textDirection = build.direction();
    box_->setSettings(settings);

    const std::optional<BorderRadius> radius = parseBorderRadius(control, QStringLiteral("borderRadius"));
    // The default passed is antiAlias when a border radius is set and none otherwise. Any clip
    // other than none turns clipping on.
    const Clip clip = *parseClip(control.attrString(QStringLiteral("clipBehavior")),
                                 radius ? Clip::antiAlias : Clip::none_);
    box_->setClip(clip != Clip::none_);
    setEvents(build);
    // ignoreInteractions true disables the box.
    box_->setEnabled(!control.attrBool(QStringLiteral("ignoreInteractions"), false).value_or(false));

    const ItemNode own = ItemNode::of(box_.get());
    content_.updateSingle(build.env, own, build.namedChild(QStringLiteral("content")),
                          build.childInputs());
    return wrappers_.constrained(build, own);
}

void ContainerControl::setEvents(const ControlBuild& build) {
    const Control& control = build.control();
    const bool onClick = control.attrBool(QStringLiteral("onclick"), false).value_or(false);
    const bool onTapDown = control.attrBool(QStringLiteral("onTapDown"), false).value_or(false);
    const bool onLongPress = control.attrBool(QStringLiteral("onLongPress"), false).value_or(false);
    const bool onHover = control.attrBool(QStringLiteral("onHover"), false).value_or(false);
    const QString url = control.attrString(QStringLiteral("url")).value_or(QString());
    const std::optional<QString> urlTarget = control.attrString(QStringLiteral("urlTarget"));
    PointerCallbacks callbacks;
    // A disabled control gets an empty callback set, which clears callbacks from an earlier build.
    if (build.disabled()) {
        box_->setPointerCallbacks(callbacks);
        return;
    }
    VanuControlBackend* backend = &build.env.backend;
    UrlLauncher* launcher = build.env.urlLauncher;
    const QString id = build.id();
    // A url alone is enough for a tap handler. The tap opens the url first, then sends "click" if
    // asked.
    if (onClick || !url.isEmpty()) {
        callbacks.onTap = [=] {
            if (!url.isEmpty() && launcher != nullptr) {
                launcher->launch(QUrl(url), urlTarget.value_or(QString()));
            }
            if (onClick) {
                backend->triggerControlEvent(id, QStringLiteral("click"));
            }
        };
    }
    if (onTapDown) {
        callbacks.onTapDown = [=](QPointF local, QPointF scene) {
            backend->triggerControlEvent(id, QStringLiteral("tap_down"), tapEventData(local, scene));
        };
    }
    if (onLongPress) {
        callbacks.onLongPress = [=] { backend->triggerControlEvent(id, QStringLiteral("long_press")); };
    }
    if (onHover) {
        // The event data is the text "true" on enter and "false" on leave.
        callbacks.onHover = [=](bool entered) {
            backend->triggerControlEvent(id, QStringLiteral("hover"),
                                         entered ? QStringLiteral("true") : QStringLiteral("false"));
        };
    }
    // The click cursor shows for tap, tap-down or url, but not for long press or hover alone.
    callbacks.clickCursor = onClick || onTapDown || !url.isEmpty();
    box_->setPointerCallbacks(std::move(callbacks));
}
