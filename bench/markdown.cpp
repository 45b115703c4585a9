// A generated markdown document of 1 MB (headings, lists, tables and 200 code blocks in three
// languages): md4c alone parsing it (the floor), our parse into blocks, and the view in a shown
// window: time to the first frame, to every block built and to every code block highlighted,
// with the longest stall of the GUI thread meanwhile (a 1 ms timer measures the gaps). The
// highlighter runs on its own thread, so the stall should stay below 50 ms.
#include <benchmark/benchmark.h>
#include <md4c.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "controls/markdown/code_highlighter.h"
#include "controls/markdown/markdown_document.h"
#include "controls/markdown/markdown_view.h"
#include "layout/box_constraints.h"
#include "layout/layout_owner.h"
#include "style/theme/theme_scope.h"
#include "support/run_benchmarks.h"

namespace {

constexpr qsizetype kDocumentBytes = 1024 * 1024;
// An upper bound: the splicing loop stops early when no further section heading lies at least one
// step ahead, so fewer blocks may be inserted.
constexpr int kCodeBlocks = 200;
// Both the window width and the layout's maximum width, so the laid-out document fills the window
// exactly.
constexpr double kWidth = 900;

// Each snippet's "%1" takes the block's index, and blocks cycle through the three languages by
// index modulo 3, so block 0 is Python, 1 C++, 2 JavaScript, 3 Python again.
const char* const kSnippets[] = {
    "```python\ndef fib(n):\n    a, b = 0, 1\n    for _ in range(n):\n        a, b = b, a + b\n"
    "    return a  # block %1\n```\n",
    "```cpp\n#include <vector>\nint sum(const std::vector<int>& v) {\n    int s = 0;\n"
    "    for (int x : v) s += x;\n    return s;  // block %1\n}\n```\n",
    "```javascript\nconst total = items.reduce((a, b) => a + b, 0);\n"
    "console.log(`total: ${total}`);  // block %1\n```\n",
};

// Whole sections are appended until the text reaches the size limit, so it overshoots by less than
// one section; code blocks are then spliced in front of section headings, making the final
// document larger than the limit.
QString generatedDocument() {
    QString text;
    int section = 0;
    QString body;
    while (true) {
        body.clear();
        // Both "%1" markers, in the heading and in the link, take the same section number from the
        // one arg() call.
        body += QStringLiteral("## Section %1\n\nSome *emphasis*, some **strong** text and a "
                               "[link](https://example.com/%1) in a paragraph long enough to "
                               "wrap once or twice in a window of ordinary width.\n\n")
                    .arg(section);
        body += QStringLiteral("- first item\n- second item with `code`\n  1. nested\n"
                               "  2. list\n\n| a | b | c |\n|---|---|---|\n| 1 | 2 | 3 |\n"
                               "| 4 | 5 | 6 |\n\n");
        ++section;
        text += body;
        // The check follows the append, so at least one section is always written.
        if (text.size() >= kDocumentBytes) {
            break;
        }
    }
    // The code blocks spread evenly through the document.
    const qsizetype step = text.size() / kCodeBlocks;
    QString withCode;
    qsizetype from = 0;
    for (int i = 0; i < kCodeBlocks; ++i) {
        // Each cut is the first heading at least `step` characters past the previous one; with
        // about 1,048,600 characters, step is about 5,243, so blocks land roughly every 5 kB.
        const qsizetype cut = text.indexOf(QStringLiteral("\n## "), from + step);
        if (cut < 0) {
            break;
        }
        // Copying through the newline before "## " keeps the heading whole and starts the code
        // block on its own line.
        withCode += text.mid(from, cut + 1 - from);
        // Each block differs, so that none is answered from the highlighter's cache.
        withCode += QLatin1Char('\n') + QString::fromUtf8(kSnippets[i % 3]).arg(i);
        from = cut + 1;
    }
    // The text after the last cut, including any sections past the last inserted block.
    withCode += text.mid(from);
    return withCode;
}

// A function-local static, built on the first call and shared by every benchmark in the process,
// so only that first call pays for generation.
const QString& document() {
    static const QString text = generatedDocument();
    return text;
}

void BM_Md4cAlone(benchmark::State& state) {
    const QByteArray bytes = document().toUtf8();
    // Every callback returns 0, so md4c walks the whole input while doing no work of its own; the
    // figure is parsing alone.
    MD_PARSER parser{};
    parser.flags = MD_DIALECT_GITHUB;
    parser.enter_block = [](MD_BLOCKTYPE, void*, void*) { return 0; };
    parser.leave_block = [](MD_BLOCKTYPE, void*, void*) { return 0; };
    parser.enter_span = [](MD_SPANTYPE, void*, void*) { return 0; };
    parser.leave_span = [](MD_SPANTYPE, void*, void*) { return 0; };
    parser.text = [](MD_TEXTTYPE, const MD_CHAR*, MD_SIZE, void*) { return 0; };
    for (auto _ : state) {
        benchmark::DoNotOptimize(md_parse(bytes.constData(), MD_SIZE(bytes.size()), &parser, nullptr));
    }
    // The UTF-8 size of the final document, code blocks included.
    state.counters["bytes"] = double(bytes.size());
}

void BM_ParseIntoBlocks(benchmark::State& state) {
    MarkdownParseOptions options;
    options.extensions = MarkdownExtensionSet::gitHubFlavored;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseMarkdownDocument(document(), options));
    }
}

