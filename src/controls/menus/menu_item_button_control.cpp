/*
 * Builds a menu item button. It reads the control's attributes, updates the entry face, and wires
 * the body's callbacks for activation, hover and focus before wrapping the body in the common
 * wrappers. Activation and hover look up the entry's menu place only when they fire, because the
 * body is not yet placed when build runs. face_ and its body persist across builds, and every
 * build replaces the callbacks.
 */
#include "controls/menus/menu_item_button_control.h"

#include "base/vanu_control_backend.h"
#include "controls/button_base/button_body_item.h"
#include "controls/button_base/button_events.h"
#include "controls/core/control_events.h"
#include "controls/core/take_focus.h"
#include "controls/menus/menu_cascade.h"
#include "controls/menus/menu_place.h"
#include "style/enumerations.h"

MenuItemButtonControl::MenuItemButtonControl() = default;

MenuItemButtonControl::~MenuItemButtonControl() = default;

ItemNode MenuItemButtonControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const bool disabled = build.disabled();
    const bool onClick = control.attrBool(QStringLiteral("onClick"), false).value_or(false);
    const bool onHover = control.attrBool(QStringLiteral("onHover"), false).value_or(false);
    const bool closeOnClick = control.attrBool(QStringLiteral("closeOnClick"), true).value_or(true);
    const bool focusOnHover = control.attrBool(QStringLiteral("focusOnHover"), true).value_or(true);
    const std::optional<Clip> clip = parseClip(control.attrString(QStringLiteral("clipBehavior")));

    face_.update(build);
    ButtonBodyItem& body = face_.body();
    body.setClip(clip.value_or(Clip::none_) != Clip::none_);
    body.setAccessibleName(
        control.attrString(QStringLiteral("semanticsLabel")).value_or(QString()));

    ButtonBodyItem::Callbacks callbacks;
    // This is set for disabled entries too, which then stay focusable and still report focus and
    // blur.
    callbacks.focusableWhenInert = true;
    callbacks.onFocusChanged = focusEventHandler(build);
    // A disabled entry gets no onActivate, so it neither closes menus nor sends "click".
    if (!disabled) {
        const std::function<void()> click =
            onClick ? sendEventHandler(build, QStringLiteral("click")) : std::function<void()>();
        // The menus close before the click event goes out. The reference capture of body holds
        // because body belongs to face_, a member of this control.
        callbacks.onActivate = [&body, closeOnClick, click] {
            if (closeOnClick) {
                if (MenuCascade* cascade = menuPlaceOf(&body).cascade) {
                    cascade->closeAll();
                }
            }
            if (click) {
                click();
            }
        };
    }
    const std::function<void(bool)> hover =
        onHover && !disabled ? hoverEventHandler(build) : std::function<void(bool)>();
    callbacks.onHover = [&body, hover, focusOnHover, disabled](bool entered) {
        if (entered && !disabled) {
            const MenuPlace place = menuPlaceOf(&body);
            // A neighbour's submenu closes when the pointer moves on to this entry.
            if (place.cascade != nullptr && (place.panel != nullptr || place.cascade->isOpen())) {
                place.cascade->closeFrom(place.depth + 1);
            }
        }
        // Focus is forced only when the body does not already have it, so moving the pointer
        // inside the entry does not focus it again.
        if (entered && focusOnHover && !disabled && !body.hasActiveFocus()) {
            body.forceActiveFocus(Qt::MouseFocusReason);
        }
        if (hover) {
            hover(entered);
        }
    };
    body.setCallbacks(std::move(callbacks));
    // firstBuild_ is passed in and then cleared, so takeRequestedFocus can tell the first build
    // from later ones.
    takeRequestedFocus(body, control, focus_, firstBuild_);
    firstBuild_ = false;
    return wrappers_.constrained(build, ItemNode::of(&body));
}
