// A "listview" of rows of one text each, next to a bare Qt Quick ListView with item reuse
// showing the same rows, each in a fresh child process:
// - BM_ListFirstFrame / BM_QmlListFirstFrame: mount to the first frame, and the memory the
//   mount added ("kib"), for 1,000, 10,000 and 100,000 rows; the time goal is 1.2x the bare
//   ListView at 100,000 rows, and the memory should stay flat as the rows grow;
// - BM_ListScroll / BM_QmlListScroll: a scripted scroll of 1,000 rows a second for 5 s, one step
//   a frame; the median and 99th percentile of the time between frames, and the longest.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "items/virtual_list_item.h"
#include "support/child_mount.h"
#include "support/run_benchmarks.h"
#include "support/scripted_scroll.h"

namespace {

constexpr int kScrollRows = 100'000;

QString listControlsJson(int rows) {
    QString children;
    QString controls;
    children.reserve(rows * 10);
    controls.reserve(rows * 80);
    for (int i = 0; i < rows; ++i) {
        children += QStringLiteral("%1\"t%2\"").arg(i ? "," : "").arg(i);
        controls +=
            QStringLiteral(R"(,"t%1":{"i":"t%1","p":"list","t":"text","c":[],"value":"Row %1"})")
                .arg(i);
    }
    return columnPageJson(QStringLiteral("\"list\""),
                          QStringLiteral(R"(,"list":{"i":"list","p":"root","t":"listview",)"
                                         R"("c":[%1],"expand":"1"})")
                                  .arg(children) +
                              controls);
}

QString listQml(int rows) {
    return QStringLiteral(
               "import QtQuick\n"
               "ListView {\n"
               "  width: %1; height: %2; model: %3; reuseItems: true; cacheBuffer: 250\n"
               "  delegate: Text { text: \"Row \" + index; font.pixelSize: 14 }\n"
               "}\n")
        .arg(kMountWindowSize.width())
        .arg(kMountWindowSize.height())
        .arg(rows);
}

void BM_ListFirstFrame(benchmark::State& state) {
    mountInChildren(state, QStringLiteral("vanu"), int(state.range(0)),
                    {QStringLiteral("mount"), QString::number(state.range(0))});
}
void BM_QmlListFirstFrame(benchmark::State& state) {
    mountInChildren(state, QStringLiteral("qml"), int(state.range(0)),
                    {QStringLiteral("mount"), QString::number(state.range(0))});
}

// Frame intervals in milliseconds: median, 99th percentile and longest.
void reportScroll(benchmark::State& state, const QString& mode) {
    const auto figures =
        childFigures(state, {QStringLiteral("--child"), mode, QStringLiteral("scroll")}, 4);
    if (!figures) {
        return;
    }
    state.counters["p50_ms"] = (*figures)[0].toDouble();
    state.counters["p99_ms"] = (*figures)[1].toDouble();
    state.counters["max_ms"] = (*figures)[2].toDouble();
    state.counters["frames"] = (*figures)[3].toDouble();
}
void BM_ListScroll(benchmark::State& state) {
    reportScroll(state, QStringLiteral("vanu"));
}
void BM_QmlListScroll(benchmark::State& state) {
    reportScroll(state, QStringLiteral("qml"));
}

VirtualListItem* findList(QQuickItem* item) {
    if (auto* list = dynamic_cast<VirtualListItem*>(item)) {
        return list;
    }
    for (QQuickItem* child : item->childItems()) {
        if (VirtualListItem* list = findList(child)) {
            return list;
        }
    }
    return nullptr;
}

// The child's side of the scroll: every frame moves the list to where the script says it is
// by now, and the time between frames is recorded.
int scrollOnceAndPrint(const QString& mode) {
    QQuickWindow* window = nullptr;
    std::function<void(double)> scrollTo;
    std::function<double()> rowExtent;
    std::unique_ptr<MountedTree> tree;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> qmlWindow;
    std::unique_ptr<QObject> root;
    QTemporaryDir dir;
    if (mode == QLatin1String("vanu")) {
        tree = std::make_unique<MountedTree>(listControlsJson(kScrollRows), kMountWindowSize);
        window = &tree->window;
        showAndWaitForFrame(*window);
        auto* list = findList(window->contentItem());
        if (list == nullptr) {
            std::fprintf(stderr, "no list\n");
            return 1;
        }
        scrollTo = [list](double offset) { list->scrollTo(offset); };
        rowExtent = [list] { return list->maxScrollOffset() / double(kScrollRows); };
    } else {
        const QString path = dir.filePath(QStringLiteral("list.qml"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(listQml(kScrollRows).toUtf8());
        file.close();
        QQmlComponent component(&engine, QUrl::fromLocalFile(path));
        root.reset(component.create());
        if (root == nullptr) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 1;
        }
        qmlWindow = std::make_unique<QQuickWindow>();
        window = qmlWindow.get();
        window->resize(kMountWindowSize);
        auto* view = qobject_cast<QQuickItem*>(root.get());
        view->setParentItem(window->contentItem());
        showAndWaitForFrame(*window);
        scrollTo = [view](double offset) { view->setProperty("contentY", offset); };
        rowExtent = [view] {
            return view->property("contentHeight").toDouble() / double(kScrollRows);
        };
    }
    scrollByScriptAndPrint(*window, scrollTo, rowExtent());
    return 0;
}

// 1,000 to 100,000 rows: the memory should not grow with them.
void rowCounts(benchmark::internal::Benchmark* benchmark) {
    for (int rows : {1000, 10'000, 100'000}) {
        benchmark->Arg(rows);
    }
}

BENCHMARK(BM_ListFirstFrame)
    ->Apply(rowCounts)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QmlListFirstFrame)
    ->Apply(rowCounts)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListScroll)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_QmlListScroll)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // "--child <vanu|qml> mount <rows>": one mount of the list in this process.
    if (argc == 5 && QByteArray(argv[1]) == "--child" && QByteArray(argv[3]) == "mount") {
        const int rows = std::atoi(argv[4]);
        return mountOnceAndPrint(QString::fromLatin1(argv[2]),
                                 {listControlsJson(rows), listQml(rows)});
    }
    // "--child <vanu|qml> scroll": the scripted scroll.
    if (argc == 4 && QByteArray(argv[1]) == "--child" && QByteArray(argv[3]) == "scroll") {
        return scrollOnceAndPrint(QString::fromLatin1(argv[2]));
    }
    return runBenchmarks(argc, argv);
}
