#pragma once

#include <QColor>

#include "style/decoration.h"

// A Material surface raised to `elevation`: `color` under the elevation's share of `tint`
// (none when transparent), casting the elevation's shadows in `shadow`.
BoxDecoration materialSurface(const QColor& color, const QColor& tint, double elevation,
                              const QColor& shadow);
