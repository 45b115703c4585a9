#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "controls/markdown/markdown_extension_set.h"

// Inline marks of a run, as bits.
namespace MarkdownMark {
enum : unsigned { emphasis = 1, strong = 2, strikethrough = 4, code = 8, link = 16 };
}

// One stretch of inline text in one set of marks. An image is a run of its own.
struct MarkdownRun {
    QString text;
    unsigned marks = 0;
    // The link target of a run inside a link ("" for a link without one).
    QString href;
    // An image: its source and title; `text` holds the alternative text.
    bool image = false;
    QString imageSrc;
    QString imageTitle;
    bool operator==(const MarkdownRun&) const = default;
};

enum class MarkdownBlockKind {
    document,
    paragraph,
    heading,
    codeBlock,
    blockQuote,
    bulletList,
    orderedList,
    listItem,
    rule,
    table,
    tableRow,
    tableCell,
};

enum class MarkdownCellAlign { start, left, center, right };

// A block of the document. Containers hold blocks, leaves hold runs (a code block its text).
struct MarkdownBlock {
    MarkdownBlockKind kind = MarkdownBlockKind::paragraph;
    // Heading: 1 to 6. Ordered list: the first number.
    int level = 0;
    // List item of a task list.
    bool task = false;
    bool checked = false;
    // Table row: a header row. Table cell: its alignment.
    bool header = false;
    MarkdownCellAlign align = MarkdownCellAlign::start;
    // Code block: the language of the info string ("" for none) and the verbatim text.
    QString language;
    QString code;
    std::vector<MarkdownRun> runs;
    std::vector<std::unique_ptr<MarkdownBlock>> children;
};

// How deep containers (quotes, lists, items, tables) nest at most; the blocks of deeper
// containers are kept in the deepest one shown, so a hostile document cannot make the item tree
// (and the recursion of its layout) as deep as the document.
constexpr int kMaxMarkdownNesting = 24;

struct MarkdownParseOptions {
    MarkdownExtensionSet extensions = MarkdownExtensionSet::none;
    // A single line break of the source stays a line break rather than a space.
    bool softLineBreak = false;
};

// Parses the source into blocks; the parser never fails (anything unparsable is text).
std::unique_ptr<MarkdownBlock> parseMarkdownDocument(const QString& source,
                                                     const MarkdownParseOptions& options);

// The text of a code element as the code view shows it: each tab as eight spaces, without the
// final line break.
QString markdownCodeText(QString code);
