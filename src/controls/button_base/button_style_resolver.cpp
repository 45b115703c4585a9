/*
 * Produces a button's look for one set of interaction states. It starts from the kind's defaults
 * and then lays each property of the optional parsed "style" over them. forControl builds the
 * palette from the theme and parses the style once. resolve is then called for each state set and
 * needs neither the theme nor the control.
 */
#include "controls/button_base/button_style_resolver.h"

#include "controls/button_base/button_defaults.h"
#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"

namespace {

// The style's value for the states, when its map gives one.
template <typename T>
void overlay(T& target, const std::optional<WidgetStateProperty<T>>& property,
             WidgetStates states) {
    if (!property) {
        return;
    }
    // A map that resolves to nothing for these states leaves the default in place, unlike the
    // side, which resolve assigns directly.
    if (std::optional<T> value = property->resolve(states)) {
        target = std::move(*value);
    }
}

}  // namespace

ButtonStyleResolver::ButtonStyleResolver(ButtonKind kind, ButtonPalette palette,
                                         std::optional<ButtonStyle> style, bool withIcon)
    : kind_(kind), palette_(std::move(palette)), style_(std::move(style)), withIcon_(withIcon) {}

ButtonStyleResolver ButtonStyleResolver::forControl(ButtonKind kind, const ThemeScope& theme,
                                                    const Control& control, bool withIcon) {
    ButtonPalette palette = ButtonPalette::from(theme.theme());
    // The kind's style defaults go to the parser, so the style can fill the states its maps do not
    // name.
    std::optional<ButtonStyle> style =
        parseButtonStyle(&theme, control, buttonStyleDefaults(kind, palette));
    return ButtonStyleResolver(kind, std::move(palette), std::move(style), withIcon);
}

ButtonLook ButtonStyleResolver::resolve(WidgetStates states) const {
    ButtonLook look = buttonDefaults(kind_, palette_, states, withIcon_);
    std::optional<TextStyle> ownText;
    if (style_ && style_->textStyle) {
        ownText = style_->textStyle->resolve(states);
    }
    // The label is drawn in the foreground unless the style's text style names a color.
    look.textStyle = foregroundTextStyle(look.textStyle, ownText);
    // The text style is settled before this return, so buttons without a style go through the same
    // label-color step.
    if (!style_) {
        return look;
    }
    const ButtonStyle& style = *style_;
    overlay(look.foreground, style.foregroundColor, states);
    overlay(look.background, style.backgroundColor, states);
    overlay(look.overlay, style.overlayColor, states);
    overlay(look.shadow, style.shadowColor, states);
    overlay(look.surfaceTint, style.surfaceTintColor, states);
    // The icon follows the resolved foreground, including a style's foreground, unless the style's
    // iconColor resolves for these states. Whenever a style exists, this replaces the default icon
    // color.
    look.iconColor = look.foreground;
    overlay(look.iconColor, style.iconColor, states);
    overlay(look.elevation, style.elevation, states);
    overlay(look.padding, style.padding, states);
    overlay(look.shape, style.shape, states);
    overlay(look.iconSize, style.iconSize, states);
    if (style.side) {
        // A side map that names none of the states, without "default", draws no border.
        look.side = style.side->resolve(states);
    }
    if (style.mouseCursor) {
        look.cursor = style.mouseCursor->resolve(states);
    }
    if (style.animationDuration) {
        // The duration, like the alignment below, is one value for the whole style and is not
        // resolved per state.
        look.animationMs = int(style.animationDuration->count());
    }
    if (style.alignment) {
        look.alignment = *style.alignment;
    }
    return look;
}
