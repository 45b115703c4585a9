#pragma once

#include <QPointer>
#include <QQuickItem>

#include "controls/services/announcer.h"

// Announces through the accessibility interface of an item that shows nothing.
//
// Qt 6.4 has no announcement call, so the item takes the message as its accessible name, with
// the role that fits (alert when assertive, static text when polite, tooltip for tooltips), and
// sends the closest events: "name changed" always, then "alert" for assertive messages and
// "object shown" for tooltips. On Linux the AT-SPI bridge passes the name change on as a
// property change of "accessible-name"; screen readers speak it for objects they track, and the
// bridge drops "alert" events. Qt 6.4 carries no text direction to assistive technology, so the
// right-to-left flag has no effect here.
class AccessibleItemAnnouncer final : public Announcer {
public:
    explicit AccessibleItemAnnouncer(QQuickItem* item) : item_(item) {}
    void announce(const Announcement& announcement) override;

private:
    QPointer<QQuickItem> item_;
};
