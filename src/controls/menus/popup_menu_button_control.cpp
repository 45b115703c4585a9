/*
 * A popup menu button builds a button face and a panel of menu entries, then shows the panel as an
 * overlay anchored to the face. Each build() runs buildFace, buildMenu and route in that order and
 * keeps the resulting route in route_. open() and choose() use that stored route and the send_
 * callback. handle_ is nonzero only while the menu is in the overlay stack; the route's completion
 * callback resets it. chosen_ tells that callback whether the close came from a choice or needs a
 * "cancel" event.
 */
#include "controls/menus/popup_menu_button_control.h"

#include "base/vanu_control_backend.h"
#include "controls/button_base/button_body_item.h"
#include "controls/button_base/button_style_resolver.h"
#include "controls/core/named_children.h"
#include "controls/menus/menu_panel_item.h"
#include "controls/menus/popup_menu_entry.h"
#include "items/route_animation.h"
#include "state/view_models.h"
#include "style/animation.h"
#include "style/colors.h"
#include "style/enumerations.h"
#include "style/geometry.h"
#include "style/icons.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

using PopupMenuTheme = ThemedComponent<ComponentThemeKind::popupMenu>;

// The Material 3 popup menu: 112 to 280 wide in steps of 56, 10 corners, elevation 3.
constexpr MenuPanelWidth kMenuWidth{112, 280, 56};
// The panel's corner radius, applied to all four corners when neither the "shape" attribute nor
// the theme gives a shape.
constexpr double kCornerRadius = 10;
// The default menu elevation; the "elevation" attribute or the theme value replaces it, and the
// result is clamped at zero.
constexpr double kElevation = 3;
// Used both as the route's insets from the window edges and as the anchor's gap from the face.
constexpr double kMenuMargin = 8;
// The default fade-in and fade-out durations; "popupAnimationStyle" is applied after them in
// route().
constexpr std::chrono::milliseconds kMenuEnter{150};
constexpr std::chrono::milliseconds kMenuExit{100};

}  // namespace

PopupMenuButtonControl::PopupMenuButtonControl()
    : body_(std::make_unique<ButtonBodyItem>()), panel_(std::make_unique<MenuPanelItem>()) {}

// If the menu is still in the overlay stack, it is removed outright rather than closed, because
// the panel it shows is owned here.
PopupMenuButtonControl::~PopupMenuButtonControl() {
    if (stack_ && handle_ != 0) {
        stack_->remove(handle_);
    }
}

ItemNode PopupMenuButtonControl::build(const ControlBuild& build) {
    id_ = build.id();
    // The backend pointer is captured rather than the build, so send_ can still be called from
    // open() and choose() after build() has returned.
    VanuControlBackend* backend = &build.env.backend;
    send_ = [backend](const QString& target, const QString& name,
                      const std::optional<QString>& data) {
        backend->triggerControlEvent(target, name, data);
    };
    buildFace(build);
    buildMenu(build);
    route_ = route(build);
    // When the control becomes disabled while its menu is open, the menu is closed. Its completion
    // callback then sends "cancel", because nothing was chosen.
    if (build.disabled() && handle_ != 0 && stack_) {
        stack_->close(handle_);
    }
    // Only the face is returned as this control's node; the panel reaches the scene only through
    // the overlay stack in open().
    return wrappers_.constrained(build, ItemNode::of(body_.get()));
}

