/*
 * Builds the iOS-style button. Each build reads the control into a CupertinoLook of colors, sizes,
 * radius, alignment and opacity, and the body's adjuster copies it over the plain cupertino look
 * on every state change; of the values it sets, only the background depends on the state. The
 * content is either a "content" child in the button's text style or an icon and text pair that is
 * recolored with each new look. An optional "style" is resolved once at build time and overwrites
 * the foreground, background and padding gathered from the other attributes.
 */
#include "controls/buttons/cupertino_button_control.h"

#include "controls/button_base/button_body_item.h"
#include "controls/button_base/button_defaults.h"
#include "controls/button_base/button_events.h"
#include "controls/core/take_focus.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "style/colors.h"
#include "style/theme/theme_scope.h"

namespace {

// These are the defaults when "opacityOnClick", "minSize" and "borderRadius" are absent; the
// radius applies to all four corners.
constexpr double kDefaultPressedOpacity = 0.4;
constexpr double kDefaultMinSize = 44.0;
constexpr double kDefaultRadius = 8.0;
// iOS quaternary system fill, light and dark.
const QColor kQuaternaryFillLight = QColor::fromRgba(0x2D767680);
const QColor kQuaternaryFillDark = QColor::fromRgba(0x2E767680);

// The values the iOS-style button draws with, the same in every interaction state.
struct CupertinoLook {
    std::optional<QColor> foreground;
    std::optional<QColor> background;
    QColor disabledBackground;
    std::optional<QColor> iconColor;
    std::optional<QColor> focusColor;
    std::optional<double> iconSize;
    std::optional<EdgeInsets> padding;
    BorderRadius radius;
    Alignment alignment = Alignment::center();
    double pressedOpacity = kDefaultPressedOpacity;
    double minSize = kDefaultMinSize;
};

// Values are overridden only where the control gave one, except shape, radius, alignment, pressed
// opacity and minimum size, which always replace the resolved look. The icon color falls back to
// the foreground after the foreground override, so with "color" set and no icon color, the icon
// matches the text.
void adjust(ButtonLook& look, WidgetStates states, const CupertinoLook& ios) {
    const bool disabled = states.contains(WidgetState::disabled);
    if (ios.background) {
        // A disabled button with a background uses disabledBackground, which always has a value:
        // "disabledBgcolor" or the light or dark quaternary fill.
        look.background = disabled ? ios.disabledBackground : *ios.background;
    }
    if (ios.foreground) {
        look.foreground = *ios.foreground;
    }
    look.iconColor = ios.iconColor.value_or(look.foreground);
    if (ios.iconSize)
        look.iconSize = *ios.iconSize;
    if (ios.padding)
        look.padding = *ios.padding;
    if (ios.focusColor)
        look.focusRing = *ios.focusColor;
    look.shape.kind = OutlinedShapeKind::roundedRectangle;
    look.shape.radius = ios.radius;
    look.alignment = ios.alignment;
    look.pressedOpacity = ios.pressedOpacity;
    // With the default minSize of 44, the body is at least 44 by 44.
    look.minimumSize = {ios.minSize, ios.minSize};
}

}  // namespace

CupertinoButtonControl::CupertinoButtonControl() : body_(std::make_unique<ButtonBodyItem>()) {}

CupertinoButtonControl::~CupertinoButtonControl() = default;

