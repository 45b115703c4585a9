// A line chart of 100,000 points on the software renderer: the first frame, the frame while
// the pointer hovers (only the tooltip and the indicator move), and one point changed by the
// server, to the next frame. The floor: the same points as one QPainterPath that a bare
// QQuickPaintedItem draws.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <cmath>
#include <memory>

#include "controls/core/control_host.h"
#include "protocol/message.h"
#include "state/actions.h"
#include "support/child_mount.h"
#include "support/run_benchmarks.h"

namespace {

constexpr int kPoints = 100000;
const QSize kWindowSize(1000, 600);

double valueAt(int index) {
    return 50 + 40 * std::sin(index / 500.0) + (index % 7);
}

// The page: a line chart "root" with one series "s" of points "p0", "p1", ...
QString chartControlsJson() {
    QString points;
    QString ids;
    points.reserve(kPoints * 60);
    ids.reserve(kPoints * 10);
    for (int i = 0; i < kPoints; ++i) {
        if (i > 0) {
            ids += ',';
        }
        ids += QStringLiteral("\"p%1\"").arg(i);
        points += QStringLiteral(R"(,"p%1":{"i":"p%1","p":"s","t":"p","c":[],"x":"%1","y":"%2"})")
                      .arg(i)
                      .arg(valueAt(i));
    }
    return QStringLiteral(
               R"({"page":{"i":"page","p":"","t":"page","c":["root"]},)"
               R"("root":{"i":"root","p":"page","t":"linechart","c":["s"],"animate":"false","onchartevent":"true"},)"
               R"("s":{"i":"s","p":"root","t":"data","c":[%1],"color":"#2196f3"}%2})")
        .arg(ids, points);
}

const QString& chartJson() {
    static const QString json = chartControlsJson();
    return json;
}

void renderFrame(QQuickWindow& window) {
    // The frame may be swapped on the render thread: the loop hears of it queued.
    QEventLoop frame;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &frame, &QEventLoop::quit);
    window.update();
    frame.exec();
}

void hoverTo(QQuickWindow& window, QPointF at) {
    QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
}

// The chart mounted from the store and shown, its first frame on screen.
std::unique_ptr<MountedTree> showChart() {
    auto tree = std::make_unique<MountedTree>(chartJson(), kWindowSize);
    tree->host->layoutNow();
    showAndWaitForFrame(tree->window);
    return tree;
}

class BarePathItem : public QQuickPaintedItem {
public:
    explicit BarePathItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
        path_.moveTo(0, valueAt(0));
        for (int i = 1; i < kPoints; ++i) {
            path_.lineTo(i, valueAt(i));
        }
    }
    void paint(QPainter* painter) override {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->scale(width() / kPoints, height() / 100);
        QPen pen(QColor(0x21, 0x96, 0xF3), 2);
        pen.setCosmetic(true);
        painter->strokePath(path_, pen);
    }

private:
    QPainterPath path_;
};

void BM_LineChartFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        showChart();
    }
}
BENCHMARK(BM_LineChartFirstFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BarePathFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        QQuickWindow window;
        window.resize(kWindowSize);
        auto* item = new BarePathItem(window.contentItem());
        item->setSize(kWindowSize);
        showAndWaitForFrame(window);
    }
}
BENCHMARK(BM_BarePathFirstFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_LineChartHoverFrame(benchmark::State& state) {
    const auto shown = showChart();
    MountedTree& tree = *shown;
    int step = 0;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        hoverTo(tree.window, QPointF(100 + (step++ % 800), 300));
        renderFrame(tree.window);
    }
    state.counters["frame_ms"] = double(clock.nsecsElapsed()) / 1e6 / double(state.iterations());
}
BENCHMARK(BM_LineChartHoverFrame)->Iterations(120)->Unit(benchmark::kMillisecond);

void BM_LineChartPointUpdate(benchmark::State& state) {
    const auto shown = showChart();
    MountedTree& tree = *shown;
    int step = 0;
    for (auto _ : state) {
        const QString message =
            QStringLiteral(
                R"({"action":"updateControlProps","payload":{"props":[{"i":"p%1","y":"%2"}]}})")
                .arg(kPoints / 2)
                .arg(step++ % 2 ? 10 : 90);
        MessageDecoder decoder;
        tree.store.dispatch(*actionForMessage(decoder.decode(message).value()));
        tree.host->layoutNow();
        renderFrame(tree.window);
    }
}
BENCHMARK(BM_LineChartPointUpdate)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The renderer every machine has: the hover goal holds there.
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
