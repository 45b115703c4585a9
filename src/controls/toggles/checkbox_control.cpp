/*
 * Builds a checkbox's toggle item from the control's attributes and the theme, and moves its value
 * on when it is activated or its tile is clicked. `build` picks the kind and reads "tristate" and
 * "value". It installs a resolver that holds copies of the palette and overrides, and wires the
 * callbacks to `flip`. `flip` advances `value_`, updates the indicator and the selection at once,
 * and sends the new value's text through `change_`. Both `change_` and `value_` are set by
 * `build`, so `flip` relies on `build` having run first.
 */
#include "controls/toggles/checkbox_control.h"

#include "base/debug_print.h"
#include "controls/core/control_events.h"
#include "controls/toggles/toggle_attributes.h"
#include "controls/toggles/toggle_indicator_item.h"
#include "controls/toggles/toggle_value.h"
#include "style/colors.h"
#include "style/decoration.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"
#include "style/widget_state_values.h"

namespace {

using CheckboxTheme = ThemedComponent<ComponentThemeKind::checkbox>;

// Gathers the Material overrides from the control's attributes and from the checkbox theme. Each
// of the container, the check color, the state layer and the border side draws on both sources.
ToggleOverrides materialOverrides(const ControlBuild& build, const CheckboxTheme& theme) {
    ToggleOverrides overrides;
    addStateColor(overrides.container, build, "fillColor");
    addColorWhenSelected(overrides.container, build, "activeColor");
    addThemeColor(overrides.container, theme.get<WidgetStateProperty<QColor>>("fill_color"));
    addColor(overrides.foreground, build, "checkColor");
    addThemeColor(overrides.foreground, theme.get<WidgetStateProperty<QColor>>("check_color"));
    addStateLayerColors(overrides, build);
    addThemeColor(overrides.stateLayer, theme.get<WidgetStateProperty<QColor>>("overlay_color"));
    addBorderSide(overrides, parseWidgetStateBorderSide(&build.theme, build.control(),
                                                        QStringLiteral("borderSide")));
    addBorderSide(overrides, theme.get<WidgetStateProperty<BorderSide>>("border_side"));
    return overrides;
}

// The iOS-style checkbox fills with "activeColor" (the theme's primary color by default).
ToggleOverrides cupertinoOverrides(const ControlBuild& build) {
    // Unlike the Material form, this reads only the control's attributes: nothing from the theme
    // and no state-layer colors.
    ToggleOverrides overrides;
    addStateColor(overrides.container, build, "fillColor");
    addColorWhenSelected(overrides.container, build, "activeColor");
    addColor(overrides.foreground, build, "checkColor");
    addBorderSide(overrides, parseWidgetStateBorderSide(&build.theme, build.control(),
                                                        QStringLiteral("borderSide")));
    return overrides;
}

}  // namespace

CheckboxControl::~CheckboxControl() = default;

ItemNode CheckboxControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const CheckboxTheme themed(theme.theme());
    const ToggleKind kind =
        ToggleParts::chooseKind(build, ToggleKind::checkbox, ToggleKind::cupertinoCheckbox,
                                cupertino_, "CupertinoCheckBox");
    const bool cupertino = isCupertino(kind);
    // "tristate" is read before "value" because `checkboxValue` needs it to decide whether an
    // unset value is allowed.
    tristate_ = control.attrBool(QStringLiteral("tristate"), false).value_or(false);
    value_ = checkboxValue(control, tristate_);
    const bool enabled = !build.disabled();

    // Items: the box and its label.
    ToggleItem& item = parts_.item();
    item.setKind(kind);
    const ToggleOverrides overrides =
        cupertino ? cupertinoOverrides(build) : materialOverrides(build, themed);
    const TogglePalette palette = TogglePalette::from(theme.theme());
    item.setResolver([kind, palette, overrides](WidgetStates states) {
        return resolveToggleLook(kind, palette, states, overrides);
    });
    // Only the Material form has an error state; the iOS form ignores "isError".
    item.setError(!cupertino && control.attrBool(QStringLiteral("isError"), false).value_or(false));
    item.setFocusRingColor(parseColor(control, QStringLiteral("focusColor"), &theme)
                               .value_or(theme.roleColor(ColorRole::primary)));
    const std::optional<OutlinedBorder> shape =
        parseOutlinedBorder(control, QStringLiteral("shape"));
    // The Material shape falls back to the theme's "shape"; the iOS shape comes from the control
    // alone.
    item.indicator().setShape(cupertino ? shape : themed.ownOr(shape, "shape"));
    item.indicator().setValue(value_);
    // Only the iOS indicator fades when disabled; the Material one stays opaque and takes its
    // disabled colors from the look.
    item.indicator().setOpacity(cupertino && !enabled ? kCupertinoDisabledOpacity : 1.0);
    // An optional compared with `false`: both true and unset count as selected, and only false is
    // unselected.
    item.setSelected(value_ != false);
    // Only the Material form takes a child as its label: the first visible child, if there is any.
    const std::optional<Control> labelChild =
        cupertino ? std::nullopt
                  : (build.visibleChildren().empty()
                         ? std::nullopt
                         : std::optional<Control>(build.visibleChildren().front()));
    parts_.showLabel(build, labelChild, toggleLabelStyle(build, !cupertino));
    parts_.setAccessible(build, QAccessible::CheckBox);

    // Events.
    change_ = [handler =
                   valueChangeHandler(build, QStringLiteral("value"), QStringLiteral("change"))](
                  const QString& text) { handler(text, text); };
    ToggleItem::Callbacks callbacks;
    // Activation is wired only while enabled; the focus callback is set either way.
    if (enabled) {
        callbacks.onActivate = [this] { flip(); };
    }
    callbacks.onFocusChanged = focusEventHandler(build);
    item.setCallbacks(std::move(callbacks));
    // A tile's click flips the checkbox even when the checkbox itself is disabled.
    parts_.listenToTileClicks(build, [this] { flip(); });
    return parts_.finish(build);
}

void CheckboxControl::flip() {
    // The new value is shown at once instead of waiting for a rebuild, and `value_` holds it until
    // the next build reads "value" again.
    value_ = nextCheckboxValue(value_, tristate_);
    parts_.item().indicator().setValue(value_);
    parts_.item().setSelected(value_ != false);
    change_(toggleValueText(value_));
}
