// A "datatable" of 10,000 rows of four text cells in a scrolling column, each run in a fresh
// child process:
// - BM_TableFirstFrame: mount to the first frame, and the memory the mount added ("kib"), for
//   1,000 and 10,000 rows; BM_ListOfRowsFirstFrame mounts the same texts as a "listview" of
//   rows, the reference: both build only the rows that show;
// - BM_TableScroll: a scripted scroll of 1,000 rows a second for 5 s, one step a frame; the
//   median and 99th percentile of the time between frames, and the longest.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "items/scroll_position.h"
#include "items/scroll_viewport_item.h"
#include "support/child_mount.h"
#include "support/run_benchmarks.h"
#include "support/scripted_scroll.h"

namespace {

constexpr int kColumns = 4;
constexpr int kScrollRows = 10'000;

QString cellText(int row, int column) {
    return column == 0 ? QStringLiteral("Item %1").arg(row)
                       : QString::number((row * 37 + column * 101) % 10'000);
}

QString tableControlsJson(int rows) {
    QString children;
    QString controls;
    children.reserve(rows * 10);
    controls.reserve(rows * kColumns * 160);
    for (int column = 0; column < kColumns; ++column) {
        children += QStringLiteral("\"c%1\",").arg(column);
        controls += QStringLiteral(
                        R"(,"c%1":{"i":"c%1","p":"t","t":"datacolumn","c":["c%1l"],"onsort":"true")"
                        R"(%2},"c%1l":{"i":"c%1l","p":"c%1","t":"text","n":"label","c":[],)"
                        R"("value":"Column %1"})")
                        .arg(column)
                        .arg(column > 0 ? QStringLiteral(R"(,"numeric":"true")") : QString());
    }
    for (int row = 0; row < rows; ++row) {
        children += QStringLiteral("%1\"r%2\"").arg(row ? "," : "").arg(row);
        QString cells;
        for (int column = 0; column < kColumns; ++column) {
            const QString cell = QStringLiteral("r%1c%2").arg(row).arg(column);
            cells += QStringLiteral("%1\"%2\"").arg(column ? "," : "", cell);
            controls +=
                QStringLiteral(R"(,"%1":{"i":"%1","p":"r%2","t":"datacell","c":["%1t"]},)"
                               R"("%1t":{"i":"%1t","p":"%1","t":"text","c":[],"value":"%3"})")
                    .arg(cell)
                    .arg(row)
                    .arg(cellText(row, column));
        }
        controls +=
            QStringLiteral(
                R"(,"r%1":{"i":"r%1","p":"t","t":"datarow","c":[%2],"onselectchanged":"true"})")
                .arg(row)
                .arg(cells);
    }
    return QStringLiteral(
               R"({"page":{"i":"page","p":"","t":"page","c":["root"]},)"
               R"("root":{"i":"root","p":"page","t":"column","c":["t"],"scroll":"auto"},)"
               R"("t":{"i":"t","p":"root","t":"datatable","c":[%1],)"
               R"("showcheckboxcolumn":"true","sortcolumnindex":"0"})")
               .arg(children) +
           controls + '}';
}

// The same texts, a row of four per item of a list.
QString listOfRowsJson(int rows) {
    QString children;
    QString controls;
    for (int row = 0; row < rows; ++row) {
        children += QStringLiteral("%1\"r%2\"").arg(row ? "," : "").arg(row);
        QString cells;
        for (int column = 0; column < kColumns; ++column) {
            const QString cell = QStringLiteral("r%1c%2").arg(row).arg(column);
            cells += QStringLiteral("%1\"%2\"").arg(column ? "," : "", cell);
            controls += QStringLiteral(R"(,"%1":{"i":"%1","p":"r%2","t":"text","c":[],)"
                                       R"("value":"%3","width":"120"})")
                            .arg(cell)
                            .arg(row)
                            .arg(cellText(row, column));
        }
        controls += QStringLiteral(R"(,"r%1":{"i":"r%1","p":"list","t":"row","c":[%2],)"
                                   R"("height":"48"})")
                        .arg(row)
                        .arg(cells);
    }
    return columnPageJson(QStringLiteral("\"list\""),
                          QStringLiteral(R"(,"list":{"i":"list","p":"root","t":"listview",)"
                                         R"("c":[%1],"expand":"1"})")
                                  .arg(children) +
                              controls);
}

void BM_TableFirstFrame(benchmark::State& state) {
    mountInChildren(state, QStringLiteral("vanu"), int(state.range(0)),
                    {QStringLiteral("table"), QString::number(state.range(0))});
}
void BM_ListOfRowsFirstFrame(benchmark::State& state) {
    mountInChildren(state, QStringLiteral("vanu"), int(state.range(0)),
                    {QStringLiteral("list"), QString::number(state.range(0))});
}

ScrollViewportItem* findViewport(QQuickItem* item) {
    if (auto* viewport = dynamic_cast<ScrollViewportItem*>(item)) {
        return viewport;
    }
    for (QQuickItem* child : item->childItems()) {
        if (ScrollViewportItem* viewport = findViewport(child)) {
            return viewport;
        }
    }
    return nullptr;
}

// Frame intervals in milliseconds: median, 99th percentile and longest.
void BM_TableScroll(benchmark::State& state) {
    const auto figures =
        childFigures(state, {QStringLiteral("--child"), QStringLiteral("scroll")}, 4);
    if (!figures) {
        return;
    }
    state.counters["p50_ms"] = (*figures)[0].toDouble();
    state.counters["p99_ms"] = (*figures)[1].toDouble();
    state.counters["max_ms"] = (*figures)[2].toDouble();
    state.counters["frames"] = (*figures)[3].toDouble();
}

// The child's side of the scroll: every frame moves the view to where the script says it is by
// now, and the time between frames is recorded.
int scrollOnceAndPrint() {
    MountedTree tree(tableControlsJson(kScrollRows), kMountWindowSize);
    QQuickWindow& window = tree.window;
    showAndWaitForFrame(window);
    ScrollViewportItem* viewport = findViewport(window.contentItem());
    if (viewport == nullptr) {
        std::fprintf(stderr, "no scroll view\n");
        return 1;
    }
    ScrollPosition& position = viewport->position();
    const double rowExtent = position.maxExtent() / double(kScrollRows);
    scrollByScriptAndPrint(
        window, [&position](double offset) { position.jumpTo(offset); }, rowExtent);
    return 0;
}

void rowCounts(benchmark::internal::Benchmark* benchmark) {
    for (int rows : {1000, 10'000}) {
        benchmark->Arg(rows);
    }
}

BENCHMARK(BM_TableFirstFrame)
    ->Apply(rowCounts)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListOfRowsFirstFrame)
    ->Apply(rowCounts)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableScroll)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // "--child vanu <table|list> <rows>": one mount in this process.
    if (argc == 5 && QByteArray(argv[1]) == "--child") {
        const int rows = std::atoi(argv[4]);
        const bool table = QByteArray(argv[3]) == "table";
        return mountOnceAndPrint(QString::fromLatin1(argv[2]),
                                 {table ? tableControlsJson(rows) : listOfRowsJson(rows), {}});
    }
    // "--child scroll": the scripted scroll.
    if (argc == 3 && QByteArray(argv[1]) == "--child" && QByteArray(argv[2]) == "scroll") {
        return scrollOnceAndPrint();
    }
    return runBenchmarks(argc, argv);
}
