// Mounting 10,000 controls as 2,500 rows of a text, a text field and an elevated button (plus
// the row), next to the same rows built from stock Qt Quick Controls in the Material style
// (Label, TextField, raised Button) in a static QML file, each mount in a fresh child process.
// Goal: at least 10 times faster to the first frame, and at most a fifth of the memory per
// control.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "support/child_mount.h"
#include "support/material_rows.h"
#include "support/run_benchmarks.h"

namespace {

constexpr int kRows = 2500;

void BM_MountOurRows(benchmark::State& state) {
    mountInChildren(state, QStringLiteral("vanu"), kRows * 4);
}
void BM_MountStockMaterialRows(benchmark::State& state) {
    mountInChildren(state, QStringLiteral("material"), kRows * 4);
}

BENCHMARK(BM_MountOurRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MountStockMaterialRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--child") {
        return mountOnceAndPrint(QString::fromLatin1(argv[2]),
                                 {materialRowsControlsJson(kRows), materialRowsQml(kRows)});
    }
    return runBenchmarks(argc, argv);
}
