#pragma once

#include <QDateTime>
#include <QString>

// A moment as the ISO 8601 text controls send as their value: local time to the millisecond,
// without a zone ("2024-05-05T13:45:00.000").
inline QString isoDateTimeText(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
}
