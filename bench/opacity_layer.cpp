// 200 cards (a blue box with a shadow, filled by red content) with "opacity": each card drawn
// as one layer at 0.5 (an offscreen texture per card) next to the same cards at 1 (no
// texture), per frame while the window is still and when every card's content changes (every
// texture is rendered again). Each frame is read back with grabWindow in both, so the
// difference between the two is the layers' cost.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>

#include "controls/core/control_environment.h"
#include "controls/core/control_host.h"
#include "state/store.h"
#include "protocol/message.h"
#include "support/run_benchmarks.h"
#include "support/child_mount.h"

namespace {

constexpr int kCards = 200;
constexpr int kColumns = 16;

// The session's controls: a stack of cards placed in a grid.
QString cardsJson(const QString& opacity) {
    QString cards;
    QString records;
    for (int i = 0; i < kCards; ++i) {
        cards += QStringLiteral("%1\"k%2\"").arg(i ? "," : "").arg(i);
        records += QStringLiteral(
                       R"(,"k%1":{"i":"k%1","p":"root","t":"container","c":["f%1"],"left":"%2",)"
                       R"("top":"%3","width":"40","height":"30","bgcolor":"#0000ff",)"
                       R"("shadow":"[{\"color\":\"#80000000\",\"blur_radius\":4}]",)"
                       R"("opacity":"%4"},)"
                       R"("f%1":{"i":"f%1","p":"k%1","t":"container","c":[],"n":"content",)"
                       R"("margin":"4","bgcolor":"#ff0000"})")
                       .arg(i)
                       .arg(8 + (i % kColumns) * 48)
                       .arg(8 + (i / kColumns) * 40)
                       .arg(opacity);
    }
    return QStringLiteral(R"({"page":{"i":"page","p":"","t":"page","c":["root"]},)"
                          R"("root":{"i":"root","p":"page","t":"stack","c":[%1]}%2})")
        .arg(cards, records);
}

// One message that gives every card's content the color `color`.
std::string recolorAll(const char* color) {
    QString props;
    for (int i = 0; i < kCards; ++i) {
        props += QStringLiteral(R"(%1{"i":"f%2","bgcolor":"%3"})")
                     .arg(i ? "," : "")
                     .arg(i)
                     .arg(QLatin1String(color));
    }
    return QStringLiteral(R"({"action":"updateControlProps","payload":{"props":[%1]}})")
        .arg(props)
        .toStdString();
}

void frames(benchmark::State& state, bool changing) {
    const bool faded = state.range(0) == 1;
    Store store;
    SilentBackend backend;
    ControlEnvironment env{store, backend};
    store.dispatch(registrationOf(cardsJson(faded ? QStringLiteral("0.5") : QStringLiteral("1"))));
    QQuickWindow window;
    window.resize(kMountWindowSize);
    ControlHost host(env, QStringLiteral("root"), ControlInputs{}, window.contentItem());
    host.setSize(kMountWindowSize);
    window.show();
    QElapsedTimer exposure;
    exposure.start();
    while (!window.isExposed() && exposure.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    host.layoutNow();
    window.grabWindow();
    MessageDecoder decoder;
    const std::string colors[] = {recolorAll("#00ff00"), recolorAll("#ff0000")};
    int flip = 0;
    for (auto _ : state) {
        if (changing) {
            store.dispatch(*actionForMessage(decoder.decode(colors[flip ^= 1]).value()));
            host.layoutNow();
        }
        benchmark::DoNotOptimize(window.grabWindow());
    }
    state.SetLabel(faded ? "opacity 0.5, one texture per card" : "opacity 1, no texture");
}

void BM_StillFrame(benchmark::State& state) {
    frames(state, false);
}
void BM_FrameWithEveryCardChanged(benchmark::State& state) {
    frames(state, true);
}

BENCHMARK(BM_StillFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithEveryCardChanged)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
