/*
 * Turns a theme into the Material colors and label styles of bar and rail destinations. `apply`
 * copies them into a DestinationItem::Look according to the selected and disabled states. Helpers
 * fade disabled content and build the indicator's animation from the control's "animationDuration"
 * or a 500 ms default.
 */
#include "controls/navigation/destination_look.h"

#include "base/control.h"
#include "style/color_opacity.h"
#include "style/geometry.h"
#include "style/state_layer.h"
#include "style/theme/theme_scope.h"

namespace {

// The indicator grows in with the standard emphasized motion.
constexpr std::chrono::milliseconds kIndicatorDuration{500};
// The selected label is bold.
constexpr int kSelectedLabelWeight = 700;

}  // namespace

MaterialDestinationLook MaterialDestinationLook::from(const ThemeScope& theme,
                                                      std::optional<QColor> indicator) {
    MaterialDestinationLook look;
    // The control's own indicator color takes precedence over the theme's secondary container.
    look.indicator = indicator.value_or(theme.roleColor(ColorRole::secondaryContainer));
    look.selectedIcon = theme.roleColor(ColorRole::onSecondaryContainer);
    look.icon = theme.roleColor(ColorRole::onSurfaceVariant);
    look.activeContent = theme.roleColor(ColorRole::onSurface);
    look.selectedLabel = theme.roleColor(ColorRole::onSurface);
    look.label = theme.roleColor(ColorRole::onSurfaceVariant);
    look.stateLayer = theme.roleColor(ColorRole::onSurface);
    look.focusRing = theme.roleColor(ColorRole::primary);
    // A theme without labelMedium falls back to a default TextStyle. The selected style differs
    // only by weight 700.
    look.labelStyle = theme.textStyle(TextThemeRole::labelMedium).value_or(TextStyle{});
    look.selectedLabelStyle = look.labelStyle;
    look.selectedLabelStyle.weight = kSelectedLabelWeight;
    return look;
}

void MaterialDestinationLook::apply(DestinationItem::Look& look, bool selected,
                                    bool disabled) const {
    look.indicatorColor = indicator;
    look.stateLayer = stateLayer;
    look.focusRing = focusRing;
    look.labelStyle = selected ? selectedLabelStyle : labelStyle;
    look.iconColor = selected ? selectedIcon : icon;
    look.labelColor = selected ? selectedLabel : label;
    // Selected destinations keep their colors when hovered, focused or pressed; unselected ones
    // switch to activeContent.
    look.activeIconColor = selected ? selectedIcon : activeContent;
    look.activeLabelColor = selected ? selectedLabel : activeContent;
    // Fading comes after the colors are chosen, so a disabled selected destination keeps its
    // selected hues at the disabled opacity.
    if (disabled) {
        for (QColor* color :
             {&look.iconColor, &look.labelColor, &look.activeIconColor, &look.activeLabelColor}) {
            *color = disabledContent(*color);
        }
    }
}

QColor disabledContent(QColor color) {
    return scaledOpacity(color, StateLayerOpacity::disabledContent);
}

std::optional<ImplicitAnimationDetails> indicatorAnimation(const Control& control) {
    ImplicitAnimationDetails details;
    details.duration = kIndicatorDuration;
    // A parsed "animationDuration" replaces the 500 ms default, truncated to whole milliseconds.
    // The curve is OutCubic in both cases.
    if (const std::optional<Duration> own =
            parseDuration(control, QStringLiteral("animationDuration"))) {
        details.duration = std::chrono::duration_cast<std::chrono::milliseconds>(*own);
    }
    details.curve = QEasingCurve(QEasingCurve::OutCubic);
    return details;
}
