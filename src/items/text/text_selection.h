#pragma once

#include <QString>

// What changed a selection, by the names the server reads.
enum class SelectionCause {
    tap,
    doubleTap,
    longPress,
    forcePress,
    keyboard,
    toolbar,
    drag,
    stylusHandwriting,
    unknown,
};

QString selectionCauseName(SelectionCause cause);

// A selection as a fixed end (base) and a moving end (extent), in characters of the text.
struct TextSelection {
    int base = -1;
    int extent = -1;
    int start() const { return base < extent ? base : extent; }
    int end() const { return base < extent ? extent : base; }
    bool isValid() const { return base >= 0 && extent >= 0; }
    bool isCollapsed() const { return base == extent; }
    bool operator==(const TextSelection&) const = default;
};
