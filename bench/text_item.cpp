// 10,000 texts in a shown window: our glyph-node text item against Qt Quick's QML Text, both
// created and drawn in the same run. Reports the time to create them and render the first
// frame, and the resident memory each adds. Run one benchmark per process
// (--benchmark_filter) for fair memory figures: the second reuses what the first freed.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>

#include "layout/box_constraints.h"
#include "items/text/text_layout_item.h"

namespace {

constexpr int kItems = 10000;
constexpr int kWarmUpItems = 200;
constexpr int kColumns = 10;
constexpr double kColumnWidth = 100;
constexpr double kRowHeight = 18;
constexpr double kFontSize = 14;

double residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

QString textOf(int index) {
    return QStringLiteral("Item %1 of the list").arg(index);
}
QPointF positionOf(int index) {
    return {(index % kColumns) * kColumnWidth, (index / kColumns) * kRowHeight};
}

// Runs the event loop until `done` (or the time is up).
template <typename Done>
void waitUntil(Done done, int timeoutMs = 30000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// A shown window whose next frame can be awaited.
class BenchWindow {
public:
    BenchWindow() {
        window_.resize(1000, 800);
        window_.setColor(Qt::white);
        window_.show();
        waitUntil([this] { return window_.isExposed(); });
    }
    QQuickItem* root() { return window_.contentItem(); }
    void renderFrame() {
        bool swapped = false;
        const auto connection =
            QObject::connect(&window_, &QQuickWindow::frameSwapped, [&] { swapped = true; });
        window_.update();
        waitUntil([&] { return swapped; });
        QObject::disconnect(connection);
    }

private:
    QQuickWindow window_;
};

BenchWindow& benchWindow() {
    static BenchWindow window;
    return window;
}

using Populate = std::function<void(QQuickItem* parent, int count)>;

// Creates `count` texts under a fresh parent and renders them once; gives the parent back.
std::unique_ptr<QQuickItem> createAndRender(const Populate& populate, int count) {
    auto parent = std::make_unique<QQuickItem>(benchWindow().root());
    populate(parent.get(), count);
    benchWindow().renderFrame();
    return parent;
}

void tearDown(std::unique_ptr<QQuickItem> parent) {
    parent.reset();
    benchWindow().renderFrame();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
}

void measure(benchmark::State& state, const Populate& populate) {
    tearDown(createAndRender(populate, kWarmUpItems));
    double residentPerItem = 0;
    for (auto _ : state) {
        const double before = residentBytes();
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QQuickItem> parent = createAndRender(populate, kItems);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        residentPerItem = (residentBytes() - before) / kItems;
        tearDown(std::move(parent));
    }
    state.counters["items"] = kItems;
    state.counters["rss_bytes_per_item"] = residentPerItem;
}

void populateTextLayoutItems(QQuickItem* parent, int count) {
    TextStyle style;
    style.size = kFontSize;
    style.color = QColor(Qt::black);
    // One line with an ellipsis, like the QML Text's elide below.
    ParagraphStyle paragraph;
    paragraph.maxLines = 1;
    paragraph.overflow = TextOverflow::ellipsis;
    for (int i = 0; i < count; ++i) {
        auto* item = new TextLayoutItem(parent);
        item->setParagraphStyle(paragraph);
        item->setText(textOf(i), style);
        item->setPosition(positionOf(i));
        item->setSize(item->layout(BoxConstraints::loose({kColumnWidth, kRowHeight})));
    }
}

void BM_TextLayoutItems(benchmark::State& state) {
    measure(state, populateTextLayoutItems);
}

void BM_QmlTextItems(benchmark::State& state) {
    // Left to the end of the process: an engine destroyed after the application crashes.
    static auto* engine = new QQmlEngine;
    static auto* component = new QQmlComponent(engine);
    if (!component->isReady()) {
        component->setData(
            "import QtQuick\nText { font.pixelSize: 14; color: \"black\"; width: 100; "
            "elide: Text.ElideRight }",
            QUrl());
    }
    measure(state, [](QQuickItem* parent, int count) {
        for (int i = 0; i < count; ++i) {
            auto* item = qobject_cast<QQuickItem*>(component->beginCreate(engine->rootContext()));
            item->setProperty("text", textOf(i));
            item->setPosition(positionOf(i));
            item->setParentItem(parent);
            item->setParent(parent);
            component->completeCreate();
        }
    });
}

BENCHMARK(BM_TextLayoutItems)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QmlTextItems)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
