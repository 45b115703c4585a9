// The gallery's live scale page, rebuilt here without Python: 1,000 rows of a label and four
// rounded containers each holding a text (10,000 controls), and a server that changes 50 random
// texts every 100 ms in one batch (500 updates a second).
//
// BM_LiveStream runs the stream for 10 s in a fresh child process and reports the share of a
// core the render thread and the GUI thread took, and the resident memory at the end; the goals
// are a quarter of a core for the render thread and 250 MB.
//
// BM_UpdateToFrame follows one attribute update on the mounted page from the wire to the screen:
// decode, reducer, view model, item update, and the next frame. It reports the GUI thread's CPU
// time per update and how many items the frame's synchronisation had to visit (only the changed
// text's, when the page is lean); the goal is 50 us. BM_UpdatesWithoutFrames times the same
// work back to back, and BM_UnchangedFrame the frame cycle alone.
#include <benchmark/benchmark.h>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <ctime>

#include "controls/core/control_environment.h"
#include "controls/core/control_host.h"
#include "protocol/message.h"
#include "state/store.h"
#include "support/child_mount.h"
#include "support/run_benchmarks.h"

namespace {

constexpr int kRows = 1000;
constexpr int kCells = 4;
constexpr int kTexts = kRows * kCells;
constexpr int kUpdatesPerTick = 50;
constexpr int kTickMs = 100;
constexpr int kStreamMs = 10'000;
const QSize kWindowSize(1280, 800);

QString livePageControlsJson() {
    QString controls;
    QString rows;
    for (int r = 0; r < kRows; ++r) {
        rows += QStringLiteral("%1\"r%2\"").arg(r ? "," : "").arg(r);
        QString cells = QStringLiteral("\"l%1\"").arg(r);
        controls +=
            QStringLiteral(
                R"(,"l%1":{"i":"l%1","p":"r%1","t":"text","c":[],"value":"row %2","width":"70"})")
                .arg(r)
                .arg(r + 1);
        for (int c = 0; c < kCells; ++c) {
            const int cell = r * kCells + c;
            cells += QStringLiteral(",\"b%1\"").arg(cell);
            controls +=
                QStringLiteral(
                    R"(,"b%1":{"i":"b%1","p":"r%2","t":"container","c":["x%1"],"width":"90","padding":"4","bgcolor":"surfacevariant","borderradius":"4"})"
                    R"(,"x%1":{"i":"x%1","p":"b%1","t":"text","n":"content","c":[],"value":"%1"})")
                    .arg(cell)
                    .arg(r);
        }
        controls +=
            QStringLiteral(R"(,"r%1":{"i":"r%1","p":"root","t":"row","c":[%2],"spacing":"6"})")
                .arg(r)
                .arg(cells);
    }
    return columnPageJson(rows, controls, QStringLiteral("4"));
}

std::string updateBatch(int count) {
    std::string batch = R"({"action":"pageControlsBatch","payload":[)";
    for (int i = 0; i < count; ++i) {
        const int text = int(QRandomGenerator::global()->bounded(kTexts));
        const int value = int(QRandomGenerator::global()->bounded(100000));
        batch += (i ? "," : "") +
                 std::string(R"({"action":"updateControlProps","payload":{"props":[{"i":"x)") +
                 std::to_string(text) + R"(","value":")" + std::to_string(value) + R"("}]}})";
    }
    return batch + "]}";
}

// CPU seconds a thread of this process has used, from /proc; the thread is found by name.
double threadCpuSeconds(const QByteArray& name) {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    double seconds = 0;
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        comm.open(QIODevice::ReadOnly);
        if (comm.readAll().trimmed() != name) {
            continue;
        }
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        stat.open(QIODevice::ReadOnly);
        const QByteArray line = stat.readAll();
        // Fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        seconds += (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
    }
    return seconds;
}

double threadCpuNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// An update of the text "x1234" to `value`, as the server sends it.
std::string textUpdate(int value) {
    return R"({"action":"updateControlProps","payload":{"props":[{"i":"x1234","value":")" +
           std::to_string(value % 100000) + R"("}]}})";
}

// A mounted live page in a shown window.
struct LivePage : MountedTree {
    MessageDecoder decoder;

    LivePage() : MountedTree(livePageControlsJson(), kWindowSize) { showAndWaitForFrame(window); }

    void apply(const std::string& message) {
        store.dispatch(*actionForMessage(decoder.decode(message).value()));
    }

    // Applies `message` and lays the page out, adding the GUI thread's time for each to the
    // totals.
    void applyAndLayOut(const std::string& message, double& applySeconds, double& layoutSeconds) {
        const double before = threadCpuNow();
        apply(message);
        const double applied = threadCpuNow();
        host->layoutNow();
        layoutSeconds += threadCpuNow() - applied;
        applySeconds += applied - before;
    }
};

