#pragma once

#include <QColor>
#include <optional>
#include <vector>

#include "controls/core/control_widget.h"
#include "controls/toggles/toggle_look.h"

// Readers of the colors toggles take from their attributes, into the overrides of their look.

using StateColors = std::vector<WidgetStateProperty<QColor>>;

// A per-state color attribute ("fillColor"), when set.
void addStateColor(StateColors& to, const ControlBuild& build, const char* attribute);
// A plain color attribute for the selected state only ("activeColor"), or every state but it.
void addColorWhenSelected(StateColors& to, const ControlBuild& build, const char* attribute);
void addColorUnlessSelected(StateColors& to, const ControlBuild& build, const char* attribute);
// A plain color attribute for one state ("hoverColor") or for every state ("checkColor").
void addColorWhen(StateColors& to, const ControlBuild& build, const char* attribute,
                  WidgetState state);
void addColor(StateColors& to, const ControlBuild& build, const char* attribute);
// A theme's per-state color, when set.
void addThemeColor(StateColors& to, const std::optional<WidgetStateProperty<QColor>>& color);

// A per-state border side ("borderSide") as the outline's color and width.
void addBorderSide(ToggleOverrides& to, const std::optional<WidgetStateProperty<BorderSide>>& side);

// The "hoverColor", "focusColor" and "overlayColor" of a Material toggle's state layer.
void addStateLayerColors(ToggleOverrides& to, const ControlBuild& build);
