/*
 * Manages the start and end drawers of a view. Each `update` rebuilds each drawer's control slot,
 * stores its record and the page's open flag, and schedules a single deferred handshake. The
 * handshake compares three things: the record's "open" attribute, the flag as the build saw it,
 * and the animation's target. From these it decides whether to open a drawer, close it or report a
 * close. Every open-to-closed change through `Drawer::close` (scrim tap, `closeOpen` or the
 * server) runs `onClosed`, which clears the page flag and reports "open" = "false" plus "dismiss"
 * to the backend.
 */
#include "controls/navigation/view_drawers.h"

#include <QTimer>
#include <chrono>

#include "animation/implicit_animator.h"
#include "base/vanu_control_backend.h"
#include "controls/navigation/drawer_layer_item.h"
#include "controls/navigation/navigation_drawer_control.h"

namespace {

// How long a drawer takes to slide in or out.
constexpr std::chrono::milliseconds kSlideDuration{250};
// The server's "open" is acted on just after the frame that shows the drawer's content.
constexpr int kOpenDelayMs = 1;

}  // namespace

// One side's state: the layer it slides on, the progress from 0 (closed) to 1 (open) that drives
// the layer, the slot holding its navigation drawer control, the latest record, and the name of
// its page flag.
struct ViewDrawers::Drawer {
    Drawer(DrawerLayerItem::Edge edge, QString flag)
        : flag(std::move(flag)),
          progress(0.0, [this](const double& value) { layer->setProgress(value); }) {
        layer->setEdge(edge);
        progress.animator().setDetails(
            ImplicitAnimationDetails{kSlideDuration, QEasingCurve(QEasingCurve::OutCubic)});
    }
    ~Drawer() {
        // The control's items go before the layer that holds them.
        slot.reset();
    }
    // Checks the target rather than the current value, so a drawer still sliding in already counts
    // as open and one sliding out as closed.
    bool isOpen() const { return progress.target() == 1.0; }

    QString flag;
    // Declared before `progress`, so the layer already exists when the progress callback that
    // writes to it is built.
    std::unique_ptr<DrawerLayerItem> layer = std::make_unique<DrawerLayerItem>();
    AnimatedValue<double> progress;
    std::unique_ptr<ControlSlot> slot;
    std::optional<Control> record;
    // The page's flag as the latest build began.
    bool openedAtBuild = false;
    // Set in the `ViewDrawers` constructor; `close` calls it only when the drawer was open.
    std::function<void()> onClosed;

    void open() { progress.setTarget(1.0); }
    // Closing a closed drawer returns early, so a close is animated and reported once.
    void close() {
        if (!isOpen()) {
            return;
        }
        progress.setTarget(0.0);
        if (onClosed) {
            onClosed();
        }
    }
};

ViewDrawers::ViewDrawers()
    : start_(
          std::make_unique<Drawer>(DrawerLayerItem::Edge::start, QStringLiteral("drawerOpened"))),
      end_(
          std::make_unique<Drawer>(DrawerLayerItem::Edge::end, QStringLiteral("endDrawerOpened"))) {
    // Each drawer's scrim tap closes it, and a real close clears its page flag and reports the
    // dismissal.
    for (Drawer* drawer : {start_.get(), end_.get()}) {
        drawer->layer->setOnScrimTap([drawer] { drawer->close(); });
        drawer->onClosed = [this, drawer] {
            setFlag(*drawer, false);
            dismiss(*drawer);
        };
    }
}

ViewDrawers::~ViewDrawers() = default;

void ViewDrawers::update(const ControlBuild& build, const std::optional<Control>& start,
                         const std::optional<Control>& end, const ControlInputs& inputs) {
    // Kept for the deferred handshake and for closes that come later from the user.
    backend_ = &build.env.backend;
    page_ = build.inputs.parent;
    buildDrawer(*start_, build, start, inputs);
    buildDrawer(*end_, build, end, inputs);
    // With no drawer records there is nothing to hand over, so no timer is started.
    if (start || end) {
        scheduleHandshake();
    }
}

