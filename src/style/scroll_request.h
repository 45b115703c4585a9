#pragma once

#include <QEasingCurve>
#include <QString>
#include <optional>
#include <variant>

#include "style/animation.h"

// A "scroll_to" request of the server, read from a control's "method" attribute:
// {"n": "scroll_to", "p": {"key" | "offset" | "delta", "duration", "curve"}}.
struct ScrollRequest {
    struct Key {
        QString key;
        bool operator==(const Key&) const = default;
    };
    // A negative offset counts from the end: -1 is the very end.
    struct Offset {
        double offset = 0;
        bool operator==(const Offset&) const = default;
    };
    struct Delta {
        double delta = 0;
        bool operator==(const Delta&) const = default;
    };

    // "key" wins over "offset", "offset" over "delta".
    std::variant<Key, Offset, Delta> target;
    // Zero or less: a jump. Anything but a JSON integer counts as zero.
    int durationMs = 0;
    // "ease" unless a known curve is named.
    QEasingCurve curve;

    // The animation to move with; none for a jump.
    std::optional<ImplicitAnimationDetails> animation() const;
    bool operator==(const ScrollRequest&) const = default;
};

// The request of a "method" text; none when the text is not JSON, names another method, or
// gives no target.
std::optional<ScrollRequest> parseScrollRequest(const QString& text);

// The offset an "offset" request goes to within [0, maxExtent].
double scrollOffsetTarget(double offset, double maxExtent);
