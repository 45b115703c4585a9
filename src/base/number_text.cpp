#include "base/number_text.h"

#include <locale.h>
#include <rapidjson/internal/dtoa.h>

#include <QString>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// from_chars wants Latin-1 bytes; texts with other characters never read as numbers anyway.
std::optional<std::string> asciiBytes(QStringView text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() > 0x7f) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(c.unicode()));
    }
    return bytes;
}

std::optional<std::int64_t> parseUnsignedDigits(QStringView digits, int base, bool negative) {
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    const auto bytes = asciiBytes(digits);
    if (!bytes || (*bytes)[0] == '-' || (*bytes)[0] == '+') {
        return std::nullopt;
    }
    // Parse the magnitude as unsigned so that the most negative value still reads.
    std::uint64_t magnitude = 0;
    const char* end = bytes->data() + bytes->size();
    const auto [ptr, ec] = std::from_chars(bytes->data(), end, magnitude, base);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    constexpr auto maxPositive = std::uint64_t(std::numeric_limits<std::int64_t>::max());
    if (!negative) {
        if (magnitude > maxPositive) {
            return std::nullopt;
        }
        return std::int64_t(magnitude);
    }
    if (magnitude > maxPositive + 1) {
        return std::nullopt;
    }
    return magnitude == maxPositive + 1 ? std::numeric_limits<std::int64_t>::min()
                                        : -std::int64_t(magnitude);
}

// Decimal or exponent notation: digits with an optional point (".5" and "1." included), then an
// optional exponent. Checked here because from_chars would also take "inf", "nan" and hex.
bool isDecimalRealSyntax(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    qsizetype mantissaDigits = 0;
    while (i < n && isAsciiDigit(text[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isAsciiDigit(text[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return false;
    }
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            ++i;
        }
        const qsizetype exponentStart = i;
        while (i < n && isAsciiDigit(text[i])) {
            ++i;
        }
        if (i == exponentStart) {
            return false;
        }
    }
    return i == n;
}

}  // namespace

std::optional<std::int64_t> parseIntegerText(QStringView text) {
    QStringView rest = text.trimmed();
    bool negative = false;
    if (!rest.isEmpty() && (rest[0] == u'-' || rest[0] == u'+')) {
        negative = rest[0] == u'-';
        rest = rest.mid(1);
    }
    if (rest.size() > 2 && rest[0] == u'0' && (rest[1] == u'x' || rest[1] == u'X')) {
        return parseUnsignedDigits(rest.mid(2), 16, negative);
    }
    for (QChar c : rest) {
        if (!isAsciiDigit(c)) {
            return std::nullopt;
        }
    }
    return parseUnsignedDigits(rest, 10, negative);
}

std::optional<double> parseRealText(QStringView text) {
    QStringView rest = text.trimmed();
    if (rest == u"NaN") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    bool negative = false;
    if (!rest.isEmpty() && (rest[0] == u'-' || rest[0] == u'+')) {
        negative = rest[0] == u'-';
        rest = rest.mid(1);
    }
    if (rest == u"Infinity") {
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    if (!isDecimalRealSyntax(rest)) {
        return std::nullopt;
    }
    const auto bytes = asciiBytes(rest);
    double value = 0;
    const char* end = bytes->data() + bytes->size();
    const auto [ptr, ec] = std::from_chars(bytes->data(), end, value);
    // Out of range still reads, rounded to infinity or zero; strtod_l does that in the C locale
    // whatever the process locale says about decimal points.
    if (ec == std::errc::result_out_of_range) {
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
        value = strtod_l(bytes->c_str(), nullptr, cLocale);
    } else if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

QString realToText(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    }
    // RapidJSON's shortest round-trip form; it already writes whole numbers as "640.0", and
    // exponents from 1e21 up and below 1e-6. A positive exponent gets its sign: "1e+21".
    char buffer[32];
    const char* end = rapidjson::internal::dtoa(value, buffer);
    QString text = QString::fromLatin1(buffer, end - buffer);
    const qsizetype exponent = text.indexOf(QLatin1Char('e'));
    if (exponent >= 0 && exponent + 1 < text.size() && text[exponent + 1] != QLatin1Char('-')) {
        text.insert(exponent + 1, QLatin1Char('+'));
    }
    return text;
}
