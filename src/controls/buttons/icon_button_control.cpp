/*
 * Builds an icon button. When substitute_ yields a node for this build, that node is returned
 * instead. Otherwise the icon, or the selected icon, or the "content" child is shown through
 * ButtonContent inside a ButtonBodyItem. The theme resolves the look for ButtonKind::icon, and
 * adjust overlays this control's colors and metrics for each widget state. An enabled button sends
 * "click", "longPress" and hover events; focus changes are sent in every case.
 */
#include "controls/buttons/icon_button_control.h"

#include "controls/button_base/button_body_item.h"
#include "controls/button_base/button_events.h"
#include "controls/core/take_focus.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "style/colors.h"
#include "style/geometry.h"
#include "style/theme/theme_scope.h"

namespace {

// The icon button's own attributes over its look.
struct IconButtonColors {
    std::optional<QColor> icon;
    std::optional<QColor> selectedIcon;
    std::optional<QColor> background;
    std::optional<QColor> disabled;
    std::optional<QColor> hover;
    std::optional<QColor> focus;
    std::optional<QColor> highlight;
    std::optional<QColor> splash;
};

struct IconButtonMetrics {
    std::optional<double> iconSize;
    std::optional<EdgeInsets> padding;
    std::optional<Alignment> alignment;
    std::optional<BoxConstraints> sizeConstraints;
    std::optional<MouseCursor> cursor;
};

// Disabled with "disabledColor" set: that color is used for both icon and foreground; disabled
// without it, the theme's colors stay. Enabled: "selectedIconColor" wins while selected, else
// "iconColor". For the overlay, a pressed state prefers the splash color over the highlight color.
// A state with no color set falls through to the next: pressed and hovered with only "hoverColor"
// set shows the hover overlay.
void adjust(ButtonLook& look, WidgetStates states, const IconButtonColors& colors,
            const IconButtonMetrics& metrics) {
    const bool disabled = states.contains(WidgetState::disabled);
    if (disabled && colors.disabled) {
        look.iconColor = *colors.disabled;
        look.foreground = *colors.disabled;
    } else if (!disabled) {
        const bool selected = states.contains(WidgetState::selected);
        if (selected && colors.selectedIcon) {
            look.iconColor = *colors.selectedIcon;
        } else if (colors.icon) {
            look.iconColor = *colors.icon;
        }
    }
    if (colors.background) {
        look.background = *colors.background;
    }
    if (states.contains(WidgetState::pressed) && (colors.splash || colors.highlight)) {
        look.overlay = colors.splash ? *colors.splash : *colors.highlight;
    } else if (states.contains(WidgetState::hovered) && colors.hover) {
        look.overlay = *colors.hover;
    } else if (states.contains(WidgetState::focused) && colors.focus) {
        look.overlay = *colors.focus;
    }
    if (metrics.iconSize)
        look.iconSize = *metrics.iconSize;
    if (metrics.padding)
        look.padding = *metrics.padding;
    if (metrics.alignment)
        look.alignment = *metrics.alignment;
    if (metrics.cursor)
        look.cursor = metrics.cursor;
    if (metrics.sizeConstraints) {
        // Only the minimum width and height of "sizeConstraints" reach the look.
        look.minimumSize = {metrics.sizeConstraints->minWidth, metrics.sizeConstraints->minHeight};
    }
}

}  // namespace

IconButtonControl::IconButtonControl() : body_(std::make_unique<ButtonBodyItem>()) {}

IconButtonControl::~IconButtonControl() = default;

ItemNode IconButtonControl::build(const ControlBuild& build) {
    // When substitute_ gives a node, nothing below runs for this build.
    if (const std::optional<ItemNode> substitute = substitute_.build(build, false)) {
        return *substitute;
    }
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const auto color = [&](const char* name) {
        return parseColor(&theme, control.attrString(QLatin1String(name)));
    };
    const std::optional<IconGlyph> icon = parseIcon(control.attrString(QStringLiteral("icon")));
    const std::optional<IconGlyph> selectedIcon =
        parseIcon(control.attrString(QStringLiteral("selectedIcon")));
    const bool selected = control.attrBool(QStringLiteral("selected"), false).value_or(false);
    IconButtonColors colors{color("iconColor"),      color("selectedIconColor"),
                            color("bgColor"),        color("disabledColor"),
                            color("hoverColor"),     color("focusColor"),
                            color("highlightColor"), color("splashColor")};
    IconButtonMetrics metrics{control.attrDouble(QStringLiteral("iconSize")),
                              parseEdgeInsets(control, QStringLiteral("padding")),
                              parseAlignment(control, QStringLiteral("alignment")),
                              parseBoxConstraints(control, QStringLiteral("sizeConstraints")),
                              parseMouseCursor(control.attrString(QStringLiteral("mouseCursor")))};
    const std::optional<Control> contentChild = build.namedChild(QStringLiteral("content"));
    // The error item is returned when there is neither an icon nor a "content" child.
    if (!icon && !contentChild) {
        return showError(
            error_,
            QStringLiteral("IconButton must have either icon or a visible content specified."));
    }
    error_.reset();

    // colors and metrics are captured by value, so each build replaces the previous overlay.
    body_->setResolver(ButtonStyleResolver::forControl(ButtonKind::icon, theme, control),
                       [colors, metrics](ButtonLook& look, WidgetStates states) {
                           adjust(look, states, colors, metrics);
                       });
    body_->setSelected(selected);
    if (icon) {
        // The selected icon shows only while selected and only if it parses. An icon takes
        // priority over a "content" child when both are given.
        content_.showIconAndText(selected && selectedIcon ? selectedIcon : icon, std::nullopt,
                                 build.direction());
    } else {
        content_.showChild(build.env, *contentChild, build.childInputs());
    }
    body_->setOnLookChanged([this](const ButtonLook& look) { content_.applyLook(look); });
    body_->setContent(content_.node());
    // The accessible name is "tooltip", else the raw "icon" attribute string, else empty.
    body_->setAccessibleName(
        control.attrString(QStringLiteral("tooltip"))
            .value_or(control.attrString(QStringLiteral("icon")).value_or(QString())));

    ButtonBodyItem::Callbacks callbacks;
    // A disabled button sends no click, long press or hover, but focus changes still go out.
    if (!build.disabled()) {
        callbacks.onActivate = buttonPressHandler(build, QStringLiteral("Button "));
        callbacks.onLongPress = sendEventHandler(build, QStringLiteral("longPress"));
        callbacks.onHover = hoverEventHandler(build);
    }
    callbacks.onFocusChanged = focusEventHandler(build);
    body_->setCallbacks(std::move(callbacks));
    // The first-build flag is passed before being cleared, so the requested focus can be handled
    // differently on the first build.
    takeRequestedFocus(*body_, control, focus_, firstBuild_);
    firstBuild_ = false;
    return wrappers_.constrained(build, ItemNode::of(body_.get()));
}
