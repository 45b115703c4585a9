/*
 * Turns markdown source into a tree of MarkdownBlock nodes by running the md4c parser over its
 * UTF-8 bytes and passing each callback to a DocumentBuilder. The builder keeps a stack of open
 * blocks. Entering a block appends it to the top block's children and pushes it, and leaving pops
 * it. Text becomes runs on the top leaf or on an implicit paragraph. Span callbacks only change
 * counters and a link stack, which stamp marks and targets onto the next runs. Code block text is
 * collected separately so tab indentation can be rebuilt from the source bytes, which the builder
 * reads by reference for the whole parse.
 */
#include "controls/markdown/markdown_document.h"

#include <md4c.h>

#include <QTextDocumentFragment>
#include <algorithm>

namespace {

// Parser text is UTF-8 and its sizes are byte counts, not characters.
QString utf8(const MD_CHAR* text, MD_SIZE size) {
    return QString::fromUtf8(text, qsizetype(size));
}

// An entity such as "&amp;" or "&#x41;" as its character.
QString decodeEntity(const QString& entity) {
    // Qt's HTML reader resolves the entity; when it yields nothing, the entity text is kept as
    // written.
    const QString decoded = QTextDocumentFragment::fromHtml(entity).toPlainText();
    return decoded.isEmpty() ? entity : decoded;
}

// An attribute of the parser (link target, image source) with its entities decoded.
QString attributeText(const MD_ATTRIBUTE& attribute) {
    if (attribute.text == nullptr) {
        return {};
    }
    QString text;
    // The offsets split the attribute into typed pieces and end with one equal to `size`; piece i
    // runs from offset i to offset i+1. Example: "a&amp;b" is three pieces, normal "a", entity
    // "&amp;" and normal "b", which gives "a&b".
    for (int i = 0; attribute.substr_offsets[i] < attribute.size; ++i) {
        const MD_OFFSET from = attribute.substr_offsets[i];
        const MD_OFFSET to = attribute.substr_offsets[i + 1];
        const QString part = utf8(attribute.text + from, to - from);
        switch (attribute.substr_types[i]) {
        case MD_TEXT_ENTITY:
            text += decodeEntity(part);
            break;
        case MD_TEXT_NULLCHAR:
            // NUL bytes of the source become U+FFFD, the replacement character.
            text += QChar(0xFFFD);
            break;
        default:
            text += part;
        }
    }
    return text;
}

MarkdownCellAlign cellAlign(MD_ALIGN align) {
    switch (align) {
    case MD_ALIGN_LEFT:
        return MarkdownCellAlign::left;
    case MD_ALIGN_CENTER:
        return MarkdownCellAlign::center;
    case MD_ALIGN_RIGHT:
        return MarkdownCellAlign::right;
    // MD_ALIGN_DEFAULT, a column without colons, maps to start.
    default:
        return MarkdownCellAlign::start;
    }
}

// Builds the block tree from the parser's enter and leave calls with an explicit stack: no
// recursion, whatever the depth of the document.
class DocumentBuilder {
public:
    // The root is the document block and stays at the bottom of `open_` for the whole parse, since
    // leaving DOC pops nothing, so `open_.back()` always has a block to append to.
    DocumentBuilder(const MarkdownParseOptions& options, const QByteArray& source)
        : options_(options), source_(source), root_(std::make_unique<MarkdownBlock>()) {
        root_->kind = MarkdownBlockKind::document;
        open_.push_back(root_.get());
    }

    // Hands over the tree. Call it once after parsing, because the builder holds no root
    // afterwards.
    std::unique_ptr<MarkdownBlock> take() { return std::move(root_); }

