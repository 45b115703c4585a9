/*
 * Checks the parser and helpers behind the markdown control without mounting anything. It covers
 * parseMarkdownDocument's block tree under each extension set, inline versus fenced code, tab
 * expansion, soft line breaks, link targets and the nesting cap. It also covers the named code
 * themes and the CSS reader they are built from, turning highlighter HTML into runs with class
 * paths, resolving image sources, and building a style sheet from a theme and from JSON. The
 * helpers walk the block tree on explicit stacks, so the deep-nesting test does not rely on
 * recursion in the test itself.
 */
#include <gtest/gtest.h>

#include "base/control_build_error.h"
#include "controls/markdown/code_highlighter.h"
#include "controls/markdown/code_theme.h"
#include "controls/markdown/markdown_document.h"
#include "controls/markdown/markdown_images.h"
#include "controls/markdown/markdown_style_sheet.h"
#include "style/theme/theme_scope.h"

namespace {

// Every block of the document in document order, without recursion.
std::vector<const MarkdownBlock*> markdownBlocksInOrder(const MarkdownBlock& root) {
    // Pre-order walk: each block is listed before its children, and the root comes first.
    std::vector<const MarkdownBlock*> found;
    std::vector<const MarkdownBlock*> stack{&root};
    while (!stack.empty()) {
        const MarkdownBlock* block = stack.back();
        stack.pop_back();
        found.push_back(block);
        // Pushing children in reverse makes the first child pop first, which keeps document order.
        for (auto child = block->children.rbegin(); child != block->children.rend(); ++child) {
            stack.push_back(child->get());
        }
    }
    return found;
}

// Counts the blocks of `kind`, the root included.
size_t countBlocks(const MarkdownBlock& root, MarkdownBlockKind kind) {
    size_t count = 0;
    for (const MarkdownBlock* block : markdownBlocksInOrder(root)) {
        count += block->kind == kind ? 1 : 0;
    }
    return count;
}

// True if any run of any block has at least one bit of `mark`. Marks form a bit set, so a run that
// carries other marks as well still counts.
bool hasMark(const MarkdownBlock& root, unsigned mark) {
    for (const MarkdownBlock* block : markdownBlocksInOrder(root)) {
        for (const MarkdownRun& run : block->runs) {
            if (run.marks & mark) {
                return true;
            }
        }
    }
    return false;
}

// Depth of the deepest block, with the root at 0 and each child one more than its parent.
int maxDepth(const MarkdownBlock& root) {
    int deepest = 0;
    std::vector<std::pair<const MarkdownBlock*, int>> stack{{&root, 0}};
    while (!stack.empty()) {
        auto [block, depth] = stack.back();
        stack.pop_back();
        deepest = std::max(deepest, depth);
        for (const auto& child : block->children) {
            stack.push_back({child.get(), depth + 1});
        }
    }
    return deepest;
}

}  // namespace

// The one source holds a table, a strikethrough and two task items, all three outside CommonMark.
// Set names match whatever their case. Absent and unknown names fall back to the default given,
// none, so each case turns on all three or none of them.
TEST(MarkdownDocument, ExtensionSetsDecideTablesStrikethroughAndTasks) {
    const QString source = QStringLiteral(
        "| a | b |\n|---|---|\n| 1 | 2 |\n\n~~gone~~\n\n- [x] done\n- [ ] open\n");
    struct Case {
        std::optional<QString> set;
        bool extended;
    };
    const Case cases[] = {
        {std::nullopt, false},
        {QStringLiteral("commonMark"), false},
        {QStringLiteral("GITHUBFLAVORED"), true},
        {QStringLiteral("gitHubWeb"), true},
        {QStringLiteral("unknown"), false},
    };
    for (const Case& c : cases) {
        // An absent set is traced as "absent", so each case is named in a failure.
        SCOPED_TRACE(c.set.value_or("absent").toStdString());
        MarkdownParseOptions options;
        // The second argument is the set used when the name is absent or not recognised.
        options.extensions = parseMarkdownExtensionSet(c.set, MarkdownExtensionSet::none);
        const auto document = parseMarkdownDocument(source, options);
        EXPECT_EQ(countBlocks(*document, MarkdownBlockKind::table), c.extended ? 1u : 0u);
        EXPECT_EQ(hasMark(*document, MarkdownMark::strikethrough), c.extended);
        size_t tasks = 0;
        for (const MarkdownBlock* block : markdownBlocksInOrder(*document)) {
            // Counts the items marked as tasks, checked or not: the [x] item and the [ ] item make
            // two.
            tasks += block->task ? 1 : 0;
        }
        EXPECT_EQ(tasks, c.extended ? 2u : 0u);
    }
}

