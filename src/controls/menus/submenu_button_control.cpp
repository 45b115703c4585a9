/*
 * A submenu button is a menu entry face that opens its own panel of "controls" children through
 * the overlay stack. It finds its place (in a bar, in a menu, or alone) after each build and on
 * focus. From that place it joins a shared menu cascade at a depth one deeper than the place.
 * openMenu registers with the cascade before pushing the panel, and the route's completion runs
 * menuClosed. The panel's side keys come back to sideKey, which either opens a deeper submenu,
 * closes this one, or moves along the bar.
 */
#include "controls/menus/submenu_button_control.h"

#include <QQuickWindow>

#include "base/vanu_control_backend.h"
#include "controls/button_base/button_body_item.h"
#include "controls/button_base/button_events.h"
#include "controls/core/control_events.h"
#include "controls/core/named_children.h"
#include "controls/core/role_slots.h"
#include "controls/core/take_focus.h"
#include "controls/menus/menu_bar_item.h"
#include "controls/menus/menu_panel_item.h"
#include "controls/menus/menu_place.h"
#include "style/enumerations.h"
#include "style/geometry.h"
#include "style/menu_style.h"
#include "style/theme/theme_scope.h"

namespace {

constexpr std::chrono::milliseconds kMenuEnter{150};
constexpr std::chrono::milliseconds kMenuExit{100};
// A menu keeps this far from the window's edges.
constexpr double kMenuMargin = 8;

}  // namespace

SubMenuButtonControl::SubMenuButtonControl()
    : panel_(std::make_unique<MenuPanelItem>()), entries_(std::make_unique<RoleSlots>()) {}

// The button leaves its cascade before its overlay is removed, so the cascade keeps no pointer to
// a destroyed opener.
SubMenuButtonControl::~SubMenuButtonControl() {
    if (cascade_) {
        cascade_->forget(this);
    }
    if (stack_ && handle_ != 0) {
        stack_->remove(handle_);
    }
}

ItemNode SubMenuButtonControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    settings_.disabled = build.disabled();
    // "onOpen" and "onClose" only decide whether those events are sent. The button opens and
    // closes the same way either way.
    settings_.onOpen = control.attrBool(QStringLiteral("onOpen"), false).value_or(false);
    settings_.onClose = control.attrBool(QStringLiteral("onClose"), false).value_or(false);
    const bool onHover = control.attrBool(QStringLiteral("onHover"), false).value_or(false);
    const std::optional<Offset> offset = parseOffset(control, QStringLiteral("alignmentOffset"));
    settings_.alignmentOffset = offset ? QPointF(offset->x, offset->y) : QPointF();
    settings_.direction = build.direction();
    const std::optional<Clip> clip = parseClip(control.attrString(QStringLiteral("clipBehavior")));

    face_.update(build);
    ButtonBodyItem& body = face_.body();

    // The menu: its entries are built disabled with the button, without the adaptive flag.
    ControlInputs inputs = build.childInputs();
    inputs.parentDisabled = settings_.disabled;
    inputs.parentAdaptive.reset();
    panel_->setEntries(
        entries_->update(build.env, namedChildren(build, {QStringLiteral("controls")}), inputs));
    panel_->setLook(
        resolveMenuSurface(MenuSurfaceDefaults::material(build.theme, EdgeInsets{0, 8, 0, 8}),
                           parseMenuStyle(&build.theme, control, QStringLiteral("menuStyle"))));
    panel_->setDirection(settings_.direction);
    // Unlike the popup menu, a missing "clipBehavior" defaults to hardEdge, so this panel clips
    // unless "none" is given.
    panel_->setClip(clip.value_or(Clip::hardEdge) != Clip::none_);

    VanuControlBackend* backend = &build.env.backend;
    send_ = [backend, id = build.id()](const QString& name) {
        backend->triggerControlEvent(id, name);
    };
    // The hover event handler exists only when "onHover" is set and the button is enabled. Hover
    // still drives hovered() either way.
    const std::function<void(bool)> hover =
        onHover && !settings_.disabled ? hoverEventHandler(build) : std::function<void(bool)>();
    ButtonBodyItem::Callbacks callbacks;
    // The face stays focusable while inert, which keeps keyboard navigation through disabled
    // entries possible.
    callbacks.focusableWhenInert = true;
    // A face that takes the keyboard focus may be asked to open next (Down in a bar).
    callbacks.onFocusChanged = [this, focused = focusEventHandler(build)](bool in) {
        if (in) {
            findPlace();
        }
        focused(in);
    };
    if (!settings_.disabled) {
        // A click toggles the menu: it closes the menu while handle_ is nonzero and opens it
        // otherwise, without moving focus into it.
        callbacks.onActivate = [this] {
            if (handle_ != 0) {
                closeMenu();
            } else {
                openMenu(false);
            }
        };
    }
    callbacks.onHover = [this, hover](bool entered) {
        hovered(entered);
        if (hover) {
            hover(entered);
        }
    };
    body.setCallbacks(std::move(callbacks));
    // Disabling an open button closes its menu. menuClosed then sends no "close", because
    // settings_.disabled is already true.
    if (settings_.disabled && handle_ != 0) {
        closeMenu();
    }
    // takeRequestedFocus is given firstBuild_, which is then cleared, so it can tell the first
    // build from later ones.
    takeRequestedFocus(body, control, focus_, firstBuild_);
    firstBuild_ = false;
    // The place is looked up only after the build, when the face has been put into its bar or
    // menu.
    OverlayStack::runAfterBuild(&body, [this] { findPlace(); });
    return wrappers_.constrained(build, ItemNode::of(&body));
}

