#pragma once

#include "base/control.h"

// Whether a progress indicator takes Material's 2023 look (no track gap, no stop indicator,
// the older track color) rather than the current one. "year2023" absent leaves our default:
// the 2023 look, as the toolkit ships it.
inline bool usesYear2023Look(const Control& control) {
    return control.attrBool(QStringLiteral("year2023")).value_or(true);
}