// Runs the event loop until `done`, and returns the longest gap between two ticks of a 1 ms
// timer meanwhile.
template <typename Done>
double runUntil(Done done) {
    QElapsedTimer gap;
    gap.start();
    double longest = 0;
    QTimer ticks;
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        // Ticks are due every 1 ms, so a gap of 40 ms means the event loop was blocked for about
        // that long.
        longest = std::max(longest, double(gap.nsecsElapsed()) / 1e6);
        gap.restart();
    });
    ticks.start();
    QElapsedTimer limit;
    limit.start();
    // The 120 s cap ends the wait even when `done` never turns true; each pass processes events
    // for at most 5 ms.
    while (!done() && limit.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return longest;
}

void BM_MarkdownView(benchmark::State& state) {
    const ThemeScope theme;
    MarkdownViewSettings settings;
    settings.sheet = markdownStyleSheetFromTheme(theme);
    settings.codeSheet = settings.sheet;
    settings.codeTheme = namedCodeTheme(QStringLiteral("github"));
    // Warm the highlighter up: its script loads once per process.
    CodeHighlighter::shared().highlight(QStringLiteral("x = 1"), QStringLiteral("python"), {});
    CodeHighlighter::shared().waitUntilIdle(60000);
    for (auto _ : state) {
        // A fresh window per iteration; its empty first frame is awaited before the clock starts,
        // so showing the window is not timed.
        QQuickWindow window;
        window.resize(int(kWidth), 800);
        window.show();
        bool framed = false;
        QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { framed = true; });
        runUntil([&] { return framed; });
        // Cleared so that the next wait is for the frame that shows the document.
        framed = false;

        // The clock starts before parsing, so first_frame_ms covers parse, build and layout as
        // well.
        QElapsedTimer clock;
        clock.start();
        MarkdownParseOptions options;
        options.extensions = MarkdownExtensionSet::gitHubFlavored;
        std::shared_ptr<const MarkdownBlock> parsed = parseMarkdownDocument(document(), options);
        auto view = std::make_unique<MarkdownView>();
        const ItemNode root = view->build(parsed, settings, theme, {});
        LayoutOwner owner;
        owner.setRoot(root.node);
        // Lays out with unbounded height, as a scrolling document is sized by its content, and
        // places the root at the origin.
        auto relayout = [&] {
            owner.flush();
            root.node->layout(BoxConstraints::loose({kWidth, kUnbounded}));
            root.node->setOffset({0, 0});
        };
        // Layout requests made later, while blocks are built and highlighted, run on a following
        // event-loop turn rather than inside the call that raised them.
        owner.setOnPending([&] { QTimer::singleShot(0, relayout); });
        root.item->setParentItem(window.contentItem());
        relayout();
        // The three waits run in sequence against one clock; the stall reported is the longest
        // seen across all of them.
        double stall = runUntil([&] { return framed; });
        const double firstFrame = double(clock.nsecsElapsed()) / 1e6;
        stall = std::max(stall, runUntil([&] { return view->built(); }));
        const double built = double(clock.nsecsElapsed()) / 1e6;
        stall = std::max(stall, runUntil([&] { return CodeHighlighter::shared().pending() == 0; }));
        const double highlighted = double(clock.nsecsElapsed()) / 1e6;
        // Manual time is given in seconds: highlighted milliseconds divided by 1,000.
        state.SetIterationTime(highlighted / 1000);
        state.counters["first_frame_ms"] = firstFrame;
        state.counters["built_ms"] = built;
        state.counters["highlighted_ms"] = highlighted;
        state.counters["max_stall_ms"] = stall;
        state.counters["code_views"] = double(view->codeViews().size());
        // The item and the owner's root are detached before the view is released at the end of the
        // iteration.
        root.item->setParentItem(nullptr);
        owner.setRoot(nullptr);
        view.reset();
    }
}

BENCHMARK(BM_Md4cAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseIntoBlocks)->Unit(benchmark::kMillisecond);
// One iteration timed manually, so the reported time is the time until all code blocks are
// highlighted.
BENCHMARK(BM_MarkdownView)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
