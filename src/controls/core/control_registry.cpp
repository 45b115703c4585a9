/*
 * Holds the control types in the order they were added, with an index from lower-case name to
 * position. `add` rejects duplicates and names not in lower case, so `find` can lower-case its
 * query and match any letter case.
 */
#include "controls/core/control_registry.h"

#include <stdexcept>

void ControlRegistry::add(const char* type, const char* logName, ControlMaker make) {
    const QString name = QString::fromLatin1(type);
    // Two families claiming one type is a programming error that tests catch at start-up.
    if (index_.contains(name) || name != name.toLower()) {
        throw std::logic_error("control type registered twice or not in lower case: " +
                               std::string(type));
    }
    // The index records the position the entry is about to take in `types_`.
    index_.insert(name, types_.size());
    types_.push_back({name, logName, make});
}

void ControlRegistry::addUnbuilt(const char* type) {
    add(type, nullptr, nullptr);
}

const ControlType* ControlRegistry::find(const QString& type) const {
    const auto found = index_.constFind(type.toLower());
    return found == index_.cend() ? nullptr : &types_[*found];
}
