#pragma once

#include <QPainterPath>
#include <vector>

// The dashes of `path` for a pattern of dash and gap lengths, alternating, starting with a
// dash. The place in the pattern runs on from one contour to the next; each contour starts
// with a dash. A pattern that cannot advance (empty, or only zeros), or one that would cut the
// path into more than `kMaxDashes` pieces, leaves the path whole.
QPainterPath dashPath(const QPainterPath& path, const std::vector<double>& intervals);

inline constexpr int kMaxDashes = 100000;
