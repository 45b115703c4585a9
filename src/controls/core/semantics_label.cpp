/*
 * Sets an item's accessible role and name through the Qt Quick Accessible attached object.
 */
#include "controls/core/semantics_label.h"

#include <private/qquickaccessibleattached_p.h>

void setSemanticsLabel(QQuickItem* item, const std::optional<QString>& label,
                       QAccessible::Role role) {
    const bool wanted = label && !label->isEmpty();
    auto* accessible = qobject_cast<QQuickAccessibleAttached*>(
        qmlAttachedPropertiesObject<QQuickAccessibleAttached>(item, wanted));
    if (!accessible) {
        return;
    }
    accessible->setRole(role);
    // A label that is now missing or empty clears the earlier name.
    accessible->setName(wanted ? *label : QString());
}
