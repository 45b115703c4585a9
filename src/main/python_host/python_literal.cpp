/*
 * Escapes text into a double-quoted Python literal one UTF-16 unit at a time, and builds the
 * sys.argv list from such literals joined by commas.
 */
#include "main/python_host/python_literal.h"

namespace {

QString escapedBody(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
            case u'\\': out += QLatin1String("\\\\"); break;
            case u'"': out += QLatin1String("\\\""); break;
            case u'\n': out += QLatin1String("\\n"); break;
            case u'\r': out += QLatin1String("\\r"); break;
            case u'\t': out += QLatin1String("\\t"); break;
            default:
                // Other control characters and DEL become two-digit hex escapes: 0x01 gives \x01
                // and 0x7f gives \x7f.
                if (u < 0x20 || u == 0x7f) {
                    out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
                } else if (u == 0x85 || u == 0x2028 || u == 0x2029) {
                    // Line separators are legal in a literal but confuse editors and tools.
                    out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
                } else {
                    // Everything else, surrogate halves included, is copied unchanged, so
                    // characters outside the Basic Multilingual Plane keep both halves in order.
                    out += c;
                }
        }
    }
    return out;
}

}  // namespace

QString pythonStringLiteral(const QString& text) {
    return QLatin1Char('"') + escapedBody(text) + QLatin1Char('"');
}

QString pythonArgvLiteral(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return QStringLiteral("[\"\"]");
    }
    QStringList literals;
    literals.reserve(arguments.size());
    for (const QString& argument : arguments) {
        literals << pythonStringLiteral(argument);
    }
    return QLatin1Char('[') + literals.join(QLatin1Char(',')) + QLatin1Char(']');
}
