// 10,000 solid boxes with rounded corners in one window, drawn by our DecorationItem next to
// the same boxes as QML Rectangles: time to create them and render the first frame, and the
// memory they take (resident set growth per box).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>

#include "items/decoration_item.h"

namespace {

constexpr int kBoxes = 10000;
// 10,000 boxes in 100 columns make 100 rows.
constexpr int kColumns = 100;
constexpr double kSide = 10;

// Heap bytes in use: unlike the resident set, not blurred by memory freed and reused.
double heapBytes() {
    // In glibc's mallinfo2, uordblks is the bytes in allocated chunks and hblkhd the bytes in
    // mmapped blocks; together they are the heap in use.
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

QColor colorOf(int i) {
    // The hue steps by 7 degrees and wraps at 360, so box 60 gets hue 60.
    return QColor::fromHsv((i * 7) % 360, 180, 220);
}

QPointF placeOf(int i) {
    // Each box takes its side plus a gap of 2, so box 250 (column 50, row 2) sits at (600, 24).
    // The whole grid spans 1200 by 1200, the size of the window.
    return {(i % kColumns) * (kSide + 2), (i / kColumns) * (kSide + 2)};
}

void waitForExposure(QQuickWindow& window) {
    QElapsedTimer timer;
    timer.start();
    // This gives up silently after 5 s, and the run goes on with a window that is not exposed.
    while (!window.isExposed() && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// Runs `populate` in a fresh shown window and renders one frame, timing both.
void measure(benchmark::State& state, const std::function<void(QQuickItem*)>& populate) {
    double bytes = 0;
    double createMs = 0;
    double frameMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<QQuickWindow>();
        window->resize(1200, 1200);
        window->show();
        waitForExposure(*window);
        // This grab renders the empty window while timing is paused, so the window's first render
        // does not count toward first_frame_ms.
        window->grabWindow();
        const double before = heapBytes();
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        populate(window->contentItem());
        createMs += double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        // grabWindow renders a frame and reads it back, so first_frame_ms includes the readback.
        benchmark::DoNotOptimize(window->grabWindow());
        frameMs += double(clock.nsecsElapsed()) / 1e6;

        state.PauseTiming();
        // Only the last iteration's growth is kept; it is not averaged.
        bytes = heapBytes() - before;
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["bytes_per_box"] = bytes / kBoxes;
    state.counters["create_ms"] = createMs / double(state.iterations());
    state.counters["first_frame_ms"] = frameMs / double(state.iterations());
}

void BM_DecorationItems(benchmark::State& state) {
    BoxDecoration decoration;
    decoration.borderRadius = BorderRadius{8, 8, 8, 8};
    measure(state, [&](QQuickItem* root) {
        for (int i = 0; i < kBoxes; ++i) {
            auto* item = new DecorationItem(root);
            item->setPosition(placeOf(i));
            item->setSize({kSide, kSide});
            decoration.color = colorOf(i);
            item->setDecoration(decoration);
        }
    });
}
BENCHMARK(BM_DecorationItems)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QmlRectangles(benchmark::State& state) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { radius: 8 }", QUrl());
    measure(state, [&](QQuickItem* root) {
        for (int i = 0; i < kBoxes; ++i) {
            auto* item = qobject_cast<QQuickItem*>(component.beginCreate(engine.rootContext()));
            item->setParentItem(root);
            // Giving the item root as its QObject parent as well as its visual parent lets the
            // items be destroyed with the window when it is reset.
            item->setParent(root);
            item->setPosition(placeOf(i));
            item->setSize({kSide, kSide});
            item->setProperty("color", colorOf(i));
            component.completeCreate();
        }
    });
}
BENCHMARK(BM_QmlRectangles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The application must exist before any window is made, so it is created before the benchmarks
    // run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