    void enterBlock(MD_BLOCKTYPE type, void* detail) {
        // Any block boundary ends the implicit paragraph, so text after it starts a fresh one.
        implicit_ = nullptr;
        if (type == MD_BLOCK_DOC || type == MD_BLOCK_THEAD || type == MD_BLOCK_TBODY) {
            // THEAD sets the flag, TBODY clears it and DOC keeps it. None of the three makes a
            // block; table rows read the flag to mark header rows.
            inHead_ = type == MD_BLOCK_THEAD ? true : type == MD_BLOCK_TBODY ? false : inHead_;
            return;
        }
        const bool container = type == MD_BLOCK_QUOTE || type == MD_BLOCK_UL ||
                               type == MD_BLOCK_OL || type == MD_BLOCK_LI ||
                               type == MD_BLOCK_TABLE || type == MD_BLOCK_TR ||
                               type == MD_BLOCK_TH || type == MD_BLOCK_TD;
        // At the limit a container makes no block and is not pushed, but `nesting_` still counts
        // it and `skipped_` records it, so the matching leave undoes exactly this. Example: with
        // 24 containers open, a 25th is skipped, and its leaf blocks join the 24th container's
        // children.
        if (container && nesting_ >= kMaxMarkdownNesting) {
            // Too deep: the content goes on in the deepest container shown.
            ++nesting_;
            skipped_.push_back(true);
            return;
        }
        auto block = std::make_unique<MarkdownBlock>();
        switch (type) {
        case MD_BLOCK_QUOTE:
            block->kind = MarkdownBlockKind::blockQuote;
            break;
        case MD_BLOCK_UL:
            block->kind = MarkdownBlockKind::bulletList;
            break;
        case MD_BLOCK_OL:
            block->kind = MarkdownBlockKind::orderedList;
            // An ordered list keeps its first number in `level`, e.g. "3. x" gives 3.
            block->level = int(static_cast<MD_BLOCK_OL_DETAIL*>(detail)->start);
            break;
        case MD_BLOCK_LI: {
            const auto* item = static_cast<MD_BLOCK_LI_DETAIL*>(detail);
            block->kind = MarkdownBlockKind::listItem;
            block->task = item->is_task != 0;
            // A task item is checked only for an 'x' or 'X' mark; "[ ]" leaves it unchecked.
            block->checked = block->task && (item->task_mark == 'x' || item->task_mark == 'X');
            break;
        }
        case MD_BLOCK_HR:
            block->kind = MarkdownBlockKind::rule;
            break;
        case MD_BLOCK_H:
            block->kind = MarkdownBlockKind::heading;
            block->level = int(static_cast<MD_BLOCK_H_DETAIL*>(detail)->level);
            break;
        case MD_BLOCK_CODE: {
            const auto* code = static_cast<MD_BLOCK_CODE_DETAIL*>(detail);
            block->kind = MarkdownBlockKind::codeBlock;
            block->language = attributeText(code->lang);
            break;
        }
        case MD_BLOCK_TABLE:
            block->kind = MarkdownBlockKind::table;
            break;
        case MD_BLOCK_TR:
            block->kind = MarkdownBlockKind::tableRow;
            block->header = inHead_;
            break;
        case MD_BLOCK_TH:
        case MD_BLOCK_TD:
            block->kind = MarkdownBlockKind::tableCell;
            block->header = type == MD_BLOCK_TH;
            // TH and TD share md4c's cell detail, which holds the column alignment.
            block->align = cellAlign(static_cast<MD_BLOCK_TD_DETAIL*>(detail)->align);
            break;
        // Any other block type, raw HTML included, becomes a paragraph that holds its text.
        case MD_BLOCK_HTML:
        case MD_BLOCK_P:
        default:
            block->kind = MarkdownBlockKind::paragraph;
            break;
        }
        // The pointer is taken before the move: the parent's vector owns the block, and `open_`
        // only points at it until its leave.
        MarkdownBlock* raw = block.get();
        open_.back()->children.push_back(std::move(block));
        open_.push_back(raw);
        if (container) {
            ++nesting_;
        }
        // Every block that reaches here pushes false, so `skipped_` pairs one entry with each
        // block that leaveBlock pops.
        skipped_.push_back(false);
    }

