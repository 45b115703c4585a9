/*
 * Answers questions about control types from the shared registry: which widget to make for a type,
 * and whether a type is known or actually built. A registered type without a maker counts as known
 * but unbuilt.
 */
#include "controls/core/control_factory.h"

#include "controls/core/control_registry.h"
#include "controls/core/error_control.h"

DispatchedWidget dispatchWidget(const QString& type) {
    if (const ControlType* entry = controlRegistry().find(type); entry && entry->make) {
        return {entry->make(), entry->logName};
    }
    // The type is lower-cased for the message, so "Foo" and "foo" both read "Unknown control:
    // foo".
    return {std::make_unique<ErrorControl>(QStringLiteral("Unknown control: ") + type.toLower())};
}

bool isDispatchedType(const QString& type) {
    return controlRegistry().find(type) != nullptr;
}

bool isBuiltType(const QString& type) {
    const ControlType* entry = controlRegistry().find(type);
    return entry != nullptr && entry->make != nullptr;
}

std::vector<QString> builtTypes() {
    std::vector<QString> types;
    for (const ControlType& entry : controlRegistry().types()) {
        if (entry.make != nullptr) {
            types.push_back(entry.type);
        }
    }
    return types;
}
