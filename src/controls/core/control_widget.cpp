/*
 * Derives what a control's build reads beyond its record: the effective text direction, its
 * visible and named children, and the inputs handed to each child. The child inputs carry this
 * control's effective disabled, adaptive and direction, so a subtree inherits them one level at a
 * time.
 */
#include "controls/core/control_widget.h"

#include "base/debug_print.h"
#include "controls/core/named_children.h"

TextDirection ControlBuild::direction() const {
    // A true "rtl" forces right-to-left; otherwise the parent's direction passes through, so a
    // missing or false attribute never forces left-to-right.
    return control().attrBool(QStringLiteral("rtl"), false).value_or(false)
               ? TextDirection::RightToLeft
               : inputs.direction;
}

std::vector<Control> ControlBuild::visibleChildren() const {
    std::vector<Control> visible;
    visible.reserve(view.children.size());
    for (const Control& child : view.children) {
        if (child.isVisible()) {
            visible.push_back(child);
        }
    }
    return visible;
}

std::optional<Control> ControlBuild::namedChild(const QString& name) const {
    return firstVisibleNamed(view.children, name);
}

ControlInputs ControlBuild::childInputs() const {
    ControlInputs child;
    child.parent = control();
    child.parentDisabled = disabled();
    child.parentAdaptive = adaptive();
    child.theme = &theme;
    child.themeVersion = themeVersion;
    child.direction = direction();
    child.textStyle = inputs.textStyle;
    child.tileClicks = inputs.tileClicks;
    // A child always sits one level deeper than the control that builds it.
    child.depth = inputs.depth + 1;
    return child;
}

void logBuild(const char* kind, const QString& id) {
    // Checking first means the log string is built only when debug printing is on.
    if (debugPrintEnabled()) {
        debugPrint(QLatin1String(kind) + QStringLiteral(" build: ") + id);
    }
}