    void leaveBlock(MD_BLOCKTYPE type) {
        implicit_ = nullptr;
        // These three pushed nothing on enter, so they pop nothing.
        if (type == MD_BLOCK_DOC || type == MD_BLOCK_THEAD || type == MD_BLOCK_TBODY) {
            return;
        }
        const bool skipped = skipped_.back();
        skipped_.pop_back();
        if (skipped) {
            // A skipped container was never on `open_`, so only its count is undone.
            --nesting_;
            return;
        }
        MarkdownBlock* block = open_.back();
        open_.pop_back();
        // Only container kinds counted toward `nesting_` on enter, so only they decrement it here.
        if (block->kind == MarkdownBlockKind::blockQuote ||
            block->kind == MarkdownBlockKind::bulletList ||
            block->kind == MarkdownBlockKind::orderedList ||
            block->kind == MarkdownBlockKind::listItem || block->kind == MarkdownBlockKind::table ||
            block->kind == MarkdownBlockKind::tableRow ||
            block->kind == MarkdownBlockKind::tableCell) {
            --nesting_;
        }
    }

    // Spans nest, so marks are depth counters rather than flags, and a mark stays on while its
    // count is above zero. Links push their target so that the innermost one applies to text.
    void enterSpan(MD_SPANTYPE type, void* detail) {
        switch (type) {
        case MD_SPAN_EM:
            ++emphasis_;
            break;
        case MD_SPAN_STRONG:
            ++strong_;
            break;
        case MD_SPAN_DEL:
            ++strikethrough_;
            break;
        case MD_SPAN_CODE:
            ++code_;
            break;
        case MD_SPAN_A:
            links_.push_back(attributeText(static_cast<MD_SPAN_A_DETAIL*>(detail)->href));
            break;
        case MD_SPAN_IMG: {
            const auto* image = static_cast<MD_SPAN_IMG_DETAIL*>(detail);
            // Only the outermost image makes a run. An image inside another image's alternative
            // text adds its text to the outer run. A linked image takes the target of its
            // enclosing link.
            if (imageDepth_++ == 0) {
                MarkdownRun run;
                run.image = true;
                run.imageSrc = attributeText(image->src);
                run.imageTitle = attributeText(image->title);
                run.href = links_.empty() ? QString() : links_.back();
                // The run goes where text would go, and `text` appends the alternative text to
                // this same run.
                inlineTarget()->runs.push_back(std::move(run));
            }
            break;
        }
        default:
            break;
        }
    }

    void leaveSpan(MD_SPANTYPE type) {
        switch (type) {
        case MD_SPAN_EM:
            --emphasis_;
            break;
        case MD_SPAN_STRONG:
            --strong_;
            break;
        case MD_SPAN_DEL:
            --strikethrough_;
            break;
        case MD_SPAN_CODE:
            --code_;
            break;
        case MD_SPAN_A:
            links_.pop_back();
            break;
        case MD_SPAN_IMG:
            --imageDepth_;
            break;
        default:
            break;
        }
    }

