#pragma once

#include <QString>

// Where Debian's highlight.js lives: the script and its theme style sheets ("styles/*.css").
inline QString highlighterDirectory() {
    return QStringLiteral("/usr/share/javascript/highlight.js");
}
