/*
 * Parses responsive numbers from a control attribute and selects the value for a page width.
 * Parsing turns the attribute's JSON into name-value pairs in source order and appends a "" entry
 * with the fallback when none was given. Selection starts from the "" value and replaces it with
 * the value of the widest known breakpoint not above the width.
 */
#include "controls/layout/responsive_number.h"

#include <array>

#include "base/control.h"
#include "base/json_value.h"
#include "base/number_text.h"

namespace {

struct Breakpoint {
    const char* name;
    double minWidth;
};

// Minimum page widths by breakpoint name, in ascending order; breakpointWidth matches names
// exactly.
constexpr std::array<Breakpoint, 6> kBreakpoints = {{
    {"xs", 0},
    {"sm", 576},
    {"md", 768},
    {"lg", 992},
    {"xl", 1200},
    {"xxl", 1400},
}};

// A value that is not a number, such as a string or null, becomes 0 rather than an error.
double numberOrZero(JsonValue value) {
    return isJsonNumber(value) ? value.get_double().value() : 0;
}

// True once any entry has an empty name, that is, a value covering every width.
bool hasAllWidths(const ResponsiveNumber& number) {
    for (const auto& [name, value] : number.values) {
        if (name.isEmpty()) {
            return true;
        }
    }
    return false;
}

QString describe(const ResponsiveNumber& number) {
    QString text = QStringLiteral("{");
    for (const auto& [name, value] : number.values) {
        // A size above 1 means an entry already follows the opening brace, so a separator is
        // needed, as in {md: 6, : 12}.
        if (text.size() > 1) {
            text += QStringLiteral(", ");
        }
        text += name + QStringLiteral(": ") + realToText(value);
    }
    return text + '}';
}

}  // namespace

std::optional<double> breakpointWidth(const QString& name) {
    for (const Breakpoint& breakpoint : kBreakpoints) {
        if (name == QLatin1String(breakpoint.name)) {
            return breakpoint.minWidth;
        }
    }
    return std::nullopt;
}

ResponsiveNumber parseResponsiveNumber(const Control& control, const QString& attributeName,
                                       double fallback) {
    ResponsiveNumber number;
    // A missing attribute leaves the list empty, so only the fallback entry is appended below.
    if (const std::optional<QString> text = control.attrString(attributeName)) {
        const std::unique_ptr<JsonDocument> document = decodeJsonText(*text);
        if (isJsonObject(document->root)) {
            for (auto [key, value] : jsonObject(document->root)) {
                number.values.emplace_back(QString::fromUtf8(key.data(), qsizetype(key.size())),
                                           numberOrZero(value));
            }
        } else {
            // A plain number such as 6 becomes {"": 6}, so no fallback is appended.
            number.values.emplace_back(QString(), numberOrZero(document->root));
        }
    }
    if (!hasAllWidths(number)) {
        number.values.emplace_back(QString(), fallback);
    }
    return number;
}

DecodeResult<double> selectResponsiveNumber(const ResponsiveNumber& number, double pageWidth) {
    std::optional<double> result;
    for (const auto& [name, value] : number.values) {
        if (name.isEmpty()) {
            result = value;
        }
    }
    double bestWidth = 0;
    // Example: with {"sm": 6, "lg": 4, "": 12}, width 800 fits sm (576) but not lg (992), giving
    // 6; width 500 fits neither, so 12 remains. The >= lets the later of two equal widths win.
    for (const auto& [name, value] : number.values) {
        if (name.isEmpty()) {
            continue;
        }
        const std::optional<double> width = breakpointWidth(name);
        if (!width) {
            // An unknown name fails the whole selection, even when another entry would have
            // matched.
            return DecodeError{QStringLiteral("Unknown breakpoint: ") + name};
        }
        if (*width <= pageWidth && *width >= bestWidth) {
            bestWidth = *width;
            result = value;
        }
    }
    if (!result) {
        return DecodeError{QStringLiteral("Responsive number not found for width=") +
                           realToText(pageWidth) + QStringLiteral(": ") + describe(number)};
    }
    return *result;
}
