/*
 * Turns a toggle's color attributes and theme values into entries appended to the per-part lists
 * of its look overrides. Plain colors become entries limited to one state or its absence, or
 * fallback-only entries that hold in every state. Per-state attributes and theme values are
 * appended as they are. Nothing is appended when the attribute or theme value is missing or does
 * not parse.
 */
#include "controls/toggles/toggle_attributes.h"

#include "style/colors.h"
#include "style/theme/theme_scope.h"

namespace {

std::optional<QColor> plainColor(const ControlBuild& build, const char* attribute) {
    return parseColor(build.control(), QLatin1String(attribute), &build.theme);
}

}  // namespace

void addStateColor(StateColors& to, const ControlBuild& build, const char* attribute) {
    if (auto color =
            parseWidgetStateColor(&build.theme, build.control(), QLatin1String(attribute))) {
        to.push_back(std::move(*color));
    }
}

void addColorWhenSelected(StateColors& to, const ControlBuild& build, const char* attribute) {
    if (const std::optional<QColor> color = plainColor(build, attribute)) {
        to.push_back(ToggleOverrides::whenSelected(*color));
    }
}

void addColorUnlessSelected(StateColors& to, const ControlBuild& build, const char* attribute) {
    if (const std::optional<QColor> color = plainColor(build, attribute)) {
        to.push_back(ToggleOverrides::unlessSelected(*color));
    }
}

void addColorWhen(StateColors& to, const ControlBuild& build, const char* attribute,
                  WidgetState state) {
    if (const std::optional<QColor> color = plainColor(build, attribute)) {
        to.push_back(ToggleOverrides::when(state, *color));
    }
}

void addColor(StateColors& to, const ControlBuild& build, const char* attribute) {
    if (const std::optional<QColor> color = plainColor(build, attribute)) {
        WidgetStateProperty<QColor> always;
        always.fallback = *color;
        to.push_back(std::move(always));
    }
}

void addThemeColor(StateColors& to, const std::optional<WidgetStateProperty<QColor>>& color) {
    if (color) {
        to.push_back(*color);
    }
}

// Splits each per-state border side into a color entry and a width entry under the same state key,
// so outline color and width stay paired. Example: a hovered entry with a blue side of width 2
// gives hovered blue in the color list and hovered 2 in the width list; an entry without a side
// gives empty values under that key.
void addBorderSide(ToggleOverrides& to,
                   const std::optional<WidgetStateProperty<BorderSide>>& side) {
    if (!side) {
        return;
    }
    WidgetStateProperty<QColor> color;
    WidgetStateProperty<double> width;
    for (const auto& entry : side->entries) {
        color.entries.push_back(
            {entry.key, entry.value ? std::optional<QColor>(entry.value->color) : std::nullopt});
        width.entries.push_back(
            {entry.key, entry.value ? std::optional<double>(entry.value->width) : std::nullopt});
    }
    if (side->fallback) {
        color.fallback = side->fallback->color;
        width.fallback = side->fallback->width;
    }
    to.outline.push_back(std::move(color));
    to.outlineWidth.push_back(std::move(width));
}

void addStateLayerColors(ToggleOverrides& to, const ControlBuild& build) {
    // The per-state "overlayColor" goes first, then the plain hover and focus colors, each limited
    // to its one state.
    addStateColor(to.stateLayer, build, "overlayColor");
    addColorWhen(to.stateLayer, build, "hoverColor", WidgetState::hovered);
    addColorWhen(to.stateLayer, build, "focusColor", WidgetState::focused);
}