    void text(MD_TEXTTYPE type, const MD_CHAR* chars, MD_SIZE size) {
        // Code block text bypasses runs and marks and is collected verbatim in `code`.
        if (open_.back()->kind == MarkdownBlockKind::codeBlock) {
            codeText(chars, size);
            return;
        }
        MarkdownBlock* block = inlineTarget();
        QString piece;
        switch (type) {
        case MD_TEXT_NULLCHAR:
            piece = QChar(0xFFFD);
            break;
        case MD_TEXT_BR:
            piece = QStringLiteral("\n");
            break;
        case MD_TEXT_SOFTBR:
            // A single source line break becomes a space unless soft line breaks are kept.
            piece = options_.softLineBreak ? QStringLiteral("\n") : QStringLiteral(" ");
            break;
        case MD_TEXT_ENTITY:
            piece = decodeEntity(utf8(chars, size));
            break;
        default:
            piece = utf8(chars, size);
        }
        // The target's last run is the image run pushed in enterSpan, since span callbacks never
        // reset `implicit_`.
        if (imageDepth_ > 0) {
            // The image's alternative text.
            block->runs.back().text += piece;
            return;
        }
        // Marks are MarkdownMark bits, e.g. strong code inside emphasis gives 1+2+8 = 11.
        unsigned marks = 0;
        const auto mark = [&marks](bool on, unsigned bit) { marks |= on ? bit : 0U; };
        mark(emphasis_ > 0, MarkdownMark::emphasis);
        mark(strong_ > 0, MarkdownMark::strong);
        mark(strikethrough_ > 0, MarkdownMark::strikethrough);
        mark(code_ > 0, MarkdownMark::code);
        mark(!links_.empty(), MarkdownMark::link);
        const QString href = links_.empty() ? QString() : links_.back();
        std::vector<MarkdownRun>& runs = block->runs;
        // Text continues the last run when its marks and target match and that run is not an
        // image, because md4c may split plain text across callbacks: "a &amp; b" arrives in three
        // pieces and becomes one run "a & b".
        if (!runs.empty() && !runs.back().image && runs.back().marks == marks &&
            runs.back().href == href) {
            runs.back().text += piece;
            return;
        }
        MarkdownRun run;
        run.text = piece;
        run.marks = marks;
        run.href = href;
        runs.push_back(std::move(run));
    }

private:
    // The parser hands a code line's leading tabs over as spaces to tab stops of 4 columns
    // (text of its own, outside the source). A tab shows as eight spaces: the indentation is
    // widened by what the source's tabs before the line's text add over those stops.
    void codeText(const MD_CHAR* chars, MD_SIZE size) {
        const char* begin = source_.constData();
        // `chars` points into `source_` only for text taken from the source. Indentation that md4c
        // generates lies elsewhere, which is how the two are told apart.
        const bool inSource = chars >= begin && chars < begin + source_.size();
        const bool blank = std::all_of(chars, chars + size, [](char c) { return c == ' '; });
        // Generated spaces are held back until the line's text arrives, so the tab widening can be
        // added to them.
        if (!inSource && blank && size > 0) {
            pendingIndent_ += int(size);
            return;
        }
        // Example: a code line "\tx" gets 4 generated spaces, and the tab widens by 8-4 = 4, so
        // "x" is preceded by 8 spaces.
        if (pendingIndent_ > 0) {
            int indent = pendingIndent_;
            pendingIndent_ = 0;
            if (inSource) {
                indent += tabWidening(chars - begin);
            }
            open_.back()->code += QString(indent, QLatin1Char(' '));
        }
        open_.back()->code += utf8(chars, size);
    }

    // How much wider the whitespace just before `offset` on its line is with each tab as eight
    // spaces than with tab stops of 4 columns.
    int tabWidening(qsizetype offset) const {
        // Example: for line "  \tx" with `offset` at "x", the run is the two spaces and the tab,
        // starting at column 0. With stops of 4 they span 4 columns; as literal text they span
        // 1+1+8 = 10, so the result is 6.
        const char* text = source_.constData();
        qsizetype lineStart = offset;
        // Walks back to the line start, then back over the whitespace just before `offset`.
        while (lineStart > 0 && text[lineStart - 1] != '\n') {
            --lineStart;
        }
        qsizetype runStart = offset;
        while (runStart > lineStart && (text[runStart - 1] == ' ' || text[runStart - 1] == '\t')) {
            --runStart;
        }
        int column = 0;
        // Whatever precedes the run, such as a list marker, sets the column and so where the run's
        // tab stops fall.
        for (qsizetype i = lineStart; i < runStart; ++i) {
            // A tab moves to the next multiple of 4: from column 1 to 4, and from column 4 to 8.
            column = text[i] == '\t' ? (column / 4 + 1) * 4 : column + 1;
        }
        int stops = 0;
        int literal = 0;
        for (qsizetype i = runStart; i < offset; ++i) {
            const int before = column;
            column = text[i] == '\t' ? (column / 4 + 1) * 4 : column + 1;
            stops += column - before;
            literal += text[i] == '\t' ? 8 : 1;
        }
        return literal - stops;
    }

