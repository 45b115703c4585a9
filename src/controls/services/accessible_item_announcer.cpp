/*
 * Announces a message by setting the role and accessible name on the item's attached accessibility
 * object. It then sends the Qt accessibility events that fit the announcement's kind.
 */
#include "controls/services/accessible_item_announcer.h"

#include <private/qquickaccessibleattached_p.h>

#include <QAccessible>

namespace {

QAccessible::Role roleFor(const Announcement& announcement) {
    if (announcement.kind == Announcement::Kind::Tooltip) {
        return QAccessible::ToolTip;
    }
    // A tooltip keeps the tooltip role even when it is assertive.
    return announcement.assertive ? QAccessible::AlertMessage : QAccessible::StaticText;
}

void send(QQuickItem* item, QAccessible::Event type) {
    QAccessibleEvent event(item, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void AccessibleItemAnnouncer::announce(const Announcement& announcement) {
    // Nothing is announced once the item is gone, or when no attached object can be had for it.
    if (!item_) {
        return;
    }
    auto* accessible = qobject_cast<QQuickAccessibleAttached*>(
        qmlAttachedPropertiesObject<QQuickAccessibleAttached>(item_.data(), true));
    if (!accessible) {
        return;
    }
    accessible->setRole(roleFor(announcement));
    // The attached object reports a name change only when the name differs; the same message
    // twice is still two announcements.
    const bool sameName = accessible->name() == announcement.message;
    accessible->setName(announcement.message);
    if (sameName) {
        send(item_, QAccessible::NameChanged);
    }
    // A polite message sends no event beyond the name change.
    if (announcement.kind == Announcement::Kind::Tooltip) {
        send(item_, QAccessible::ObjectShow);
    } else if (announcement.assertive) {
        send(item_, QAccessible::Alert);
    }
}
