/*
 * Picks children by name: one filters a build's visible children by a list of names, keeping their
 * order, the other finds the first visible match in a list of child records.
 */
#include "controls/core/named_children.h"

std::vector<Control> namedChildren(const ControlBuild& build, const QStringList& names) {
    std::vector<Control> found;
    for (const Control& child : build.visibleChildren()) {
        // Unnamed children never match.
        if (child.name() && names.contains(*child.name())) {
            found.push_back(child);
        }
    }
    return found;
}

std::optional<Control> firstVisibleNamed(const std::vector<Control>& children,
                                         const QString& name) {
    for (const Control& child : children) {
        // An unnamed child's empty name never equals the given name.
        if (child.isVisible() && child.name() == name) {
            return child;
        }
    }
    return std::nullopt;
}