    // Where inline content goes: the open leaf block, or a paragraph of its own in a container
    // (the items of a tight list hold their text without a paragraph).
    MarkdownBlock* inlineTarget() {
        // Leaves that hold runs take text directly. A code block never gets here, because `text`
        // diverts its text first.
        MarkdownBlock* block = open_.back();
        switch (block->kind) {
        case MarkdownBlockKind::paragraph:
        case MarkdownBlockKind::heading:
        case MarkdownBlockKind::tableCell:
            return block;
        default:
            break;
        }
        // One implicit paragraph gathers text until the next block boundary resets `implicit_`, so
        // text before and after a nested list in a tight item lands in two paragraphs.
        if (implicit_ == nullptr) {
            auto paragraph = std::make_unique<MarkdownBlock>();
            implicit_ = paragraph.get();
            block->children.push_back(std::move(paragraph));
        }
        return implicit_;
    }

    MarkdownParseOptions options_;
    // A reference, so the UTF-8 array must outlive the builder; `codeText` compares pointers
    // against it.
    const QByteArray& source_;
    // Spaces md4c generated for the current code line that are not yet written.
    int pendingIndent_ = 0;
    // A paragraph made for text in a container. Its container owns it, and it is null after any
    // block boundary.
    MarkdownBlock* implicit_ = nullptr;
    std::unique_ptr<MarkdownBlock> root_;
    // Open blocks, root first. The last one receives new blocks and text.
    std::vector<MarkdownBlock*> open_;
    // Per entered block: whether it was dropped for depth.
    std::vector<bool> skipped_;
    // Containers currently open, shown or skipped, compared against kMaxMarkdownNesting.
    int nesting_ = 0;
    bool inHead_ = false;
    int emphasis_ = 0;
    int strong_ = 0;
    int strikethrough_ = 0;
    int code_ = 0;
    int imageDepth_ = 0;
    // Targets of the open links, innermost last.
    std::vector<QString> links_;
};

// Recovers the builder from md4c's user data pointer.
DocumentBuilder* builderOf(void* data) {
    return static_cast<DocumentBuilder*>(data);
}

}  // namespace

std::unique_ptr<MarkdownBlock> parseMarkdownDocument(const QString& source,
                                                     const MarkdownParseOptions& options) {
    // This UTF-8 copy lives for the whole parse because the builder refers to it.
    const QByteArray text = source.toUtf8();
    DocumentBuilder builder(options, text);
    MD_PARSER parser{};
    parser.abi_version = 0;
    parser.flags = markdownParserFlags(options.extensions);
    // Each callback returns 0, which lets md4c go on; a non-zero value would stop the parse.
    parser.enter_block = [](MD_BLOCKTYPE type, void* detail, void* data) {
        builderOf(data)->enterBlock(type, detail);
        return 0;
    };
    parser.leave_block = [](MD_BLOCKTYPE type, void*, void* data) {
        builderOf(data)->leaveBlock(type);
        return 0;
    };
    parser.enter_span = [](MD_SPANTYPE type, void* detail, void* data) {
        builderOf(data)->enterSpan(type, detail);
        return 0;
    };
    parser.leave_span = [](MD_SPANTYPE type, void*, void* data) {
        builderOf(data)->leaveSpan(type);
        return 0;
    };
    parser.text = [](MD_TEXTTYPE type, const MD_CHAR* chars, MD_SIZE size, void* data) {
        builderOf(data)->text(type, chars, size);
        return 0;
    };
    // The result of md_parse is not checked, and whatever the builder holds is returned.
    md_parse(text.constData(), MD_SIZE(text.size()), &parser, &builder);
    return builder.take();
}

QString markdownCodeText(QString code) {
    // Only one final line break is dropped. Example: "a\tb\n" becomes "a", eight spaces and "b";
    // the tab is not aligned to a stop.
    if (code.endsWith(QLatin1Char('\n'))) {
        code.chop(1);
    }
    code.replace(QLatin1Char('\t'), QString(8, QLatin1Char(' ')));
    return code;
}
