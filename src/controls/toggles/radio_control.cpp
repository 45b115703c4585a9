/*
 * Builds a radio's toggle item inside its enclosing radio group and keeps its selection in step
 * with the group's "value". On the first build, `build` subscribes to the nearest "radiogroup"
 * ancestor in the store. With no group it returns an error item; otherwise it marks itself
 * selected when its own "value" equals the group's. `groupChanged` updates the selection when that
 * group changes without a rebuild. `choose` sends the chosen value to the group through `env_`,
 * which `build` stores.
 */
#include "controls/toggles/radio_control.h"

#include "base/debug_print.h"
#include "controls/core/control_events.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/toggles/toggle_attributes.h"
#include "controls/toggles/toggle_indicator_item.h"
#include "style/colors.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

const QString kGroupType = QStringLiteral("radiogroup");

using RadioTheme = ThemedComponent<ComponentThemeKind::radio>;

// The group the radio belongs to: the nearest ancestor when it is a radio group.
std::optional<Control> groupOf(const ControlAncestorViewModel& model) {
    // The type is lowercased before the comparison, so any capitalization of "radiogroup" matches.
    if (!model.ancestor || model.ancestor->type().toLower() != kGroupType) {
        return std::nullopt;
    }
    return model.ancestor;
}

QString groupValue(const Control& group) {
    // A group without "value" gives an empty string, which a radio without "value" also has, so
    // such a radio counts as selected.
    return group.attrString(QStringLiteral("value")).value_or(QString());
}

ToggleOverrides radioOverrides(const ControlBuild& build, bool cupertino) {
    ToggleOverrides overrides;
    addStateColor(overrides.container, build, "fillColor");
    addColorWhenSelected(overrides.container, build, "activeColor");
    // The iOS form also colors the container while unselected, and it returns before any theme or
    // state-layer colors.
    if (cupertino) {
        addColorUnlessSelected(overrides.container, build, "inactiveColor");
        return overrides;
    }
    const RadioTheme theme(build.theme.theme());
    addThemeColor(overrides.container, theme.get<WidgetStateProperty<QColor>>("fill_color"));
    addStateLayerColors(overrides, build);
    addThemeColor(overrides.stateLayer, theme.get<WidgetStateProperty<QColor>>("overlay_color"));
    return overrides;
}

}  // namespace

RadioControl::RadioControl() = default;

RadioControl::RadioControl(bool cupertino) : cupertino_(cupertino) {}

RadioControl::~RadioControl() = default;

ItemNode RadioControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    env_ = &build.env;
    id_ = build.id();
    const ToggleKind kind = ToggleParts::chooseKind(
        build, ToggleKind::radio, ToggleKind::cupertinoRadio, cupertino_, "CupertinoRadio");
    const bool cupertino = isCupertino(kind);
    logName_ = cupertino ? "CupertinoRadio" : "Radio";
    // The subscription is made only once; later builds reuse it and read its current model.
    if (!group_) {
        group_ = withControlAncestor(
            build.env.store, build.id(), kGroupType,
            [this](const ControlAncestorViewModel& model) { groupChanged(model); });
    }
    const std::optional<ControlAncestorViewModel>& model = group_->current();
    const std::optional<Control> group = model ? groupOf(*model) : std::nullopt;
    // Clearing `groupId_` makes `choose` do nothing, the tile's clicks go to a listener that does
    // nothing, and the build returns the error item instead of the toggle.
    if (!group) {
        groupId_.clear();
        parts_.listenToTileClicks(build, [] {});
        return showError(error_, cupertino
                                     ? QStringLiteral("CupertinoRadio control must be enclosed "
                                                      "with RadioGroup.")
                                     : QStringLiteral("Radio must be enclosed within RadioGroup"));
    }
    // Clearing the error lets `groupChanged` stop skipping its updates.
    error_.reset();
    groupId_ = group->id();
    value_ = control.attrString(QStringLiteral("value")).value_or(QString());
    toggleable_ = control.attrBool(QStringLiteral("toggleable"), false).value_or(false);
    // For example, a group "b" and a radio "b" make the radio selected, while a radio "a" in the
    // same group is not.
    selected_ = value_ == groupValue(*group);
    const bool enabled = !build.disabled();

    // Items: the ring and its label.
    ToggleItem& item = parts_.item();
    item.setKind(kind);
    const TogglePalette palette = TogglePalette::from(theme.theme());
    item.setResolver(
        [kind, palette, overrides = radioOverrides(build, cupertino)](WidgetStates states) {
            return resolveToggleLook(kind, palette, states, overrides);
        });
    item.setFocusRingColor(parseColor(control, QStringLiteral("focusColor"), &theme)
                               .value_or(theme.roleColor(ColorRole::primary)));
    item.indicator().setCheckmarkStyle(
        cupertino && control.attrBool(QStringLiteral("useCheckmarkStyle"), false).value_or(false));
    item.indicator().setValue(selected_);
    item.indicator().setOpacity(cupertino && !enabled ? kCupertinoDisabledOpacity : 1.0);
    item.setSelected(selected_);
    // A radio takes no child as its label.
    parts_.showLabel(build, std::nullopt, toggleLabelStyle(build, !cupertino));
    parts_.setAccessible(build, QAccessible::RadioButton);

    // Events: a choice goes to the group.
    ToggleItem::Callbacks callbacks;
    if (enabled) {
        callbacks.onActivate = [this] { choose(); };
    }
    callbacks.onFocusChanged = focusEventHandler(build);
    item.setCallbacks(std::move(callbacks));
    // Tile clicks are wired whether or not the radio is enabled.
    parts_.listenToTileClicks(build, [this] { choose(); });
    return parts_.finish(build);
}

void RadioControl::groupChanged(const ControlAncestorViewModel& model) {
    // The store selection's own rebuild, as its log tells.
    logBuild(logName_, id_);
    const std::optional<Control> group = groupOf(model);
    // A change is ignored when the radio now has no group, when a different group encloses it, or
    // while the error is shown.
    if (!group || group->id() != groupId_ || error_) {
        return;  // the next build of the radio shows what changed
    }
    selected_ = value_ == groupValue(*group);
    parts_.item().indicator().setValue(selected_);
    parts_.item().setSelected(selected_);
}

void RadioControl::choose() {
    if (groupId_.isEmpty() || env_ == nullptr) {
        return;
    }
    // A toggleable radio that is already selected clears the group's value instead. For example,
    // clicking a selected toggleable radio "a" sends "", and "a" is then unselected.
    const QString chosen = toggleable_ && selected_ ? QString() : value_;
    debugPrint(chosen);
    selected_ = chosen == value_;
    // The radio shows its new state at once, before the group's own change comes back through
    // `groupChanged`.
    parts_.item().indicator().setValue(selected_);
    parts_.item().setSelected(selected_);
    // The change is sent for the group's id, not the radio's, so the group's "value" is what gets
    // written.
    valueChangeHandler(env_->backend, groupId_, QStringLiteral("value"), QStringLiteral("change"))(
        chosen, chosen);
}
