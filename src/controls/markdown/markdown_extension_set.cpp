/*
 * Maps dialect names to MarkdownExtensionSet values, and each value to md4c parser flags.
 */
#include "controls/markdown/markdown_extension_set.h"

#include <md4c.h>

MarkdownExtensionSet parseMarkdownExtensionSet(const std::optional<QString>& text,
                                               MarkdownExtensionSet fallback) {
    // An absent attribute gives the fallback, and so does an unknown name.
    if (!text) {
        return fallback;
    }
    // The name is trimmed and lower-cased first, so " GitHubWeb " matches gitHubWeb.
    const QString name = text->trimmed().toLower();
    if (name == QLatin1String("commonmark")) {
        return MarkdownExtensionSet::commonMark;
    }
    if (name == QLatin1String("githubweb")) {
        return MarkdownExtensionSet::gitHubWeb;
    }
    if (name == QLatin1String("githubflavored")) {
        return MarkdownExtensionSet::gitHubFlavored;
    }
    return fallback;
}

unsigned markdownParserFlags(MarkdownExtensionSet set) {
    const unsigned base = MD_FLAG_NOHTML;
    // none and commonMark share the same flags, and both GitHub sets add the same GitHub dialect.
    switch (set) {
    case MarkdownExtensionSet::none:
    case MarkdownExtensionSet::commonMark:
        return base;
    case MarkdownExtensionSet::gitHubWeb:
    case MarkdownExtensionSet::gitHubFlavored:
        // Tables, strikethrough, task lists and bare web and e-mail addresses as links.
        return base | MD_DIALECT_GITHUB;
    }
    // This line is reached only for a value outside the enumeration.
    return base;
}
