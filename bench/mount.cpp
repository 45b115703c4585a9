// Mounting a page of 10,000 controls (rows of a container and a text, each followed by a
// divider) from the store, next to a static QML file that builds the same visual structure with
// plain Rectangle and Text items, each mount in a fresh child process; the goal is at most 1.5
// times the static QML figures; and a page of 10,000 plain texts next to as many QML Text items,
// where the goal is parity. Then the cost of one attribute update on a mounted page of
// 1,000 and of 10,000 controls: it should not grow with the page.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdlib>

#include "controls/core/control_environment.h"
#include "controls/core/control_host.h"
#include "protocol/message.h"
#include "state/store.h"
#include "support/child_mount.h"
#include "support/mount_page.h"
#include "support/run_benchmarks.h"

namespace {

constexpr int kRows = 2500;  // 10,000 controls

void BM_MountPage(benchmark::State& state) {
    mountInChildren(state, QStringLiteral("vanu"), kRows * 4);
}
void BM_MountStaticQml(benchmark::State& state) {
    mountInChildren(state, QStringLiteral("qml"), kRows * 4);
}
// 10,000 plain texts against as many static QML Text items.
void BM_MountTexts(benchmark::State& state) {
    mountInChildren(state, QStringLiteral("vanu"), kRows * 4, {QStringLiteral("texts")});
}
void BM_MountQmlTexts(benchmark::State& state) {
    mountInChildren(state, QStringLiteral("qml"), kRows * 4, {QStringLiteral("texts")});
}

void BM_UpdateOneAttribute(benchmark::State& state) {
    const int rows = int(state.range(0)) / 4;
    MountedTree tree(mountPageControlsJson(rows), kMountWindowSize);
    tree.host->layoutNow();
    MessageDecoder decoder;
    const std::string widths[] = {
        R"({"action":"updateControlProps","payload":{"props":[{"i":"c7","width":"60"}]}})",
        R"({"action":"updateControlProps","payload":{"props":[{"i":"c7","width":"40"}]}})",
    };
    int flip = 0;
    for (auto _ : state) {
        tree.store.dispatch(*actionForMessage(decoder.decode(widths[flip ^= 1]).value()));
        tree.host->layoutNow();
    }
    state.counters["controls"] = rows * 4;
}

BENCHMARK(BM_MountPage)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MountStaticQml)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MountTexts)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MountQmlTexts)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateOneAttribute)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // "--child <vanu|qml> texts": one mount of the page of plain texts in this process.
    if (argc == 4 && QByteArray(argv[1]) == "--child" && QByteArray(argv[3]) == "texts") {
        return mountOnceAndPrint(QString::fromLatin1(argv[2]),
                                 {textPageControlsJson(kRows * 4), textPageQml(kRows * 4)});
    }
    // "--child <vanu|qml> [rows]": one mount in this process (rows for profiling a smaller page).
    if ((argc == 3 || argc == 4) && QByteArray(argv[1]) == "--child") {
        const int rows = argc == 4 ? std::atoi(argv[3]) : kRows;
        return mountOnceAndPrint(QString::fromLatin1(argv[2]),
                                 {mountPageControlsJson(rows), mountPageQml(rows)});
    }
    return runBenchmarks(argc, argv);
}
