/*
 * Builds the Material menu bar control. The visible children become the bar's entries through role
 * slots, and the bar's surface look is resolved from Material defaults and the style attribute.
 * With no visible child, the slots and the bar's entries are emptied and an error item is returned
 * in the wrappers instead.
 */
#include "controls/menus/menu_bar_control.h"

#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/core/role_slots.h"
#include "controls/menus/menu_bar_item.h"
#include "style/enumerations.h"
#include "style/menu_style.h"
#include "style/theme/theme_scope.h"

MenuBarControl::MenuBarControl()
    : bar_(std::make_unique<MenuBarItem>()), entries_(std::make_unique<RoleSlots>()) {}

MenuBarControl::~MenuBarControl() {
    // The entries' menus close before the bar and its cascade go.
    entries_.reset();
}

ItemNode MenuBarControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const std::vector<Control> children = build.visibleChildren();
    if (children.empty()) {
        entries_->update(build.env, {}, build.childInputs());
        bar_->setEntries({});
        return wrappers_.constrained(
            build,
            showError(error_,
                      QStringLiteral("MenuBar must have at minimum one visible child control")));
    }
    error_.reset();
    // Padding of 4 at top and bottom is the default, and the style can override it.
    bar_->setLook(
        resolveMenuSurface(MenuSurfaceDefaults::material(build.theme, EdgeInsets{4, 0, 4, 0}),
                           parseMenuStyle(&build.theme, control, QStringLiteral("style"))));
    bar_->setDirection(build.direction());
    const std::optional<Clip> clip = parseClip(control.attrString(QStringLiteral("clipBehavior")));
    // Clipping is on for any clip behavior other than none; an absent or unparsable value counts
    // as none.
    bar_->setClip(clip.value_or(Clip::none_) != Clip::none_);
    bar_->setEntries(entries_->update(build.env, children, build.childInputs()));
    return wrappers_.constrained(build, ItemNode::of(bar_.get()));
}
