#pragma once

#include <QString>
#include <optional>

class Control;

// A checkbox's value as the server gives it in "value": none is the third state of a
// three-state checkbox (absent, empty or "null"); without "tristate" that reads as false.
std::optional<bool> checkboxValue(const Control& control, bool tristate);

// The value a click moves to: with "tristate" unset -> false -> true -> unset, else the
// inverse.
std::optional<bool> nextCheckboxValue(std::optional<bool> value, bool tristate);

// "true", "false", or "" for the third state, as written back and sent with "change".
QString toggleValueText(std::optional<bool> value);