void SubMenuButtonControl::findPlace() {
    const MenuPlace place = menuPlaceOf(&face_.body());
    face_.setArrowShown(place.panel != nullptr);
    // A face that lies in neither a bar nor a menu uses its own cascade. Moving between cascades
    // makes the old one forget this button first.
    MenuCascade* next = place.cascade != nullptr ? place.cascade : &ownCascade_;
    if (cascade_ && cascade_ != next) {
        cascade_->forget(this);
    }
    cascade_ = next;
    // The depth is one more than the place's depth. sideKey treats depth 1 as a top-level menu
    // that can step along a bar, and anything deeper as a submenu.
    depth_ = place.depth + 1;
    cascade_->setFace(&face_.body(), this);
}

MenuCascade* SubMenuButtonControl::cascade() {
    findPlace();
    return cascade_;
}

void SubMenuButtonControl::openMenu(bool focusFirst) {
    if (settings_.disabled) {
        return;
    }
    if (handle_ != 0) {
        // When the menu is already open, opening again with focusFirst only moves focus to the
        // first item.
        if (focusFirst) {
            panel_->focusEnd(true);
        }
        return;
    }
    ButtonBodyItem& body = face_.body();
    stack_ = OverlayStack::around(&body);
    if (!stack_) {
        return;
    }
    // cascade() re-finds the place, then the cascade is told of the opening at this depth before
    // the panel is pushed.
    MenuCascade* menus = cascade();
    const MenuPlace place = menuPlaceOf(&body);
    menus->opening(this, depth_);

    OverlayRoute route;
    route.motion = OverlayRoute::Motion::fade;
    route.enterDuration = kMenuEnter;
    route.exitDuration = kMenuExit;
    route.closesWithWindow = true;
    route.insets = EdgeInsets{kMenuMargin, kMenuMargin, kMenuMargin, kMenuMargin};
    OverlayRoute::Anchor anchor;
    anchor.item = &body;
    anchor.direction = settings_.direction;
    anchor.margin = kMenuMargin;
    if (place.panel != nullptr) {
        // Beside the entry, its first item level with the entry.
        anchor.side = AnchorSide::after;
        // The panel's top padding is subtracted so its first item, not its padding, lines up with
        // the entry. For example, with 8 top padding and no alignmentOffset the panel is shifted
        // up by 8.
        anchor.offset = settings_.alignmentOffset - QPointF(0, place.panel->topPadding());
        // A submenu leaves its parent menu working: it takes no input outside itself.
        route.blocksOutside = false;
    } else {
        anchor.side = AnchorSide::below;
        anchor.offset = settings_.alignmentOffset;
        // The bar's other entries still take hover and clicks, to move to their menus.
        route.passThrough.push_back(place.bar != nullptr ? static_cast<QQuickItem*>(place.bar)
                                                         : &body);
    }
    route.anchor = anchor;
    route.onCompleted = [this] { menuClosed(); };

    // The panel gets the cascade and depth so its entries can find their own openers and its side
    // keys can be routed through sideKey.
    panel_->setCascade(menus, depth_);
    panel_->setOnSideKey([this](int step) { return sideKey(step); });
    handle_ = stack_->push(ItemNode::of(panel_.get()), std::move(route));
    panel_->forceActiveFocus(Qt::PopupFocusReason);
    if (focusFirst) {
        panel_->focusEnd(true);
    }
    // send_ is checked because it is only set once build() has run.
    if (settings_.onOpen && send_) {
        send_(QStringLiteral("open"));
    }
}

void SubMenuButtonControl::closeMenu() {
    if (stack_ && handle_ != 0) {
        stack_->close(handle_);
    }
}

void SubMenuButtonControl::menuClosed() {
    // Clearing handle_ first lets a later click or hover open the menu again. The cascade is then
    // told this level has closed.
    handle_ = 0;
    if (cascade_) {
        cascade_->closed(this);
    }
    if (settings_.onClose && !settings_.disabled && send_) {
        send_(QStringLiteral("close"));
    }
}

bool SubMenuButtonControl::sideKey(int step) {
    QQuickWindow* window = panel_->window();
    const QQuickItem* focused = window != nullptr ? window->activeFocusItem() : nullptr;
    // Right (step > 0) on a focused entry that opens a submenu opens it with focus on its first
    // item.
    if (step > 0 && cascade_) {
        if (MenuOpener* opener = cascade_->openerOf(focused)) {
            opener->openMenu(true);
            return true;
        }
    }
    // Left (step < 0) in a submenu closes only this level, which hands focus back to the parent
    // menu.
    if (step < 0 && depth_ > 1) {
        closeMenu();
        return true;
    }
    // At the top level, what is left goes to the cascade to step to the neighboring bar entry. The
    // return value tells the panel whether the key was used.
    return cascade_ && depth_ == 1 && cascade_->stepAlongBar(step);
}

void SubMenuButtonControl::hovered(bool entered) {
    // Leaving the face, being disabled or already being open never opens anything.
    if (!entered || settings_.disabled || handle_ != 0) {
        return;
    }
    const MenuPlace place = menuPlaceOf(&face_.body());
    // In a menu a submenu opens on hover; in a bar only while another of its menus is open.
    if (place.panel != nullptr || (place.cascade != nullptr && place.cascade->isOpen())) {
        openMenu(false);
    }
}