ItemNode CupertinoButtonControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const ThemeData& data = theme.theme();
    const bool disabled = build.disabled();
    const bool selected = control.attrBool(QStringLiteral("selected"), false).value_or(false);
    const std::optional<QString> text = control.attrString(QStringLiteral("text"));
    std::optional<IconGlyph> icon = parseIcon(control.attrString(QStringLiteral("icon")));
    CupertinoLook ios;
    ios.background = parseColor(&theme, control.attrString(QStringLiteral("bgColor")));
    ios.disabledBackground =
        parseColor(&theme, control.attrString(QStringLiteral("disabledBgcolor")))
            .value_or(data.isDark() ? kQuaternaryFillDark : kQuaternaryFillLight);
    ios.foreground = parseColor(&theme, control.attrString(QStringLiteral("color")));
    ios.focusColor = parseColor(&theme, control.attrString(QStringLiteral("focusColor")));
    ios.iconSize = control.attrDouble(QStringLiteral("iconSize"));
    ios.padding = parseEdgeInsets(control, QStringLiteral("padding"));
    ios.radius =
        parseBorderRadius(control, QStringLiteral("borderRadius"))
            .value_or(BorderRadius{kDefaultRadius, kDefaultRadius, kDefaultRadius, kDefaultRadius});
    ios.alignment =
        parseAlignment(control, QStringLiteral("alignment")).value_or(Alignment::center());
    ios.pressedOpacity =
        control.attrDouble(QStringLiteral("opacityOnClick")).value_or(kDefaultPressedOpacity);
    ios.minSize = control.attrDouble(QStringLiteral("minSize")).value_or(kDefaultMinSize);
    if (icon) {
        // A selected button may swap in "selectedIcon" and takes "selectedIconColor", even when
        // disabled; with no selected color, the icon falls back to the foreground in adjust. An
        // unselected disabled button uses the theme's disabled color.
        if (selected) {
            if (const auto selectedIcon =
                    parseIcon(control.attrString(QStringLiteral("selectedIcon")))) {
                icon = selectedIcon;
            }
            ios.iconColor =
                parseColor(&theme, control.attrString(QStringLiteral("selectedIconColor")));
        } else {
            ios.iconColor =
                disabled ? data.color(ThemeColor::disabled)
                         : parseColor(&theme, control.attrString(QStringLiteral("iconColor")));
        }
    }
    // A filled button writes in the contrasting color.
    if (!ios.foreground && ios.background) {
        ios.foreground = data.cupertino.primaryContrastingColor;
    }
    // A "style" is read once, for the selected state or none, not per interaction state.
    const ButtonPalette palette = ButtonPalette::from(data);
    // The style replaces the foreground and background even when "color" or "bgColor" were given,
    // and a disabled build takes the theme's disabled foreground instead; padding always comes
    // from the rest state.
    if (const auto style = parseButtonStyle(&theme, control,
                                            buttonStyleDefaults(ButtonKind::cupertino, palette))) {
        const ButtonStyleResolver resolver(ButtonKind::cupertino, palette, style);
        const WidgetStates states = selected ? WidgetStates{WidgetState::selected} : WidgetStates{};
        const ButtonLook styled = resolver.resolve(states);
        ios.foreground = disabled ? data.color(ThemeColor::disabled) : styled.foreground;
        ios.background = styled.background;
        ios.padding = resolver.resolve({}).padding;
    }

    const std::optional<Control> contentChild = build.namedChild(QStringLiteral("content"));
    // An empty button is refused before the body changes; a content child takes precedence over
    // text and icon below.
    if (!contentChild && !text && !icon) {
        return showError(error_, QStringLiteral("CupertinoButton has nothing to display"),
                         QStringLiteral("Provide at minimum text or (visible) content"));
    }
    error_.reset();

    body_->setResolver(ButtonStyleResolver(ButtonKind::cupertino, palette, std::nullopt),
                       [ios](ButtonLook& look, WidgetStates states) { adjust(look, states, ios); });
    body_->setSelected(selected);
    if (contentChild) {
        // The content writes in the button's text style and color.
        ControlInputs inputs = build.childInputs();
        inputs.textStyle = body_->childTextStyle(disabled);
        content_.showChild(build.env, *contentChild, inputs);
    } else {
        content_.showIconAndText(icon, text, build.direction());
    }
    // Each new look recolors the content through content_, whichever of the two forms it took
    // above.
    body_->setOnLookChanged([this](const ButtonLook& look) { content_.applyLook(look); });
    body_->setContent(content_.node());
    // With no "text", the accessible name is empty, even when a content child or an icon is shown.
    body_->setAccessibleName(text.value_or(QString()));

    ButtonBodyItem::Callbacks callbacks;
    // A disabled build leaves onActivate and onLongPress empty, which the body takes as disabled;
    // focus changes are reported either way.
    if (!disabled) {
        callbacks.onActivate = buttonPressHandler(build, QStringLiteral("CupertinoButton "));
        callbacks.onLongPress = sendEventHandler(build, QStringLiteral("longPress"));
    }
    callbacks.onFocusChanged = focusEventHandler(build);
    body_->setCallbacks(std::move(callbacks));
    takeAutofocus(*body_, control, firstBuild_);
    firstBuild_ = false;
    return wrappers_.constrained(build, ItemNode::of(body_.get()));
}
