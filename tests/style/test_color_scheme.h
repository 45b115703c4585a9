#pragma once

#include <QHash>

#include "style/color_scheme_lookup.h"

// A minimal scheme for tests: set roles answer their color, unset ones magenta.
class TestColorScheme : public ColorSchemeLookup {
public:
    QHash<int, QRgb> roles;
    bool dark = false;

    QColor roleColor(ColorRole role) const override {
        return QColor::fromRgba(roles.value(int(role), 0xFFFF00FF));
    }
    bool isDark() const override { return dark; }
};
