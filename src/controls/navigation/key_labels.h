#pragma once

#include <QString>
#include <optional>

// The label of a key as the page reports it in "keyboard_event": letters in upper case, digits
// and symbols as themselves, named keys by their names ("Enter", "Arrow Left", "F5", " " for
// the space bar). None for the modifier keys themselves, which are reported only as flags.
std::optional<QString> keyLabel(int qtKey);

// The data of a "keyboard_event": {"key":…,"shift":…,"ctrl":…,"alt":…,"meta":…}.
QString keyboardEventData(const QString& key, bool shift, bool ctrl, bool alt, bool meta);