// The paragraph splits into three runs around the inline code: the text before, the code carrying
// only the code mark, and the text after. The fence becomes a block of its own, with its info
// string as its language.
TEST(MarkdownDocument, InlineCodeIsARunAndFencedCodeABlock) {
    const auto document = parseMarkdownDocument(
        QStringLiteral("Call `print(x)` now.\n\n```python\ndef f():\n\treturn 1\n```\n"), {});
    // Exactly two top-level blocks: the paragraph and the code block, in source order.
    ASSERT_EQ(document->children.size(), 2u);
    const MarkdownBlock& paragraph = *document->children[0];
    EXPECT_EQ(paragraph.kind, MarkdownBlockKind::paragraph);
    ASSERT_EQ(paragraph.runs.size(), 3u);
    EXPECT_EQ(paragraph.runs[1].text, QStringLiteral("print(x)"));
    EXPECT_EQ(paragraph.runs[1].marks, unsigned(MarkdownMark::code));
    const MarkdownBlock& code = *document->children[1];
    EXPECT_EQ(code.kind, MarkdownBlockKind::codeBlock);
    EXPECT_EQ(code.language, QStringLiteral("python"));
    // A tab shows as eight spaces; the final line break goes.
    EXPECT_EQ(markdownCodeText(code.code), QStringLiteral("def f():\n        return 1"));
}

