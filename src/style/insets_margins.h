#pragma once

#include <QMarginsF>

#include "style/geometry.h"

// Insets as the layout engine takes them.
inline QMarginsF toMargins(const EdgeInsets& insets) {
    return {insets.left, insets.top, insets.right, insets.bottom};
}
