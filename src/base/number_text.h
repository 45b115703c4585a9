#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// Integer text: optional sign, then decimal digits or "0x" and hexadecimal digits, surrounding
// white space allowed. Anything else ("1.0", "", overflow) reads as none.
std::optional<std::int64_t> parseIntegerText(QStringView text);

// Real text: decimal or exponent notation, "Infinity", "-Infinity" and "NaN", surrounding white
// space allowed. Anything else reads as none.
std::optional<double> parseRealText(QStringView text);

// The shortest text that reads back as the same value, with ".0" on whole numbers: 640.0, 620.5.
QString realToText(double value);
