/*
 * Builds a Material or iOS-style switch from its control. It reads "value", collects per-state
 * color overrides from the attributes into a resolver on the shared toggle item, and adds a label.
 * It also sets up thumb images for the iOS form and focus handlers. flip() is the one path for a
 * user change: it inverts the stored value, moves the indicator, swaps the thumb picture and sends
 * the new value through the change handler made in the last build, so build must run before any
 * activation.
 */
#include "controls/toggles/switch_control.h"

#include "base/debug_print.h"
#include "base/vanu_control_backend.h"
#include "controls/core/control_events.h"
#include "controls/toggles/thumb_images.h"
#include "controls/toggles/toggle_attributes.h"
#include "controls/toggles/toggle_indicator_item.h"
#include "style/colors.h"
#include "style/icons.h"
#include "style/numbers.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

using SwitchTheme = ThemedComponent<ComponentThemeKind::switch_>;

// Entries are appended, so anything the caller adds afterwards lands behind these. The outline
// width and thumb icon lists get at most one entry each here.
void addOutline(ToggleOverrides& overrides, const ControlBuild& build) {
    addStateColor(overrides.outline, build, "trackOutlineColor");
    if (auto width = parseWidgetStateDouble(build.control(), QStringLiteral("trackOutlineWidth"))) {
        overrides.outlineWidth.push_back(std::move(*width));
    }
    if (auto icon = parseWidgetStateIcon(build.control(), QStringLiteral("thumbIcon"))) {
        overrides.thumbIcon.push_back(std::move(*icon));
    }
}

// For each part the per-state attribute is added first, then the plain active and inactive
// attributes, then the switch theme's value, and the resolver receives the lists in that order.
// Example: with "trackColor" unset and "activeTrackColor" red, the container list starts with a
// red entry for the selected state only.
ToggleOverrides materialOverrides(const ControlBuild& build) {
    const SwitchTheme theme(build.theme.theme());
    ToggleOverrides overrides;
    addStateColor(overrides.container, build, "trackColor");
    addColorWhenSelected(overrides.container, build, "activeTrackColor");
    addColorUnlessSelected(overrides.container, build, "inactiveTrackColor");
    addThemeColor(overrides.container, theme.get<WidgetStateProperty<QColor>>("track_color"));
    addStateColor(overrides.foreground, build, "thumbColor");
    addColorWhenSelected(overrides.foreground, build, "activeColor");
    addColorUnlessSelected(overrides.foreground, build, "inactiveThumbColor");
    addThemeColor(overrides.foreground, theme.get<WidgetStateProperty<QColor>>("thumb_color"));
    addOutline(overrides, build);
    addThemeColor(overrides.outline, theme.get<WidgetStateProperty<QColor>>("track_outline_color"));
    if (auto width = theme.get<WidgetStateProperty<double>>("track_outline_width")) {
        overrides.outlineWidth.push_back(std::move(*width));
    }
    if (auto icon = theme.get<WidgetStateProperty<IconGlyph>>("thumb_icon")) {
        overrides.thumbIcon.push_back(std::move(*icon));
    }
    addStateLayerColors(overrides, build);
    addThemeColor(overrides.stateLayer, theme.get<WidgetStateProperty<QColor>>("overlay_color"));
    return overrides;
}

// The iOS-style switch reads its per-state colors for no state at all: one color each.
std::optional<QColor> restingColor(const ControlBuild& build, const char* attribute) {
    const auto color =
        parseWidgetStateColor(&build.theme, build.control(), QLatin1String(attribute));
    // Resolving for an empty state set gives the color meant for no state; a property that yields
    // nothing for that set gives no color.
    return color ? color->resolve(WidgetStates{}) : std::nullopt;
}

// The iOS overrides take no theme values and no state layer colors. Both active attributes feed
// the track, "activeTrackColor" first. The resting "trackColor" covers only the unselected track,
// and the resting "thumbColor" becomes a fallback-only entry that holds in every state.
ToggleOverrides cupertinoOverrides(const ControlBuild& build) {
    ToggleOverrides overrides;
    addColorWhenSelected(overrides.container, build, "activeTrackColor");
    addColorWhenSelected(overrides.container, build, "activeColor");
    addColorUnlessSelected(overrides.container, build, "inactiveTrackColor");
    if (const std::optional<QColor> track = restingColor(build, "trackColor")) {
        overrides.container.push_back(ToggleOverrides::unlessSelected(*track));
    }
    addColorUnlessSelected(overrides.foreground, build, "inactiveThumbColor");
    if (const std::optional<QColor> thumb = restingColor(build, "thumbColor")) {
        WidgetStateProperty<QColor> always;
        always.fallback = *thumb;
        overrides.foreground.push_back(std::move(always));
    }
    addOutline(overrides, build);
    return overrides;
}

}  // namespace

