/*
 * Runs each mount in a fresh copy of this program: mountInChildren starts the child with "--child
 * <mode>", and mountOnceAndPrint, on the child's side, mounts once and prints its time and RSS
 * growth. In the child, warming up, decoding the registration and writing the QML file all come
 * before the clock starts and before the first RSS reading, so mountAndShow is the whole measured
 * span. registrationOf and columnPageJson build the session input that the page generators and
 * MountedTree share.
 */
#include "support/child_mount.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <optional>

#include "controls/core/control_environment.h"
#include "controls/core/control_host.h"
#include "protocol/message.h"
#include "state/store.h"

namespace {

// Holds references, so the objects it names must outlive the call; `action` must hold a value in
// mode "vanu", where it is dereferenced, and `qmlPath` must name a written file in any other mode.
struct MountSubject {
    QString mode;
    Store& store;
    ControlEnvironment& env;
    QQmlEngine& engine;
    const std::optional<AppAction>& action;
    QString qmlPath;
};

// The timed part of a mount, kept apart so a profiler can collect it alone
// (valgrind --tool=callgrind --toggle-collect='*mountAndShow*').
Q_NEVER_INLINE void mountAndShow(const MountSubject& subject, QQuickWindow& window,
                                 std::unique_ptr<ControlHost>& host,
                                 std::unique_ptr<QObject>& root) {
    window.resize(kMountWindowSize);
    if (subject.mode == QLatin1String("vanu")) {
        subject.store.dispatch(*subject.action);
        host = std::make_unique<ControlHost>(subject.env, QStringLiteral("root"), ControlInputs{},
                                             window.contentItem());
        host->setSize(kMountWindowSize);
    } else {
        QQmlComponent component(&subject.engine, QUrl::fromLocalFile(subject.qmlPath));
        root.reset(component.create());
        // A QML file that does not load ends the child with status 1 and the error on standard
        // error, which the parent reports as a skipped run.
        if (root == nullptr) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::exit(1);
        }
        qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    }
    // The timed span ends only once the first frame is swapped, so it covers layout and rendering,
    // not just object creation.
    showAndWaitForFrame(window);
}

}  // namespace

long rssKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            // A status line like "VmRSS:   12345 kB" loses its six-character key, is trimmed, and
            // its first word gives 12345; with no such line the result is 0.
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return 0;
}

QString columnPageJson(const QString& childIds, const QString& controls, const QString& spacing) {
    return QStringLiteral(R"({"page":{"i":"page","p":"","t":"page","c":["root"]},)"
                          R"("root":{"i":"root","p":"page","t":"column","c":[%1],"spacing":"%2"})")
               .arg(childIds, spacing) +
           controls + '}';
}

void showAndWaitForFrame(QQuickWindow& window) {
    bool swapped = false;
    // The flag is set by the window's frameSwapped signal, and the loop below returns only once it
    // is set, processing events in 5 ms slices.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { swapped = true; });
    window.show();
    while (!swapped) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

MountedTree::MountedTree(const QString& controlsJson, QSize windowSize) {
    store.dispatch(registrationOf(controlsJson));
    window.resize(windowSize);
    host = std::make_unique<ControlHost>(env, QStringLiteral("root"), ControlInputs{},
                                         window.contentItem());
    host->setSize(windowSize);
}

std::optional<QList<QByteArray>> childFigures(benchmark::State& state, const QStringList& arguments,
                                              int count, const QProcessEnvironment& environment) {
    QList<QByteArray> figures;
    for (auto _ : state) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        child.waitForFinished(-1);
        figures = child.readAllStandardOutput().trimmed().split(' ');
        // Any nonzero exit or a different number of figures skips the benchmark with the child's
        // standard error and returns no figures, even after earlier runs succeeded.
        if (child.exitCode() != 0 || figures.size() != count) {
            const QByteArray reason = "the child failed: " + child.readAllStandardError();
            state.SkipWithError(reason.constData());
            return std::nullopt;
        }
    }
    return figures;
}

AppAction registrationOf(const QString& controlsJson) {
    const QString json =
        QStringLiteral(
            R"({"action":"registerWebClient","payload":{"session":{"id":"s","controls":%1},"appInactive":false,"error":""}})")
            .arg(controlsJson);
    MessageDecoder decoder;
    return *actionForMessage(decoder.decode(json.toStdString()).value());
}

int mountOnceAndPrint(const QString& mode, const MountSources& sources) {
    // Qt Quick's own start-up (scene graph, fonts) is paid before the clock starts, by both.
    {
        QQuickWindow warm;
        warm.resize(kMountWindowSize);
        showAndWaitForFrame(warm);
    }
    Store store;
    SilentBackend backend;
    ControlEnvironment env{store, backend};
    QQmlEngine engine;
    const bool ours = mode == QLatin1String("vanu");
    std::optional<AppAction> action;
    if (ours) {
        action = registrationOf(sources.controlsJson);
    }
    QTemporaryDir dir;
    const QString qmlPath = dir.filePath(QStringLiteral("page.qml"));
    if (!ours) {
        QFile file(qmlPath);
        file.open(QIODevice::WriteOnly);
        file.write(sources.qml.toUtf8());
    }
    // The RSS baseline is taken after the store, engine, decoded action and QML file exist, so the
    // printed difference counts only what the mount adds.
    const long before = rssKiB();
    QElapsedTimer timer;
    timer.start();
    QQuickWindow window;
    std::unique_ptr<ControlHost> host;
    std::unique_ptr<QObject> root;
    mountAndShow({mode, store, env, engine, action, qmlPath}, window, host, root);
    const double ms = timer.nsecsElapsed() / 1e6;
    // One line, "<milliseconds> <KiB>", e.g. "12.5 3400", which is exactly the two fields
    // mountInChildren splits on spaces.
    std::printf("%f %ld\n", ms, rssKiB() - before);
    return 0;
}

void mountInChildren(benchmark::State& state, const QString& mode, int controls,
                     const QStringList& extraArguments) {
    double kib = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    QStringList{QStringLiteral("--child"), mode} + extraArguments);
        child.waitForFinished(-1);
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        if (child.exitCode() != 0 || fields.size() != 2) {
            const QByteArray reason = "the child mount failed: " + child.readAllStandardError();
            state.SkipWithError(reason.constData());
            return;
        }
        // The child's milliseconds become seconds for the reported iteration time: 12.5 becomes
        // 0.0125.
        state.SetIterationTime(fields[0].toDouble() / 1000);
        kib += fields[1].toDouble();
    }
    // Both counters are averages over iterations; e.g. two runs adding 3000 and 3400 KiB for 400
    // controls give 6400 × 1024 / 2 / 400 = 8192 bytes per control.
    state.counters["bytes_per_control"] = kib * 1024 / double(state.iterations()) / controls;
    state.counters["kib"] = kib / double(state.iterations());
}
