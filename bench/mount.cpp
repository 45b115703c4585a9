// Mounting a page of 10,000 controls (rows of a container and a text, each followed by a
// divider) from the store, next to a static QML file that builds the same visual structure with
// plain Rectangle and Text items. Each mount runs in a fresh child process, so its time to the
// first frame and its memory are not blurred by an earlier run; the goal is at most 1.5 times
// the static QML figures. Then the cost of one attribute update on a mounted page of 1,000 and
// of 10,000 controls: it should not grow with the page.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "controls/core/control_environment.h"
#include "controls/core/control_host.h"
#include "models/store.h"
#include "protocol/message.h"
#include "support/mount_page.h"
#include "vanu_control_backend.h"

namespace {

constexpr int kRows = 2500;  // 10,000 controls
const QSize kWindowSize(800, 600);

class SilentBackend final : public VanuControlBackend {
public:
    void triggerControlEvent(const QString&, const QString&,
                             const std::optional<QString>&) override {}
    void updateControlState(const QString&, const std::vector<ControlAttr>&, bool, bool) override {}
    void subscribeMethods(const QString&, MethodHandler) override {}
    void unsubscribeMethods(const QString&) override {}
};

long rssKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return 0;
}

AppAction registration(int rows) {
    const QString json =
        QStringLiteral(
            R"({"action":"registerWebClient","payload":{"session":{"id":"s","controls":%1},"appInactive":false,"error":""}})")
            .arg(mountPageControlsJson(rows));
    MessageDecoder decoder;
    return *actionForMessage(decoder.decode(json.toStdString()).value());
}

// Shows the window and waits until its first frame is on screen.
void showAndWaitForFrame(QQuickWindow& window) {
    bool swapped = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { swapped = true; });
    window.show();
    while (!swapped) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

struct MountSubject {
    QString mode;
    Store& store;
    ControlEnvironment& env;
    QQmlEngine& engine;
    const AppAction& action;
    QString qmlPath;
};

// The timed part of a mount, kept apart so a profiler can collect it alone
// (valgrind --tool=callgrind --toggle-collect='*mountAndShow*').
Q_NEVER_INLINE void mountAndShow(const MountSubject& subject, QQuickWindow& window,
                                 std::unique_ptr<ControlHost>& host,
                                 std::unique_ptr<QObject>& root) {
    window.resize(kWindowSize);
    if (subject.mode == QLatin1String("vanu")) {
        subject.store.dispatch(subject.action);
        host = std::make_unique<ControlHost>(subject.env, QStringLiteral("root"), ControlInputs{},
                                             window.contentItem());
        host->setSize(kWindowSize);
    } else {
        QQmlComponent component(&subject.engine, QUrl::fromLocalFile(subject.qmlPath));
        root.reset(component.create());
        qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    }
    showAndWaitForFrame(window);
}

// One mount in this process: prints "<milliseconds> <KiB of RSS added>".
int mountOnce(const QString& mode, int rows) {
    // Qt Quick's own start-up (scene graph, fonts) is paid before the clock starts, by both.
    {
        QQuickWindow warm;
        warm.resize(kWindowSize);
        showAndWaitForFrame(warm);
    }
    Store store;
    SilentBackend backend;
    ControlEnvironment env{store, backend};
    QQmlEngine engine;
    const AppAction action = registration(rows);
    QTemporaryDir dir;
    const QString qmlPath = dir.filePath(QStringLiteral("page.qml"));
    if (mode == QLatin1String("qml")) {
        QFile file(qmlPath);
        file.open(QIODevice::WriteOnly);
        file.write(mountPageQml(rows).toUtf8());
    }
    const long before = rssKiB();
    QElapsedTimer timer;
    timer.start();
    QQuickWindow window;
    std::unique_ptr<ControlHost> host;
    std::unique_ptr<QObject> root;
    mountAndShow({mode, store, env, engine, action, qmlPath}, window, host, root);
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("%f %ld\n", ms, rssKiB() - before);
    return 0;
}

struct ChildFigures {
    double ms = 0;
    double kib = 0;
};

ChildFigures runChild(const char* mode) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), QString::fromLatin1(mode)});
    child.waitForFinished(-1);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2) {
        return {};
    }
    return {fields[0].toDouble(), fields[1].toDouble()};
}

void mountInChild(benchmark::State& state, const char* mode) {
    double kib = 0;
    for (auto _ : state) {
        const ChildFigures figures = runChild(mode);
        state.SetIterationTime(figures.ms / 1000);
        kib += figures.kib;
    }
    const double controls = kRows * 4;
    state.counters["bytes_per_control"] = kib * 1024 / double(state.iterations()) / controls;
}

void BM_MountPage(benchmark::State& state) {
    mountInChild(state, "vanu");
}
void BM_MountStaticQml(benchmark::State& state) {
    mountInChild(state, "qml");
}

void BM_UpdateOneAttribute(benchmark::State& state) {
    const int rows = int(state.range(0)) / 4;
    Store store;
    SilentBackend backend;
    ControlEnvironment env{store, backend};
    store.dispatch(registration(rows));
    QQuickWindow window;
    window.resize(kWindowSize);
    ControlHost host(env, QStringLiteral("root"), ControlInputs{}, window.contentItem());
    host.setSize(kWindowSize);
    host.layoutNow();
    MessageDecoder decoder;
    const std::string widths[] = {
        R"({"action":"updateControlProps","payload":{"props":[{"i":"c7","width":"60"}]}})",
        R"({"action":"updateControlProps","payload":{"props":[{"i":"c7","width":"40"}]}})",
    };
    int flip = 0;
    for (auto _ : state) {
        store.dispatch(*actionForMessage(decoder.decode(widths[flip ^= 1]).value()));
        host.layoutNow();
    }
    state.counters["controls"] = rows * 4;
}

BENCHMARK(BM_MountPage)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MountStaticQml)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateOneAttribute)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // "--child <vanu|qml> [rows]": one mount in this process (rows for profiling a smaller page).
    if ((argc == 3 || argc == 4) && QByteArray(argv[1]) == "--child") {
        return mountOnce(QString::fromLatin1(argv[2]), argc == 4 ? std::atoi(argv[3]) : kRows);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
