/*
 * Turns highlighter style sheets and the "codeTheme" attribute into a map from highlight class to
 * text style. A CSS text has its comments removed and is cut into rules at braces. Each rule's
 * declarations are read into one TextStyle, which is then laid over every single-class selector of
 * that rule. Built-in themes are read only for names on the fixed list, parsed once and kept in a
 * process-wide cache guarded by a mutex. The attribute is tried as JSON first, and on a decode
 * error its raw text is taken as a theme name.
 */
#include "controls/markdown/code_theme.h"

#include <QFile>
#include <QMutex>
#include <QRegularExpression>

#include "base/control.h"
#include "base/json_value.h"
#include "base/control_build_error.h"
#include "controls/markdown/highlighter_files.h"

namespace {

// Tries "rgb(r, g, b)" or "rgba(r, g, b, a)" first, with alpha clamped to 0..1, so "rgba(0, 0, 0,
// 1.5)" gives opaque black. Otherwise it takes the first space-separated word that QColor can
// parse, and gives nullopt when no word parses.
std::optional<QColor> cssColor(QString value) {
    value = value.trimmed();
    static const QRegularExpression rgb(
        QStringLiteral(R"(^rgba?\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*(?:,\s*([\d.]+)\s*)?\)$)"));
    if (const QRegularExpressionMatch match = rgb.match(value); match.hasMatch()) {
        QColor color(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
        if (!match.captured(4).isEmpty()) {
            color.setAlphaF(float(std::clamp(match.captured(4).toDouble(), 0.0, 1.0)));
        }
        return color;
    }
    // "background: #fff url(...)" and the like: the first word that is a color.
    for (const QString& word : value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QColor color = QColor::fromString(word);
        if (color.isValid()) {
            return color;
        }
    }
    return std::nullopt;
}

// The caller passes the property trimmed and lower-cased, and the value raw. An unknown property,
// or a value this code does not recognise, leaves the style as it was.
void applyDeclaration(TextStyle& style, const QString& property, const QString& value) {
    const QString v = value.trimmed().toLower();
    if (property == QLatin1String("color")) {
        if (std::optional<QColor> color = cssColor(value)) {
            style.color = color;
        }
    } else if (property == QLatin1String("background") ||
               property == QLatin1String("background-color")) {
        if (std::optional<QColor> color = cssColor(value)) {
            style.backgroundColor = color;
        }
    } else if (property == QLatin1String("font-weight")) {
        if (v == QLatin1String("bold") || v == QLatin1String("bolder")) {
            style.weight = 700;
        } else if (v == QLatin1String("normal")) {
            style.weight = 400;
        } else if (bool ok = false; v.toInt(&ok), ok) {
            style.weight = v.toInt();
        }
    } else if (property == QLatin1String("font-style")) {
        // Always assigned: "normal" or any other word sets italic to false for this rule.
        style.italic = v == QLatin1String("italic") || v == QLatin1String("oblique");
    } else if (property == QLatin1String("text-decoration")) {
        // Lines are only added, so "none" clears nothing; "underline line-through" sets both
        // flags.
        if (v.contains(QLatin1String("underline"))) {
            style.decoration |= TextDecorationLine::underline;
        }
        if (v.contains(QLatin1String("line-through"))) {
            style.decoration |= TextDecorationLine::lineThrough;
        }
    }
}

// The class a selector names alone, or none for compound and descendant selectors.
std::optional<QString> selectorClass(const QString& selector) {
    static const QRegularExpression single(QStringLiteral(R"(^\.hljs(?:-([A-Za-z0-9_-]+))?$)"));
    const QRegularExpressionMatch match = single.match(selector.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // The anchored pattern gives "root" for ".hljs" and "template-variable" for
    // ".hljs-template-variable". It fails for ".hljs .hljs-title" or ".hljs-title.function_", so
    // those rules are skipped.
    return match.captured(1).isEmpty() ? QStringLiteral("root") : match.captured(1);
}

QString themeFileName(const QString& name) {
    // For example, "monokai" becomes "<directory>/styles/monokai.css"; callers pass only keys
    // already checked against codeThemeNames.
    return QStringLiteral("%1/styles/%2.css").arg(highlighterDirectory(), name);
}

}  // namespace

const QStringList& codeThemeNames() {
    // Serves as the allow-list for namedCodeTheme; every entry is lower case, so a name
    // lower-cased by the caller can match it.
    static const QStringList names = {
        "a11y-dark", "a11y-light", "agate", "an-old-hope", "androidstudio", "arduino-light",
        "arta", "ascetic", "atelier-cave-dark", "atelier-cave-light", "atelier-dune-dark",
        "atelier-dune-light", "atelier-estuary-dark", "atelier-estuary-light",
        "atelier-forest-dark", "atelier-forest-light", "atelier-heath-dark",
        "atelier-heath-light", "atelier-lakeside-dark", "atelier-lakeside-light",
        "atelier-plateau-dark", "atelier-plateau-light", "atelier-savanna-dark",
        "atelier-savanna-light", "atelier-seaside-dark", "atelier-seaside-light",
        "atelier-sulphurpool-dark", "atelier-sulphurpool-light", "atom-one-dark",
        "atom-one-dark-reasonable", "atom-one-light", "brown-paper", "codepen-embed",
        "color-brewer", "darcula", "dark", "default", "docco", "dracula", "far", "foundation",
        "github", "github-gist", "gml", "googlecode", "gradient-dark", "grayscale",
        "gruvbox-dark", "gruvbox-light", "hopscotch", "hybrid", "idea", "ir-black",
        "isbl-editor-dark", "isbl-editor-light", "kimbie.dark", "kimbie.light", "lightfair",
        "magula", "mono-blue", "monokai", "monokai-sublime", "night-owl", "nord", "obsidian",
        "ocean", "paraiso-dark", "paraiso-light", "pojoaque", "purebasic", "qtcreator_dark",
        "qtcreator_light", "railscasts", "rainbow", "routeros", "school-book",
        "shades-of-purple", "solarized-dark", "solarized-light", "sunburst", "tomorrow",
        "tomorrow-night", "tomorrow-night-blue", "tomorrow-night-bright",
        "tomorrow-night-eighties", "vs", "vs2015", "xcode", "xt256", "zenburn"};
    return names;
}

// A rule's selector text runs from the end of the previous rule to its "{", and its body ends at
// the first "}" after that brace. Any text between rules, such as an at-rule head, therefore joins
// the selectors and usually fails selectorClass.
CodeTheme codeThemeFromCss(const QString& source) {
    QString css = source;
    static const QRegularExpression comments(QStringLiteral(R"(/\*.*?\*/)"),
                                             QRegularExpression::DotMatchesEverythingOption);
    // Comments go first so that braces, commas or semicolons inside them cannot split rules or
    // declarations.
    css.remove(comments);
    CodeTheme theme;
    qsizetype at = 0;
    while (true) {
        const qsizetype open = css.indexOf(QLatin1Char('{'), at);
        // Parsing stops at the first "{" that has no "}" after it; text after that point is
        // ignored.
        if (open < 0) {
            break;
        }
        const qsizetype close = css.indexOf(QLatin1Char('}'), open);
        if (close < 0) {
            break;
        }
        // ".hljs-keyword, .hljs-selector-tag { ... }" gives two selectors, and each is styled by
        // the same declarations.
        const QStringList selectors = css.mid(at, open - at).split(QLatin1Char(','));
        TextStyle declared;
        for (const QString& declaration :
             css.mid(open + 1, close - open - 1).split(QLatin1Char(';'))) {
            const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
            // A declaration with no colon, or with nothing before the colon, is skipped.
            if (colon > 0) {
                applyDeclaration(declared, declaration.left(colon).trimmed().toLower(),
                                 declaration.mid(colon + 1));
            }
        }
        for (const QString& selector : selectors) {
            if (std::optional<QString> name = selectorClass(selector)) {
                // The first mention creates an empty style, so a rule with only unrecognised
                // declarations still adds its class, with nothing set.
                TextStyle& style = theme[*name];
                // Color, background and weight are replaced only when the later rule sets them,
                // while italic and decoration accumulate. For example,
                // ".hljs-a{color:#f00;font-style:italic}
                // .hljs-a{font-weight:bold;font-style:normal}" gives red, bold and still italic.
                style.color = declared.color ? declared.color : style.color;
                style.backgroundColor =
                    declared.backgroundColor ? declared.backgroundColor : style.backgroundColor;
                style.weight = declared.weight ? declared.weight : style.weight;
                style.italic = style.italic || declared.italic;
                style.decoration |= declared.decoration;
            }
        }
        at = close + 1;
    }
    return theme;
}

CodeTheme namedCodeTheme(const QString& name) {
    // A name is trimmed and lower-cased before the list check, so " Monokai " loads "monokai". An
    // unknown name returns before the lock and is never cached.
    const QString key = name.trimmed().toLower();
    // Only the known names reach the file system: a name is never a path.
    if (!codeThemeNames().contains(key)) {
        return {};
    }
    static QMutex mutex;
    static QHash<QString, CodeTheme> cache;
    // The lock is held across the file read, so two threads asking for the same new theme read the
    // file once. An unreadable file is cached as an empty theme and is not tried again.
    const QMutexLocker lock(&mutex);
    if (const auto found = cache.constFind(key); found != cache.constEnd()) {
        return *found;
    }
    QFile file(themeFileName(key));
    CodeTheme theme;
    if (file.open(QIODevice::ReadOnly)) {
        theme = codeThemeFromCss(QString::fromUtf8(file.readAll()));
    }
    cache.insert(key, theme);
    return theme;
}

// Maps an object key to a class: "template_variable" becomes "template-variable", "class_name"
// becomes "class", and "built_in" is kept unchanged.
QString codeThemeClassName(const QString& key) {
    if (key == QLatin1String("class_name")) {
        return QStringLiteral("class");
    }
    if (key == QLatin1String("built_in")) {
        return key;
    }
    QString name = key;
    return name.replace(QLatin1Char('_'), QLatin1Char('-'));
}

CodeTheme parseMarkdownCodeTheme(const Control& control, const ColorSchemeLookup& colors) {
    const std::optional<QString> text = control.attrString(QStringLiteral("codeTheme"));
    // A missing or blank attribute gives the empty theme.
    if (!text || text->trimmed().isEmpty()) {
        return {};
    }
    std::unique_ptr<JsonDocument> json;
    try {
        json = decodeJsonText(*text);
    } catch (const ControlBuildError&) {
        // A bare name without quotes.
        return namedCodeTheme(*text);
    }
    // A JSON string such as "\"monokai\"" names a built-in theme; an array, number or other
    // non-object gives an empty theme.
    if (std::optional<QString> name = jsonString(json->root)) {
        return namedCodeTheme(*name);
    }
    if (!isJsonObject(json->root)) {
        return {};
    }
    CodeTheme theme;
    for (auto field : jsonObject(json->root)) {
        std::optional<TextStyle> style;
        try {
            style = textStyleFromJson(&colors, field.value);
        } catch (const ControlBuildError&) {
            // A malformed entry colors nothing.
        }
        if (style) {
            // Each key is decoded from UTF-8 and mapped to its class name; when two keys map to
            // the same class, the later insert replaces the earlier one.
            theme.insert(codeThemeClassName(
                             QString::fromUtf8(field.key.data(), qsizetype(field.key.size()))),
                         *style);
        }
    }
    return theme;
}