void PopupMenuButtonControl::buildFace(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const PopupMenuTheme themed(theme.theme());
    const std::optional<Control> content = build.namedChild(QStringLiteral("content"));
    // Each face setting takes the control's own attribute first and falls back to the popup menu
    // theme's key. Padding instead falls back to a fixed 8 on every side.
    const std::optional<QColor> iconColor = themed.ownOr(
        parseColor(&theme, control.attrString(QStringLiteral("iconColor"))), "icon_color");
    const std::optional<double> iconSize =
        themed.ownOr(control.attrDouble(QStringLiteral("iconSize")), "icon_size");
    const EdgeInsets padding =
        parseEdgeInsets(control, QStringLiteral("padding")).value_or(EdgeInsets{8, 8, 8, 8});
    const std::optional<BoxConstraints> sizeLimits =
        parseBoxConstraints(control, QStringLiteral("sizeConstraints"));
    const bool withContent = content.has_value();
    body_->setResolver(
        ButtonStyleResolver::forControl(ButtonKind::icon, theme, control),
        [withContent, iconColor, iconSize, padding, sizeLimits](ButtonLook& look, WidgetStates) {
            if (iconColor) {
                look.iconColor = *iconColor;
            }
            if (iconSize) {
                look.iconSize = *iconSize;
            }
            // A face of its own is shown as it is, without the icon button's room around it.
            look.padding = withContent ? EdgeInsets{} : padding;
            if (withContent) {
                look.minimumSize = {0, 0};
            } else if (sizeLimits) {
                look.minimumSize = {sizeLimits->minWidth, sizeLimits->minHeight};
            }
        });
    if (content) {
        ControlInputs inputs = build.childInputs();
        // The child's text style comes from the body and depends on the disabled state, so a
        // disabled button's content text matches the button.
        inputs.textStyle = body_->childTextStyle(build.disabled());
        face_.showChild(build.env, *content, inputs);
    } else {
        // With no "content" child, the face shows only an icon and no text. A missing "icon"
        // attribute falls back to the overflow glyph name.
        face_.showIconAndText(
            parseIcon(
                control.attrString(QStringLiteral("icon")).value_or(QStringLiteral("more_vert"))),
            std::nullopt, build.direction());
    }
    // The current look is applied once now, because the look-changed callback below only fires on
    // later changes, such as hover or press.
    face_.applyLook(body_->look());
    body_->setOnLookChanged([this](const ButtonLook& look) { face_.applyLook(look); });
    body_->setContent(face_.node());
    body_->setAccessibleName(control.attrString(QStringLiteral("tooltip")).value_or(QString()));

    ButtonBodyItem::Callbacks callbacks;
    // A disabled button gets no onActivate, so it cannot open the menu.
    if (!build.disabled()) {
        // A face focused when it is activated was reached with the keyboard: the menu opens at
        // its first item.
        callbacks.onActivate = [this] { open(body_->hasActiveFocus()); };
    }
    body_->setCallbacks(std::move(callbacks));
}

void PopupMenuButtonControl::buildMenu(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const PopupMenuTheme themed(theme.theme());
    // Every visible child except the one named "content" becomes a menu item. ids keeps the same
    // order, so the store records below can be matched to items by index.
    std::vector<Control> items;
    QStringList ids;
    for (const Control& child : build.visibleChildren()) {
        if (child.name() != QStringLiteral("content")) {
            items.push_back(child);
            ids.push_back(child.id());
        }
    }
    // An item's own "content" child lies a level further down.
    const ControlsViewModel records = ControlsViewModel::fromStore(build.env.store, ids);
    // Entries are reused by item id across builds. Any entry whose id is no longer present is left
    // in the old entries_ and destroyed when entries_ is replaced below.
    std::unordered_map<QString, std::unique_ptr<PopupMenuEntry>> kept;
    std::vector<ItemNode> nodes;
    for (size_t i = 0; i < items.size(); ++i) {
        const Control& item = items[i];
        auto found = entries_.find(item.id());
        std::unique_ptr<PopupMenuEntry> entry =
            found != entries_.end() ? std::move(found->second) : std::make_unique<PopupMenuEntry>();
        // An item with no matching record at index i gets no children, so its entry falls back to
        // its icon and text, or becomes a divider.
        const std::vector<Control> children = i < records.controlViews.size()
                                                  ? records.controlViews[i].children
                                                  : std::vector<Control>{};
        const std::optional<bool> checked = item.attrBool(QStringLiteral("checked"));
        // Each item's choose callback captures the item's "checked" value from this build. That is
        // the value choose() later inverts.
        entry->update(build, item, firstVisibleNamed(children, QStringLiteral("content")),
                      [this, itemId = item.id(), checked] { choose(itemId, checked); });
        nodes.push_back(entry->node());
        kept[item.id()] = std::move(entry);
    }
    panel_->setEntries(nodes);
    entries_ = std::move(kept);

    MenuSurfaceDefaults surface = MenuSurfaceDefaults::material(
        theme, themed.ownOr(parseEdgeInsets(control, QStringLiteral("menuPadding")), "menu_padding",
                            EdgeInsets{0, 8, 0, 8}));
    surface.background =
        themed.ownOr(parseColor(&theme, control.attrString(QStringLiteral("bgcolor"))), "color",
                     surface.background);
    surface.shadow =
        themed.ownOr(parseColor(&theme, control.attrString(QStringLiteral("shadowColor"))),
                     "shadow_color", surface.shadow);
    surface.surfaceTint =
        themed.ownOr(parseColor(&theme, control.attrString(QStringLiteral("surfaceTintColor"))),
                     "surface_tint_color", surface.surfaceTint);
    // A negative elevation from the attribute or the theme is clamped to 0.
    surface.elevation = std::max(0.0, themed.ownOr(control.attrDouble(QStringLiteral("elevation")),
                                                   "elevation", kElevation));
    OutlinedBorder corners;
    corners.kind = OutlinedShapeKind::roundedRectangle;
    corners.radius = BorderRadius{kCornerRadius, kCornerRadius, kCornerRadius, kCornerRadius};
    surface.shape =
        themed.ownOr(parseOutlinedBorder(control, QStringLiteral("shape")), "shape", corners);
    panel_->setLook(resolveMenuSurface(surface));
    panel_->setWidth(kMenuWidth);
    panel_->setDirection(build.direction());
    const std::optional<Clip> clip = parseClip(control.attrString(QStringLiteral("clipBehavior")));
    // With no "clipBehavior", the clip defaults to none, so the panel clips only when a clip kind
    // other than none is given.
    panel_->setClip(clip.value_or(Clip::none_) != Clip::none_);
}

