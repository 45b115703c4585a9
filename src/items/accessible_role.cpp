/*
 * Sets the role, name and checked state on an item through Qt Quick's Accessible attached object.
 */
#include "items/accessible_role.h"

#include <private/qquickaccessibleattached_p.h>

namespace {

// With `create` set, the attached object is made if it is missing; without it, only an existing
// one is found.
QQuickAccessibleAttached* attached(QQuickItem& item, bool create) {
    return qobject_cast<QQuickAccessibleAttached*>(
        qmlAttachedPropertiesObject<QQuickAccessibleAttached>(&item, create));
}

}  // namespace

void setAccessibleRole(QQuickItem& item, QAccessible::Role role, const QString& name) {
    if (QQuickAccessibleAttached* accessible = attached(item, true)) {
        accessible->setRole(role);
        accessible->setName(name);
    }
}

void setAccessibleChecked(QQuickItem& item, bool checked) {
    // An item never given a role has no attached object, so this call then does nothing.
    if (QQuickAccessibleAttached* accessible = attached(item, false)) {
        accessible->set_checkable(true);
        accessible->set_checked(checked);
    }
}
