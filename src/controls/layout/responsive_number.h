#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "base/decode_result.h"

class Control;

// A number that depends on the page width: values by breakpoint name in the order the server
// gave them, "" holding the value for every width.
struct ResponsiveNumber {
    std::vector<std::pair<QString, double>> values;
    bool operator==(const ResponsiveNumber&) const = default;
};

// The attribute as a responsive number: a plain number stands for {"": number}, a value that is
// not a number counts as 0, and "" defaults to `fallback`. Malformed JSON fails the build.
ResponsiveNumber parseResponsiveNumber(const Control& control, const QString& attributeName,
                                       double fallback);

// The value for a page width: the widest breakpoint not above it wins (the later of two with the
// same width), else the "" value. An unknown breakpoint name is an error.
DecodeResult<double> selectResponsiveNumber(const ResponsiveNumber& number, double pageWidth);

// The minimum page width of a breakpoint ("xs" 0 ... "xxl" 1400); none for other names.
std::optional<double> breakpointWidth(const QString& name);
