/*
 * Builds a Material floating action button. Colors, elevations, shape and cursor are read into
 * FabAttributes, and the button is made regular, small or extended. ButtonBodyItem gets a theme
 * resolver plus adjust, which lays the attributes over the resolved look for each widget state.
 * The label is either the "content" child or the icon and text, both through ButtonContent, which
 * restyles itself whenever the body reports a new look. An enabled button sends "click" through
 * buttonPressHandler, and autofocus is taken on the first build only.
 */
#include "controls/buttons/floating_action_button_control.h"

#include "controls/button_base/button_body_item.h"
#include "controls/button_base/button_events.h"
#include "controls/core/take_focus.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "style/colors.h"
#include "style/enumerations.h"
#include "style/theme/theme_scope.h"

namespace {

// An absent field keeps the theme's value for that part of the look.
struct FabAttributes {
    std::optional<QColor> background;
    std::optional<QColor> foreground;
    std::optional<QColor> splash;
    std::optional<QColor> hover;
    std::optional<QColor> focus;
    std::optional<double> elevation;
    std::optional<double> disabledElevation;
    std::optional<double> hoverElevation;
    std::optional<double> highlightElevation;
    std::optional<double> focusElevation;
    std::optional<OutlinedBorder> shape;
    std::optional<MouseCursor> cursor;
};

// Only the first matching state, in the order disabled, pressed, hovered, focused, chooses the
// elevation and overlay. For example, a button both hovered and focused uses hoverElevation and
// hoverColor. A state elevation that is not set falls back to "elevation", and a disabled button
// gets no overlay.
void adjust(ButtonLook& look, WidgetStates states, const FabAttributes& fab) {
    if (fab.background)
        look.background = *fab.background;
    if (fab.foreground) {
        // The foreground color also colors the icon.
        look.foreground = *fab.foreground;
        look.iconColor = *fab.foreground;
    }
    if (fab.shape)
        look.shape = *fab.shape;
    if (fab.cursor)
        look.cursor = fab.cursor;
    std::optional<double> elevation = fab.elevation;
    std::optional<QColor> overlay;
    if (states.contains(WidgetState::disabled)) {
        elevation = fab.disabledElevation ? fab.disabledElevation : elevation;
    } else if (states.contains(WidgetState::pressed)) {
        elevation = fab.highlightElevation ? fab.highlightElevation : elevation;
        overlay = fab.splash;
    } else if (states.contains(WidgetState::hovered)) {
        elevation = fab.hoverElevation ? fab.hoverElevation : elevation;
        overlay = fab.hover;
    } else if (states.contains(WidgetState::focused)) {
        elevation = fab.focusElevation ? fab.focusElevation : elevation;
        overlay = fab.focus;
    }
    if (elevation)
        look.elevation = *elevation;
    if (overlay)
        look.overlay = *overlay;
}

}  // namespace

FloatingActionButtonControl::FloatingActionButtonControl()
    : body_(std::make_unique<ButtonBodyItem>()) {}

FloatingActionButtonControl::~FloatingActionButtonControl() = default;

ItemNode FloatingActionButtonControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const auto color = [&](const char* name) {
        return parseColor(&theme, control.attrString(QLatin1String(name)));
    };
    const auto number = [&](const char* name) { return control.attrDouble(QLatin1String(name)); };
    const std::optional<IconGlyph> icon = parseIcon(control.attrString(QStringLiteral("icon")));
    const std::optional<QString> text = control.attrString(QStringLiteral("text"));
    const bool mini = control.attrBool(QStringLiteral("mini"), false).value_or(false);
    const std::optional<Clip> clip = parseClip(control.attrString(QStringLiteral("clipBehavior")));
    // Aggregate initialization is positional, so this order must match the field order of
    // FabAttributes.
    const FabAttributes fab{color("bgColor"),
                            color("foregroundColor"),
                            color("splashColor"),
                            color("hoverColor"),
                            color("focusColor"),
                            number("elevation"),
                            number("disabledElevation"),
                            number("hoverElevation"),
                            number("highlightElevation"),
                            number("focusElevation"),
                            parseOutlinedBorder(control, QStringLiteral("shape")),
                            parseMouseCursor(control.attrString(QStringLiteral("mouseCursor")))};
    const std::optional<Control> contentChild = build.namedChild(QStringLiteral("content"));
    if (!text && !icon && !contentChild) {
        return showError(error_, QStringLiteral("FloatingActionButton has nothing to display. "
                                                "Provide at minimum one of these: text, icon, "
                                                "content"));
    }
    error_.reset();

    // An icon with a text is the extended button, whatever "mini" says.
    const bool extended = !contentChild && icon && text;
    // For example, an icon and a text with "mini" set give fabExtended, and a "content" child with
    // an icon and a text gives fab or fabSmall.
    const ButtonKind kind = extended ? ButtonKind::fabExtended
                            : mini   ? ButtonKind::fabSmall
                                     : ButtonKind::fab;
    // fab is captured by value, so the resolver keeps this build's attributes until the next
    // build.
    body_->setResolver(ButtonStyleResolver(kind, ButtonPalette::from(theme.theme()), std::nullopt),
                       [fab](ButtonLook& look, WidgetStates states) { adjust(look, states, fab); });
    if (contentChild) {
        ControlInputs inputs = build.childInputs();
        // The content child gets the body's text style for the current enabled or disabled state.
        inputs.textStyle = body_->childTextStyle(build.disabled());
        content_.showChild(build.env, *contentChild, inputs);
    } else {
        content_.showIconAndText(icon, text, build.direction());
    }
    // The content is clipped only when "clipBehavior" parses to something other than none.
    content_.node().item->setClip(clip.value_or(Clip::none_) != Clip::none_);
    body_->setOnLookChanged([this](const ButtonLook& look) { content_.applyLook(look); });
    body_->setContent(content_.node());
    // Only the text names the button, so an icon-only or content-only button gets an empty name.
    body_->setAccessibleName(text.value_or(QString()));

    ButtonBodyItem::Callbacks callbacks;
    // A disabled button gets no onActivate and so never sends "click".
    if (!build.disabled()) {
        callbacks.onActivate =
            buttonPressHandler(build, QStringLiteral("FloatingActionButtonControl "));
    }
    body_->setCallbacks(std::move(callbacks));
    // The first-build flag lets autofocus be taken once, not on every rebuild.
    takeAutofocus(*body_, control, firstBuild_);
    firstBuild_ = false;
    return wrappers_.constrained(build, ItemNode::of(body_.get()));
}
