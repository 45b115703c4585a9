#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// What a gesture detector was asked to report, read from its control.
struct GestureSettings {
    // The names of the events asked for ("tap", "pan_update", ...).
    QSet<QString> events;
    int dragIntervalMs = 0;
    int hoverIntervalMs = 0;
    int multiTapTouches = 0;
    // The device kinds the tap, press, drag and scale gestures accept; none: all of them.
    std::optional<QSet<QString>> allowedDevices;
    bool trackpadScrollCausesScale = false;

    bool wants(const QString& event) const { return events.contains(event); }
    bool wantsAny(std::initializer_list<const char*> names) const {
        for (const char* name : names) {
            if (events.contains(QLatin1String(name))) {
                return true;
            }
        }
        return false;
    }
    // Whether a pointer of this kind may start a gesture (the device kind not known: only when
    // every kind is allowed).
    bool allows(const std::optional<QString>& kind) const {
        return !allowedDevices ||
               allowedDevices->contains(kind.value_or(QStringLiteral("unknown")));
    }
};