// The child of BM_LiveStream: prints "<render thread %> <GUI thread %> <RSS MiB>".
int streamOnceAndPrint() {
    LivePage page;
    const double renderBefore = threadCpuSeconds("QSGRenderThread");
    const double guiBefore = threadCpuNow();
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { page.apply(updateBatch(kUpdatesPerTick)); });
    tick.start(kTickMs);
    // A real event loop, so that the GUI thread sleeps between events as the shell's does.
    QEventLoop loop;
    QTimer::singleShot(kStreamMs, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = clock.nsecsElapsed() / 1e9;
    const double render = threadCpuSeconds("QSGRenderThread") - renderBefore;
    const double gui = threadCpuNow() - guiBefore;
    std::printf("%f %f %f\n", 100 * render / seconds, 100 * gui / seconds, rssKiB() / 1024.0);
    return 0;
}

void BM_LiveStream(benchmark::State& state) {
    const std::optional<QList<QByteArray>> figures =
        childFigures(state, {QStringLiteral("--child")}, 3);
    if (!figures) {
        return;
    }
    const QList<QByteArray>& fields = *figures;
    state.counters["render_thread_percent"] = fields[0].toDouble();
    state.counters["gui_thread_percent"] = fields[1].toDouble();
    state.counters["rss_mib"] = fields[2].toDouble();
}
BENCHMARK(BM_LiveStream)->Iterations(1)->Unit(benchmark::kSecond);

void BM_UpdateToFrame(benchmark::State& state) {
    LivePage page;
    std::atomic<int> dirtyItems = 0;
    // Counted while the GUI thread waits for the synchronisation, which walks this list.
    QObject::connect(
        &page.window, &QQuickWindow::beforeSynchronizing, &page.window,
        [&] {
            int count = 0;
            QQuickWindowPrivate* window = QQuickWindowPrivate::get(&page.window);
            for (QQuickItem* item = window->dirtyItemList; item != nullptr;
                 item = QQuickItemPrivate::get(item)->nextDirtyItem) {
                ++count;
                // Which items, to see why a frame synchronises more than the changed one.
                if (qEnvironmentVariableIsSet("VANU_DIRTY_LOG")) {
                    std::fprintf(stderr, "%s: %s\n", item->metaObject()->className(),
                                 qPrintable(QQuickItemPrivate::get(item)->dirtyToString()));
                }
            }
            dirtyItems = count;
        },
        Qt::DirectConnection);
    QEventLoop frame;
    QObject::connect(&page.window, &QQuickWindow::frameSwapped, &frame, &QEventLoop::quit);
    int value = 0;
    double applySeconds = 0;
    double layoutSeconds = 0;
    double guiSeconds = 0;
    long visited = 0;
    for (auto _ : state) {
        const double before = threadCpuNow();
        // What the frame's polish would do, done here to be timed apart.
        page.applyAndLayOut(textUpdate(value++), applySeconds, layoutSeconds);
        frame.exec();
        guiSeconds += threadCpuNow() - before;
        visited += dirtyItems;
    }
    const double n = double(state.iterations());
    state.counters["gui_us_per_update"] = 1e6 * guiSeconds / n;
    state.counters["apply_us"] = 1e6 * applySeconds / n;
    state.counters["layout_us"] = 1e6 * layoutSeconds / n;
    state.counters["items_synced_per_update"] = double(visited) / n;
}
BENCHMARK(BM_UpdateToFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

// The same updates back to back, with no frame in between: the shell's own work on warm caches
// (between frames, the render thread and the rasteriser's threads share the two cores and
// their caches with the GUI thread).
void BM_UpdatesWithoutFrames(benchmark::State& state) {
    LivePage page;
    int value = 0;
    double applySeconds = 0;
    double layoutSeconds = 0;
    for (auto _ : state) {
        page.applyAndLayOut(textUpdate(value++), applySeconds, layoutSeconds);
    }
    const double n = double(state.iterations());
    state.counters["apply_us"] = 1e6 * applySeconds / n;
    state.counters["layout_us"] = 1e6 * layoutSeconds / n;
}
BENCHMARK(BM_UpdatesWithoutFrames)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The floor under BM_UpdateToFrame: a frame of the same page in which nothing changed, which
// is Qt's own frame cycle on the GUI thread (the update request, the polish and the hand-over
// to the render thread).
void BM_UnchangedFrame(benchmark::State& state) {
    LivePage page;
    QEventLoop frame;
    QObject::connect(&page.window, &QQuickWindow::frameSwapped, &frame, &QEventLoop::quit);
    double guiSeconds = 0;
    for (auto _ : state) {
        const double before = threadCpuNow();
        page.window.update();
        frame.exec();
        guiSeconds += threadCpuNow() - before;
    }
    state.counters["gui_us_per_frame"] = 1e6 * guiSeconds / double(state.iterations());
}
BENCHMARK(BM_UnchangedFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "--child") {
        return streamOnceAndPrint();
    }
    return runBenchmarks(argc, argv);
}
