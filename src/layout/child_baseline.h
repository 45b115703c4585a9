#pragma once

#include <optional>

class LayoutBox;

// Baselines of a laid-out parent taken from its children, in the parent's coordinates.

// The baseline nearest the top among the children that have one.
std::optional<double> highestChildBaseline(const LayoutBox& parent);

// The baseline of the first child that has one.
std::optional<double> firstChildBaseline(const LayoutBox& parent);