SwitchControl::SwitchControl() = default;

SwitchControl::SwitchControl(bool cupertino) : cupertino_(cupertino) {}

SwitchControl::~SwitchControl() = default;

ItemNode SwitchControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const ToggleKind kind =
        ToggleParts::chooseKind(build, ToggleKind::switch_, ToggleKind::cupertinoSwitch, cupertino_,
                                "CupertinoSwitchControl");
    const bool cupertino = isCupertino(kind);
    // An absent "value" reads as off.
    value_ = control.attrBool(QStringLiteral("value"), false).value_or(false);
    const bool enabled = !build.disabled();

    // Items: the track, the thumb, and the label.
    ToggleItem& item = parts_.item();
    item.setKind(kind);
    const TogglePalette palette = TogglePalette::from(theme.theme());
    // The resolver captures copies of this build's kind, palette and overrides, so the look stays
    // as built until the next build replaces the resolver.
    item.setResolver([kind, palette,
                      overrides = cupertino ? cupertinoOverrides(build)
                                            : materialOverrides(build)](WidgetStates states) {
        return resolveToggleLook(kind, palette, states, overrides);
    });
    item.setFocusRingColor(parseColor(control, QStringLiteral("focusColor"), &theme)
                               .value_or(theme.roleColor(ColorRole::primary)));
    item.indicator().setValue(value_);
    // Only the iOS switch fades as a whole when disabled.
    item.indicator().setOpacity(cupertino && !enabled ? kCupertinoDisabledOpacity : 1.0);
    item.setSelected(value_);
    const std::vector<Control> children = build.visibleChildren();
    // The iOS switch never takes a child as its label; the Material one takes the first visible
    // child, if any.
    const std::optional<Control> labelChild =
        cupertino || children.empty() ? std::nullopt : std::optional<Control>(children.front());
    // The Material switch's row with its label on the left hugs its content.
    parts_.showLabel(build, labelChild, toggleLabelStyle(build, !cupertino), !cupertino);
    parts_.setAccessible(build, QAccessible::CheckBox);
    if (cupertino) {
        // The thumb images are kept across builds, so pictures already loaded or still loading
        // stay when the attributes repeat.
        if (!images_) {
            images_ = std::make_unique<ThumbImages>();
        }
        images_->update(
            build, [this](const QImage& image) { parts_.item().indicator().setThumbImage(image); });
        images_->show(value_);
    } else {
        // Leaving the iOS form drops the loader and clears any picture it left on the thumb.
        images_.reset();
        item.indicator().setThumbImage(QImage());
    }

    // Events.
    change_ = [handler = valueChangeHandler(build, QStringLiteral("value"),
                                            QStringLiteral("change"))](const QString& text) {
        debugPrint(text);
        handler(text, text);
    };
    ToggleItem::Callbacks callbacks;
    if (enabled) {
        // A disabled switch gets no activate callback, so its own clicks and Space do nothing.
        callbacks.onActivate = [this] { flip(); };
    }
    if (cupertino) {
        callbacks.onFocusChanged = focusEventHandler(build);
    } else {
        // The Material switch says whether it holds the primary focus.
        callbacks.onFocusChanged = [backend = &build.env.backend, id = build.id()](bool focused) {
            backend->triggerControlEvent(
                id, focused ? QStringLiteral("focus") : QStringLiteral("blur"),
                focused ? QStringLiteral("true") : QStringLiteral("false"));
        };
    }
    item.setCallbacks(std::move(callbacks));
    // A tile's click flips the switch even when the switch itself is disabled.
    parts_.listenToTileClicks(build, [this] { flip(); });
    return parts_.finish(build);
}

// Both the item and a tile click land here; each call inverts the current value, so two quick
// calls return to the start and still send two changes.
void SwitchControl::flip() {
    value_ = !value_;
    parts_.item().indicator().setValue(value_);
    parts_.item().setSelected(value_);
    if (images_) {
        images_->show(value_);
    }
    change_(value_ ? QStringLiteral("true") : QStringLiteral("false"));
}
