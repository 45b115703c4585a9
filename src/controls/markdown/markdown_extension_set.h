#pragma once

#include <QString>
#include <optional>

// The markdown dialect of "extensionSet". None parses the base syntax without extensions.
enum class MarkdownExtensionSet { none, commonMark, gitHubWeb, gitHubFlavored };

// "commonMark", "gitHubWeb", "gitHubFlavored" in any letter case; anything else `fallback`.
MarkdownExtensionSet parseMarkdownExtensionSet(const std::optional<QString>& text,
                                               MarkdownExtensionSet fallback);

// The parser flags of a dialect. Raw HTML is never parsed as markup: the view draws no HTML,
// so a tag shows as the text it is.
unsigned markdownParserFlags(MarkdownExtensionSet set);
