/*
 * Mounts a markdown control alone in a one-column page and checks what it renders and reports. The
 * tests cover fenced code highlighted by the shared CodeHighlighter while inline code stays plain,
 * colors for an unknown code theme, link and text taps and when the launcher opens a link,
 * drag-selection events, data-URL and invalid images, very deep nesting, and table extensions. The
 * helpers build the page's wire records, turn markdown source into a JSON string literal, walk the
 * mounted item tree on explicit stacks, and turn a character offset of a text item into a window
 * point so that clicks land on that character. Tests that read highlighted runs first wait for the
 * highlighter to go idle.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "controls/core/error_item.h"
#include "controls/markdown/code_highlighter.h"
#include "controls/markdown/highlight_view.h"
#include "items/image/image_item.h"
#include "items/text/interactive_text_item.h"
#include "style/theme/theme_scope.h"
#include "support/control_fixture.h"
#include "support/event_printer.h"
#include "support/recording_launcher.h"

namespace {

using Event = RecordingBackend::Event;

// A markdown control alone in a column, with its attributes (a JSON text without braces).
QString markdownPage(const QString& attrs, const QString& childIds = {},
                     const QString& children = {}) {
    // %1 takes the list of child ids, %2 the markdown attributes and %3 any extra records, which
    // get a leading comma only when there are some. The multi-argument arg() fills all three in
    // one pass, so a percent sign inside the markdown source is never read as a placeholder.
    // Example: markdownPage(R"("value":"x")") gives the md record {..."c":[],"value":"x"} and
    // closes the array right after it.
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]},
        {"i":"root","p":"page","t":"column","c":["md"]},
        {"i":"md","p":"root","t":"markdown","c":[%1],%2}%3])")
        .arg(childIds, attrs, children.isEmpty() ? QString() : "," + children);
}

// QJsonDocument quotes and escapes the text by serialising {"v": text}. The compact output always
// starts with the five characters {"v": and ends with }, which mid(5) and chopped(1) remove.
// Example: the text say "hi" becomes {"v":"say \"hi\""}, leaving "say \"hi\"" with its quotes.
QString jsonText(const QString& text) {
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"v", text}}).toJson(QJsonDocument::Compact))
        .mid(5)
        .chopped(1);
}

// The items of type T under `root`, in tree order, found without recursion.
template <typename T>
std::vector<T*> markdownItemsOf(QQuickItem* root) {
    // Pre-order walk on an explicit stack; `root` itself is included when it is a T.
    std::vector<T*> found;
    std::vector<QQuickItem*> stack{root};
    while (!stack.empty()) {
        QQuickItem* item = stack.back();
        stack.pop_back();
        // dynamic_cast also matches subclasses of T, not only T itself.
        if (auto* typed = dynamic_cast<T*>(item)) {
            found.push_back(typed);
        }
        const QList<QQuickItem*> children = item->childItems();
        // Children are pushed in reverse so that the first child is popped first. This keeps tree
        // order: a parent before its children, siblings left to right.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            stack.push_back(*child);
        }
    }
    return found;
}

// Counts the edges from `root` (depth 0) down to its deepest descendant. An explicit stack keeps
// this walk from recursing through the very deep trees the nesting test builds. Visiting order
// does not change a maximum, so children are pushed as they come.
int markdownItemDepth(QQuickItem* root) {
    int deepest = 0;
    std::vector<std::pair<QQuickItem*, int>> stack{{root, 0}};
    while (!stack.empty()) {
        auto [item, depth] = stack.back();
        stack.pop_back();
        deepest = std::max(deepest, depth);
        for (QQuickItem* child : item->childItems()) {
            stack.push_back({child, depth + 1});
        }
    }
    return deepest;
}

// The paragraph's plain text: all its styled runs joined, with the styles dropped.
QString textOf(const InteractiveTextItem* item) {
    QString text;
    for (const StyledRun& run : item->paragraph().runs()) {
        text += run.text;
    }
    return text;
}

// Returns the first text item, in tree order under the markdown control, whose text contains
// `part`. On a miss it records a non-fatal failure and returns null, so callers assert on the
// result before they use it.
InteractiveTextItem* textContaining(const MountedTree& tree, const QString& part) {
    for (InteractiveTextItem* item : markdownItemsOf<InteractiveTextItem>(tree.item("md"))) {
        if (textOf(item).contains(part)) {
            return item;
        }
    }
    ADD_FAILURE() << "no text with " << part.toStdString();
    return nullptr;
}

// The window point over the middle of character `offset` of a text item.
QPoint markdownPointAt(InteractiveTextItem* item, int offset) {
    // Works from the paragraph's own text layout. It takes the line holding `offset`, puts x
    // halfway between the cursor positions before and after the character, and puts y at the
    // line's vertical middle. Example: a character from x 10 to 18 on a line from y 0 to 20 gives
    // (14, 10) in item coordinates. mapToScene turns that into window coordinates, and toPoint
    // rounds it.
    const QTextLine line = item->paragraph().textLayout().lineForTextPosition(offset);
    const double x = (line.cursorToX(offset) + line.cursorToX(offset + 1)) / 2;
    return item->mapToScene(QPointF(x, line.y() + line.height() / 2)).toPoint();
}

// Moves the pointer onto the character first, then clicks there with the left button and no
// modifiers.
void clickMarkdown(MountedTree& tree, InteractiveTextItem* item, int offset) {
    const QPoint at = markdownPointAt(item, offset);
    QTest::mouseMove(&tree.window, at);
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace

// The inline code repeats the Python of the fenced block, so only the highlighter can tell the two
// apart. The second fence names a language the highlighter does not know.
TEST(MarkdownControl, FencedCodeIsHighlightedOffTheGuiThreadAndInlineCodeIsNot) {
    const QString source = QStringLiteral(
        "Inline `def f(): return 1` stays plain.\n\n```python\ndef f():\n\treturn 1\n```\n\n"
        "```no-such-language\nplain text\n```\n");
    // The code theme attribute is itself JSON text, so the theme name is a quoted string inside
    // the attribute's string.
    MountedTree tree(markdownPage(QStringLiteral(R"("value":%1,"codetheme":"\"monokai-sublime\"")")
                                      .arg(jsonText(source))));
    // Only the two fenced blocks become HighlightViews, in document order; the inline code stays
    // inside its paragraph's text.
    std::vector<HighlightView*> views = markdownItemsOf<HighlightView>(tree.item("md"));
    ASSERT_EQ(views.size(), 2u) << "inline code makes no code view";
    // Highlighting runs off the GUI thread, so runs are read only after the shared highlighter
    // reports it is idle, with 20000 as the wait limit.
    ASSERT_TRUE(CodeHighlighter::shared().waitUntilIdle(20000));
    EXPECT_TRUE(views[0]->highlighted());

    const auto& python = views[0]->textItem()->paragraph().runs();
    QString code;
    bool keywordColored = false;
    // Joins the block's runs back into its text and looks for a run that is exactly the keyword
    // def, drawn in the keyword color the monokai-sublime theme gives.
    for (const StyledRun& run : python) {
        code += run.text;
        keywordColored = keywordColored ||
                         (run.text == QLatin1String("def") && run.style.color == QColor("#f92672"));
    }
    // The fence's final line break is dropped as well, so the text ends at "1".
    EXPECT_EQ(code, QStringLiteral("def f():\n        return 1")) << "a tab is eight spaces";
    EXPECT_TRUE(keywordColored);
    EXPECT_EQ(python.front().style.fontFamily, QStringLiteral("monospace"));

    // An unknown language still gets a code view, but its text is one run in the theme's root
    // color.
    const auto& unknown = views[1]->textItem()->paragraph().runs();
    ASSERT_EQ(unknown.size(), 1u) << "an unknown language is plain text";
    EXPECT_EQ(unknown[0].style.color, QColor("#f8f8f2")) << "in the theme's root color";

    // Finds the paragraph holding the inline code by its text, then checks that none of its runs
    // took the keyword color.
    InteractiveTextItem* inline_ = textContaining(tree, QStringLiteral("def f(): return 1"));
    ASSERT_NE(inline_, nullptr);
    for (const StyledRun& run : inline_->paragraph().runs()) {
        EXPECT_NE(run.style.color, QColor("#f92672")) << "inline code is not highlighted";
    }
}

// "nope" names no theme. The highlighter still splits the block into several runs, but every run
// keeps the first run's color and none gets a background.
TEST(MarkdownControl, UnknownThemeFallsBackToTheDefaultColors) {
    MountedTree tree(markdownPage(QStringLiteral(R"("value":"```python\nx = 1\n```","codetheme":"\"nope\"")")));
    std::vector<HighlightView*> views = markdownItemsOf<HighlightView>(tree.item("md"));
    ASSERT_EQ(views.size(), 1u);
    ASSERT_TRUE(CodeHighlighter::shared().waitUntilIdle(20000));
    // Highlighted, but every run in the block's one color.
    const auto& runs = views[0]->textItem()->paragraph().runs();
    // More than one run shows the highlighter did split the block, so the equal colors below come
    // from the theme fallback and not from a skipped highlight.
    EXPECT_GT(runs.size(), 1u);
    for (const StyledRun& run : runs) {
        EXPECT_EQ(run.style.color, runs.front().style.color);
        EXPECT_FALSE(run.style.backgroundColor);
    }
}

// Each case mounts its own page. The file URL case shows that a local program is not opened even
// when links are followed.
TEST(MarkdownControl, LinksAreReportedAndOpenedOnlyWhenFollowed) {
    struct Case {
        const char* name;
        const char* follow;
        const char* href;
        bool opened;
    };
    const Case cases[] = {
        {"not followed", "false", "https://example.com/docs", false},
        {"followed", "true", "https://example.com/docs", true},
        {"a local program is never opened", "true", "file:///usr/bin/xterm", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = QStringLiteral("Read [the docs](%1) first.").arg(c.href);
        MountedTree tree(markdownPage(
            QStringLiteral(R"("value":%1,"autofollowlinks":"%2","autofollowlinkstarget":"_blank")")
                .arg(jsonText(source), c.follow)));
        // The launcher records each URL it is asked to open, with its target and the number of
        // events the backend had received by then. It is installed after mounting and before any
        // click.
        RecordingLauncher launcher(tree.backend);
        tree.env.urlLauncher = &launcher;
        InteractiveTextItem* text = textContaining(tree, QStringLiteral("the docs"));
        ASSERT_NE(text, nullptr);
        // Clicks inside the link first: the first "docs" in "Read the docs first." is the link's.
        // Then it clicks on the second character of "Read", which is plain text outside the link.
        clickMarkdown(tree, text, int(textOf(text).indexOf("docs")));
        clickMarkdown(tree, text, 1);
        // Both taps are reported in every case, the link's tap with its href, whether or not the
        // link was opened.
        const std::vector<Event> expected = {{"md", "tap_link", QString::fromUtf8(c.href)},
                                             {"md", "tap_text", std::nullopt}};
        EXPECT_EQ(tree.backend.events, expected);
        // The launcher is called once only for a followed web link, and never otherwise.
        ASSERT_EQ(launcher.opened.size(), c.opened ? 1u : 0u);
        if (c.opened) {
            EXPECT_EQ(launcher.opened[0].url, QString::fromUtf8(c.href));
            EXPECT_EQ(launcher.opened[0].target, QStringLiteral("_blank"));
            EXPECT_EQ(launcher.opened[0].eventsBefore, 0u) << "opened, then reported";
        }
    }
}

// Presses on the first character and drags to the middle of the sixth (the t of "Select"), so the
// selection covers at least "Selec".
TEST(MarkdownControl, SelectionChangesAreReported) {
    MountedTree tree(markdownPage(R"("value":"Select these words.","selectable":"true")"));
    InteractiveTextItem* text = textContaining(tree, QStringLiteral("Select"));
    ASSERT_NE(text, nullptr);
    const QPoint from = markdownPointAt(text, 0);
    const QPoint to = markdownPointAt(text, 5);
    QTest::mousePress(&tree.window, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&tree.window, to);
    QTest::mouseRelease(&tree.window, Qt::LeftButton, Qt::NoModifier, to);
    // The last event must be the selection change; earlier events are not checked.
    ASSERT_FALSE(tree.backend.events.empty());
    const Event& last = tree.backend.events.back();
    EXPECT_EQ(last.name, QStringLiteral("selection_change"));
    // The event's data is JSON text. A missing payload parses as an empty object, which then fails
    // the checks below instead of crashing.
    const QJsonObject data = QJsonDocument::fromJson(last.data.value_or("").toUtf8()).object();
    EXPECT_TRUE(data.value("text").toString().startsWith(QStringLiteral("Selec")));
    EXPECT_EQ(data.value("cause").toString(), QStringLiteral("drag"));
}

// The data URL carries the image in its own bytes. The angle brackets let the second destination
// contain spaces, and it is rejected as a URI. Only the first becomes an ImageItem, the second
// becomes an ErrorItem with its text, and the paragraph after both still renders.
TEST(MarkdownControl, DataUrlImagesShowAndBadUrisShowTheErrorBox) {
    const QString png = QStringLiteral(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
    const QString source =
        QStringLiteral("![dot](data:image/png;base64,%1)\n\n![bad](<not an uri>)\n\nafter").arg(png);
    MountedTree tree(markdownPage(QStringLiteral(R"("value":%1)").arg(jsonText(source))));
    const std::vector<ImageItem*> images = markdownItemsOf<ImageItem>(tree.item("md"));
    ASSERT_EQ(images.size(), 1u);
    // Image loading is asynchronous, so the test waits until the item reports ready before it
    // reads the natural size.
    EXPECT_TRUE(QTest::qWaitFor([&] { return images[0]->status() == ImageItem::Status::ready; }));
    EXPECT_EQ(images[0]->naturalSize(), QSizeF(1, 1));
    const std::vector<ErrorItem*> errors = markdownItemsOf<ErrorItem>(tree.item("md"));
    ASSERT_EQ(errors.size(), 1u);
    // The error text repeats the destination without its angle brackets.
    EXPECT_EQ(errors[0]->message(), QStringLiteral("Invalid image URI: not an uri"));
    EXPECT_NE(textContaining(tree, QStringLiteral("after")), nullptr) << "the rest renders";
}

// The markdown control gets a child record "err" named "error". After the image fails to load,
// that child must exist and be visible within 5000 ms.
TEST(MarkdownControl, ABrokenImageShowsTheErrorChild) {
    const QString source = QStringLiteral("![gone](/no/such/dir/picture.png)");
    MountedTree tree(markdownPage(QStringLiteral(R"("value":%1)").arg(jsonText(source)),
                                  QStringLiteral(R"("err")"),
                                  R"({"i":"err","p":"md","t":"text","n":"error","value":"missing picture"})"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return tree.item("err") != nullptr && tree.item("err")->isVisible(); }, 5000));
}

// Each "> - " opens a quote and a list, so 5000 repeats make 10000 nested containers. The
// innermost text must still render, while the mounted item tree stays under 200 levels deep, far
// short of one item per level.
TEST(MarkdownControl, TenThousandLevelsRenderWithoutOverflow) {
    const QString source = QString(QStringLiteral("> - ")).repeated(5000) + QStringLiteral("deep");
    MountedTree tree(markdownPage(QStringLiteral(R"("value":%1)").arg(jsonText(source))));
    EXPECT_NE(textContaining(tree, QStringLiteral("deep")), nullptr);
    EXPECT_LT(markdownItemDepth(tree.item("md")), 200);
}

// Without an extension set, the table syntax stays as literal paragraph text. With gitHubFlavored,
// each cell becomes its own text item.
TEST(MarkdownControl, GitHubTablesOnlyWithTheirExtensionSet) {
    const QString source = QStringLiteral("| a | b |\n|---|---|\n| 1 | 2 |\n");
    MountedTree plain(markdownPage(QStringLiteral(R"("value":%1)").arg(jsonText(source))));
    EXPECT_NE(textContaining(plain, QStringLiteral("| a | b |")), nullptr);
    MountedTree github(markdownPage(
        QStringLiteral(R"("value":%1,"extensionset":"gitHubFlavored")").arg(jsonText(source))));
    // In tree order the cells come header first, then body, left to right; that is the order the
    // next check expects.
    std::vector<InteractiveTextItem*> cells = markdownItemsOf<InteractiveTextItem>(github.item("md"));
    QStringList texts;
    for (InteractiveTextItem* cell : cells) {
        texts << textOf(cell);
    }
    EXPECT_EQ(texts, QStringList({"a", "b", "1", "2"}));
    // Columns of equal width.
    EXPECT_DOUBLE_EQ(cells[0]->width(), cells[1]->width());
}
