#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "controls/core/control_environment.h"
#include "state/view_models.h"

class ThemeScope;

// Everything one build of a control reads.
struct ControlBuild {
    const ControlViewModel& view;
    const ControlInputs& inputs;
    ControlEnvironment& env;
    const ThemeScope& theme;
    // The theme version the control's children inherit.
    quint64 themeVersion = 0;

    const Control& control() const { return view.control; }
    const QString& id() const { return view.control.id(); }
    // The control's own "disabled", or its parent's.
    bool disabled() const { return control().isDisabled() || inputs.parentDisabled; }
    // The control's own "adaptive" when set, else its parent's.
    std::optional<bool> adaptive() const {
        const std::optional<bool> own = control().isAdaptive();
        return own ? own : inputs.parentAdaptive;
    }
    TextDirection direction() const;
    std::vector<Control> visibleChildren() const;
    // The first visible child with this name.
    std::optional<Control> namedChild(const QString& name) const;
    // What this control hands each child it builds.
    ControlInputs childInputs() const;
};

// The widget of one control type: builds its items on the first build and updates them in
// place on later ones. The slot that owns it recreates it only when the type or the key changes.
class ControlWidget {
public:
    virtual ~ControlWidget() = default;
    // Returns the control's outermost item (common wrappers included). Throws
    // ControlBuildError when an attribute breaks the build.
    virtual ItemNode build(const ControlBuild& build) = 0;
};

// Writes the "<Kind> build: <id>" diagnostic line.
void logBuild(const char* kind, const QString& id);
