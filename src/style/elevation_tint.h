#pragma once

#include <QColor>

// A Material 3 surface at an elevation: `tint` laid over `surface` with the opacity the
// elevation calls for (none at 0, 5 % at 1, 8 % at 3, 11 % at 6, 12 % at 8, 14 % at 12 and
// above, in between linearly). A transparent tint leaves the surface as it is.
QColor applySurfaceTint(const QColor& surface, const QColor& tint, double elevation);
