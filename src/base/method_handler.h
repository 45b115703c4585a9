#pragma once

#include <QHash>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

// How a method call ends: a result text, or an error text.
struct MethodOutcome {
    std::optional<QString> result;
    std::optional<QString> error;
};

// A control's method handler; it calls `reply` once, now or later.
using MethodHandler = std::function<void(const QString& method, const QMap<QString, QString>& args,
                                         std::function<void(MethodOutcome)> reply)>;
using MethodHandlers = QHash<QString, MethodHandler>;