// Each tab becomes exactly eight spaces wherever it stands, instead of padding to the next tab
// stop: in the first case "two\tthree" keeps eight spaces after "two". Inside a list item, the
// item's two-column content indent is taken off the first tab, which leaves six spaces. Spaces
// before a tab are kept, so two plus eight gives ten.
TEST(MarkdownDocument, EveryTabOfCodeIsEightSpaces) {
    struct Case {
        const char* source;
        const char* code;
    };
    const Case cases[] = {
        {"```\n\tone\n\t\ttwo\tthree\n```\n", "        one\n                two        three"},
        {"- item\n\n  ```\n\tin a list\n  ```\n", "      in a list"},
        {"```\n  \tmixed\n```\n", "          mixed"},
        // The tab that makes the block is the block's indentation, not code.
        {"    indented\n\tcode\n", "indented\ncode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto document = parseMarkdownDocument(QString::fromUtf8(c.source), {});
        const MarkdownBlock* code = nullptr;
        for (const MarkdownBlock* block : markdownBlocksInOrder(*document)) {
            // Keeps the last code block found in document order; each case has only one.
            code = block->kind == MarkdownBlockKind::codeBlock ? block : code;
        }
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(markdownCodeText(code->code), QString::fromUtf8(c.code));
    }
}

// By default a soft line break joins the two lines with a space. softLineBreak keeps the newline
// instead. The entity &amp; in the link destination is decoded to & in href.
TEST(MarkdownDocument, SoftLineBreaksAndLinks) {
    const QString source = QStringLiteral("one\ntwo [site](https://example.com/a?b=1&amp;c=2)");
    MarkdownParseOptions spaces;
    const auto joined = parseMarkdownDocument(source, spaces);
    EXPECT_EQ(joined->children[0]->runs[0].text, QStringLiteral("one two "));
    MarkdownParseOptions breaks;
    breaks.softLineBreak = true;
    const auto kept = parseMarkdownDocument(source, breaks);
    EXPECT_EQ(kept->children[0]->runs[0].text, QStringLiteral("one\ntwo "));
    const MarkdownRun& link = kept->children[0]->runs[1];
    EXPECT_EQ(link.text, QStringLiteral("site"));
    EXPECT_EQ(link.marks, unsigned(MarkdownMark::link));
    EXPECT_EQ(link.href, QStringLiteral("https://example.com/a?b=1&c=2"));
}

TEST(MarkdownDocument, TenThousandLevelsOfNestingAreCapped) {
    // Three ways to nest deeply: 10000 quote markers, 10000 list markers on one line, and 200 list
    // items each indented two spaces more than the last.
    const int levels = 10000;
    const QString quotes = QString(QStringLiteral("> ")).repeated(levels) + QStringLiteral("deep");
    const QString lists = QString(QStringLiteral("- ")).repeated(levels) + QStringLiteral("deep");
    QString indented;
    for (int i = 0; i < 200; ++i) {
        // Line i is indented 2i spaces, so each item nests inside the one before it.
        indented += QString(i * 2, QLatin1Char(' ')) + QStringLiteral("- item\n");
    }
    for (const QString& source : {quotes, lists, indented}) {
        const auto document = parseMarkdownDocument(source, {});
        // Each shown container may hold one paragraph more.
        EXPECT_LE(maxDepth(*document), kMaxMarkdownNesting + 2);
        // The innermost text must survive the cap: "deep" for the first two sources, "item" for
        // the indented list.
        bool deepKept = false;
        for (const MarkdownBlock* block : markdownBlocksInOrder(*document)) {
            for (const MarkdownRun& run : block->runs) {
                deepKept = deepKept || run.text.contains(QStringLiteral("deep")) ||
                           run.text.contains(QStringLiteral("item"));
            }
        }
        EXPECT_TRUE(deepKept) << "the innermost text is kept";
    }
}

// Theme names match whatever their case. Keys are the highlighter's class names without the hljs-
// prefix, and the bare .hljs rule becomes "root".
TEST(MarkdownCodeTheme, NamedThemesInAnyCaseAndTheKeyRules) {
    const CodeTheme monokai = namedCodeTheme(QStringLiteral("Monokai-Sublime"));
    ASSERT_FALSE(monokai.isEmpty());
    EXPECT_EQ(monokai, namedCodeTheme(QStringLiteral("monokai-sublime")));
    EXPECT_EQ(monokai.value("keyword").color, QColor("#f92672"));
    EXPECT_EQ(monokai.value("root").backgroundColor, QColor("#23241f"));
    EXPECT_EQ(monokai.value("root").color, QColor("#f8f8f2"));
    EXPECT_EQ(monokai.value("built_in").color, QColor("#e6db74"));
    EXPECT_EQ(monokai.value("template-variable").color, QColor("#e6db74"));
    EXPECT_TRUE(monokai.value("emphasis").italic);
    // ".hljs-class .hljs-title" is not the class "title".
    EXPECT_EQ(monokai.value("title").color, QColor("#a6e22e"));
    // Every theme the highlighter ships reads, with a root style.
    for (const QString& name : codeThemeNames()) {
        EXPECT_TRUE(namedCodeTheme(name).contains(QStringLiteral("root"))) << name.toStdString();
    }
    // Unknown names, a path that climbs out of a directory, and the empty name all give an empty
    // theme.
    for (const char* unknown : {"no-such-theme", "../../../etc/passwd", ""}) {
        EXPECT_TRUE(namedCodeTheme(QString::fromUtf8(unknown)).isEmpty()) << unknown;
    }
    // Maps the highlighter's scope names to theme keys. Underscores become hyphens, except that
    // built_in keeps its underscore and class_name becomes class.
    EXPECT_EQ(codeThemeClassName("template_variable"), QStringLiteral("template-variable"));
    EXPECT_EQ(codeThemeClassName("class_name"), QStringLiteral("class"));
    EXPECT_EQ(codeThemeClassName("built_in"), QStringLiteral("built_in"));
    EXPECT_EQ(codeThemeClassName("selector_attr"), QStringLiteral("selector-attr"));
}

// A comment is skipped. The bare .hljs rule becomes root: its background shorthand yields just the
// color, and its rgb() color is read. A comma list gives both classes the rule, and a later rule
// for b adds weight and underline. The compound selector ".hljs-a .hljs-c" creates no entry for c.
TEST(MarkdownCodeTheme, CssRulesMergeAndSkipCompoundSelectors) {
    const CodeTheme theme = codeThemeFromCss(QStringLiteral(
        "/* c */ .hljs { background: #000 url(x.png); color: rgb(255, 0, 0) }\n"
        ".hljs-a, .hljs-b { color: #00ff00; }\n.hljs-b { font-weight: bold; "
        "text-decoration: underline }\n.hljs-a .hljs-c { color: #123456 }"));
    EXPECT_EQ(theme.value("root").backgroundColor, QColor(Qt::black));
    EXPECT_EQ(theme.value("root").color, QColor(Qt::red));
    EXPECT_EQ(theme.value("a").color, QColor(Qt::green));
    // "bold" is stored as the numeric weight 700.
    EXPECT_EQ(theme.value("b").weight, 700);
    EXPECT_EQ(theme.value("b").decoration, unsigned(TextDecorationLine::underline));
    EXPECT_FALSE(theme.contains(QStringLiteral("c")));
}

// Nested spans give each run the path of its class names from outer to inner, with hljs- removed.
// Text outside any span has an empty path. Entities are decoded: &lt; becomes < and &amp; becomes
// &.
TEST(MarkdownHighlighter, HtmlBecomesRunsWithTheirClassPaths) {
    const HighlightRuns runs = highlightRunsFromHtml(QStringLiteral(
        "<span class=\"hljs-function\"><span class=\"hljs-keyword\">def</span> f</span>"
        " a &lt;b&gt; &amp;&amp; c"));
    const HighlightRuns expected = {
        {"def", {"function", "keyword"}},
        {" f", {"function"}},
        {" a <b> && c", {}},
    };
    // Adjacent text with the same path stays a single run.
    EXPECT_EQ(runs, expected);
}

TEST(MarkdownImages, DataUrlsRelativePathsAndInvalidUris) {
    // The page URI is the server's. With an empty assets directory, images resolve against the
    // server; with /srv/assets they resolve against that directory.
    const QUrl pageUri(QStringLiteral("http://host.test:8550/app/page"));
    const AssetLocation server = markdownImageDirectory(pageUri, {});
    const AssetLocation assets = markdownImageDirectory(pageUri, QStringLiteral("/srv/assets"));
    // A 1x1 PNG.
    const QString png = QStringLiteral(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
    // A data URL carries the image itself, so the request's source holds the decoded bytes instead
    // of a location.
    const MarkdownImageSource data =
        markdownImageSource(QStringLiteral("data:image/png;base64,") + png, server);
    ASSERT_TRUE(data.error.isEmpty()) << data.error.toStdString();
    const auto* bytes = std::get_if<QByteArray>(&data.request.source);
    ASSERT_NE(bytes, nullptr) << "shown from its bytes, without any file or network access";
    // The bytes begin with the PNG signature, which shows the base64 was decoded.
    EXPECT_TRUE(bytes->startsWith("\x89PNG"));

    const MarkdownImageSource remote = markdownImageSource(QStringLiteral("img/logo.png"), server);
    ASSERT_TRUE(std::holds_alternative<AssetSrc>(remote.request.source));
    EXPECT_EQ(std::get<AssetSrc>(remote.request.source),
              (AssetSrc{QStringLiteral("http://host.test:8550/img/logo.png"), false}));
    const MarkdownImageSource local = markdownImageSource(QStringLiteral("img/logo.png"), assets);
    EXPECT_EQ(std::get<AssetSrc>(local.request.source),
              (AssetSrc{QStringLiteral("/srv/assets/img/logo.png"), true}));

    // An invalid URI comes back as an error text that quotes it, instead of as a request.
    const MarkdownImageSource invalid = markdownImageSource(QStringLiteral("not an uri!"), server);
    EXPECT_EQ(invalid.error, QStringLiteral("Invalid image URI: not an uri!"));
}

// Without JSON, each style comes from the theme: body text from body-medium, the first heading
// (h[0], which is h1) from headline-small, and code in monospace.
TEST(MarkdownStyleSheet, JsonKeysReplaceTheThemesValues) {
    const ThemeScope theme;
    const MarkdownStyleSheet derived = markdownStyleSheetFromTheme(theme);
    EXPECT_EQ(derived.p, theme.textStyle(TextThemeRole::bodyMedium));
    EXPECT_EQ(derived.h[0], theme.textStyle(TextThemeRole::headlineSmall));
    EXPECT_EQ(derived.code.fontFamily, QStringLiteral("monospace"));
    EXPECT_EQ(derived.blockquoteDecoration->color, QColor::fromRgba(0xFFBBDEFB));
    // JSON keys count headings from 1, so h1_text_style sets h[0] and h2_alignment sets hAlign[1].
    // Padding takes l, t, r and b as left, top, right and bottom.
    const auto json = decodeJsonText(QStringLiteral(
        R"({"h1_text_style":{"size":40},"block_spacing":20,"list_indent":30,)"
        R"("codeblock_padding":{"l":1,"t":2,"r":3,"b":4},"h2_alignment":"center"})"));
    const MarkdownStyleSheet sheet = markdownStyleSheetFromJson(theme, json->root, {});
    EXPECT_EQ(sheet.h[0].size, 40);
    EXPECT_EQ(sheet.blockSpacing, 20);
    EXPECT_EQ(sheet.listIndent, 30);
    EXPECT_EQ(sheet.codeblockPadding, (EdgeInsets{1, 2, 3, 4}));
    EXPECT_EQ(sheet.hAlign[1], TextAlign::center);
    // Keys the JSON does not give, like the paragraph style, keep the values derived from the
    // theme.
    EXPECT_EQ(sheet.p, derived.p);
    const auto list = decodeJsonText(QStringLiteral("[1]"));
    // A JSON root that is not an object throws ControlBuildError.
    EXPECT_THROW(markdownStyleSheetFromJson(theme, list->root, {}), ControlBuildError);
}