OverlayRoute PopupMenuButtonControl::route(const ControlBuild& build) const {
    const Control& control = build.control();
    const PopupMenuTheme themed(build.theme.theme());
    // The menu opens over the face unless "menuPosition" or the theme says under, which anchors
    // the panel below the face.
    const PopupMenuPosition position =
        themed.ownOr(parsePopupMenuPosition(control.attrString(QStringLiteral("menuPosition"))),
                     "menu_position", PopupMenuPosition::over);
    OverlayRoute route;
    route.motion = OverlayRoute::Motion::fade;
    route.enterDuration = kMenuEnter;
    route.exitDuration = kMenuExit;
    // The animation style is applied after the fade defaults, so it starts from those values.
    applyAnimationStyle(route, parseAnimationStyle(control, QStringLiteral("popupAnimationStyle")));
    // A route that closes with the window is what makes losing window focus end the menu and,
    // through onCompleted, send "cancel".
    route.closesWithWindow = true;
    route.insets = EdgeInsets{kMenuMargin, kMenuMargin, kMenuMargin, kMenuMargin};
    OverlayRoute::Anchor anchor;
    anchor.side = position == PopupMenuPosition::under ? AnchorSide::below : AnchorSide::over;
    anchor.direction = build.direction();
    anchor.margin = kMenuMargin;
    route.anchor = anchor;
    return route;
}

void PopupMenuButtonControl::open(bool focusFirst) {
    // The stack is looked up again on each open, because the face may have moved since the last
    // build. If there is no stack, or a menu is already open, nothing happens and no "open" is
    // sent.
    stack_ = OverlayStack::around(body_.get());
    if (!stack_ || handle_ != 0) {
        return;
    }
    // chosen_ is cleared before the route is pushed, so a choice left over from an earlier opening
    // cannot suppress this opening's "cancel".
    chosen_ = false;
    send_(id_, QStringLiteral("open"), std::nullopt);
    OverlayRoute route = route_;
    // route() leaves the anchor's item unset, so the live face is filled in on this copy at
    // opening time.
    route.anchor->item = body_.get();
    // The completion callback runs whenever the overlay finishes closing, however it was closed.
    // Resetting handle_ there is what lets the menu open again.
    route.onCompleted = [this] {
        handle_ = 0;
        if (!chosen_) {
            send_(id_, QStringLiteral("cancel"), std::nullopt);
        }
    };
    handle_ = stack_->push(ItemNode::of(panel_.get()), std::move(route));
    // The panel takes the focus even when opened by a pointer, so Escape and the arrow keys act on
    // the menu.
    panel_->forceActiveFocus(Qt::PopupFocusReason);
    if (focusFirst) {
        panel_->focusEnd(true);
    }
}

void PopupMenuButtonControl::choose(const QString& itemId, std::optional<bool> checked) {
    // Items with a "checked" attribute send the opposite of it as text. For example, checked=true
    // sends "false" and checked=false sends "true". Items without the attribute send no data.
    send_(itemId, QStringLiteral("click"),
          checked
              ? std::optional<QString>(*checked ? QStringLiteral("false") : QStringLiteral("true"))
              : std::nullopt);
    // chosen_ is set before the menu is closed, so the route's completion callback sees the choice
    // and sends no "cancel".
    chosen_ = true;
    if (stack_ && handle_ != 0) {
        stack_->close(handle_);
    }
    // "select" is sent to the button, with the chosen item's id, after the item's own "click".
    send_(id_, QStringLiteral("select"), itemId);
}