void ViewDrawers::buildDrawer(Drawer& drawer, const ControlBuild& build,
                              const std::optional<Control>& child, const ControlInputs& inputs) {
    drawer.record = child;
    // Without a page the flag reads as false.
    drawer.openedAtBuild = page_ && page_->stateValue(drawer.flag).toBool();
    drawer.layer->setRightToLeft(build.direction() == TextDirection::RightToLeft);
    drawer.layer->setScrimColor(
        QColor::fromRgbF(0, 0, 0, 0.54));  // the Material scrim: black at 54 %
    if (!child) {
        drawer.slot.reset();
        drawer.layer->setPanel(nullptr);
        return;
    }
    // The same control id keeps the slot and its control; only the inputs are refreshed.
    if (drawer.slot && drawer.slot->id() == child->id()) {
        drawer.slot->setInputs(inputs);
        return;
    }
    drawer.slot = std::make_unique<ControlSlot>(
        build.env, child->id(), inputs,
        ControlSlot::WidgetMaker{"NavigationDrawer",
                                 [] { return std::make_unique<NavigationDrawerControl>(); }});
    DrawerLayerItem* layer = drawer.layer.get();
    ControlSlot* slot = drawer.slot.get();
    // Hangs the slot's root under the layer and makes it the panel; it runs again whenever the
    // slot's root item changes.
    auto place = [layer, slot] {
        setItemChildren(ItemNode::of(layer), {slot->root()});
        layer->setPanel(slot->root().node);
    };
    drawer.slot->setRootChanged(place);
    place();
}

std::vector<ItemNode> ViewDrawers::layers() const {
    std::vector<ItemNode> layers;
    for (const Drawer* drawer : {start_.get(), end_.get()}) {
        if (drawer->slot) {
            layers.push_back(ItemNode::of(drawer->layer.get()));
        }
    }
    return layers;
}

bool ViewDrawers::closeOpen() {
    // The end drawer is checked first, and at most one drawer is closed per call.
    for (Drawer* drawer : {end_.get(), start_.get()}) {
        if (drawer->slot && drawer->isOpen()) {
            drawer->close();
            return true;
        }
    }
    return false;
}

void ViewDrawers::scheduleHandshake() {
    // Several updates before the timer fires share one handshake.
    if (handshakePending_) {
        return;
    }
    handshakePending_ = true;
    // After the frame of this build: the drawer's content is in place before it slides in.
    QTimer::singleShot(0, start_->layer.get(), [this] {
        handshakePending_ = false;
        handshake(*start_, *end_);
        handshake(*end_, *start_);
    });
}

void ViewDrawers::handshake(Drawer& drawer, Drawer& other) {
    if (!drawer.slot || !drawer.record) {
        return;
    }
    const bool opened = drawer.openedAtBuild;
    const bool openAsked = drawer.record->attrBool(QStringLiteral("open"), false).value_or(false);
    // The flag says opened but the animation's target is closed, so the close is reported now and
    // the flag cleared.
    if (!drawer.isOpen() && opened) {
        // Closed without the report reaching the page (the report clears the flag).
        setFlag(drawer, false);
        dismiss(drawer);
    } else if (openAsked && !opened) {
        other.close();
        // `drawer` is captured by reference; it lives in `start_` or `end_`, and its layer is the
        // timer's context.
        QTimer::singleShot(kOpenDelayMs, drawer.layer.get(), [this, &drawer] {
            drawer.open();
            setFlag(drawer, true);
        });
    } else if (!openAsked && opened) {
        drawer.close();
        setFlag(drawer, false);
    }
}

void ViewDrawers::dismiss(Drawer& drawer) {
    // Without a backend or a record nothing is reported.
    if (backend_ == nullptr || !drawer.record) {
        return;
    }
    const QString id = drawer.record->id();
    backend_->updateControlState(id, {{QStringLiteral("open"), QStringLiteral("false")}}, true,
                                 true);
    backend_->triggerControlEvent(id, QStringLiteral("dismiss"));
}

// Without a page the flag is not stored.
void ViewDrawers::setFlag(const Drawer& drawer, bool opened) {
    if (page_) {
        page_->setStateValue(drawer.flag, opened);
    }
}
