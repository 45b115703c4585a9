#pragma once

#include <array>

#include "style/brightness.h"
#include "style/color_role.h"

namespace color_science {

// The tone of every role of a tonal-spot scheme at standard contrast: the role's own tone,
// moved where it lacks contrast to its backdrop or distance to its paired role, and kept out
// of the mid tones (50 to 59) where neither light nor dark text reads well on it.
std::array<double, kColorRoleCount> tonalSpotRoleTones(Brightness brightness);

}  // namespace color_science
