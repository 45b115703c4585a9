// A packaged app's cold start: from launching the bundle's shell (the app already unpacked, as
// on every start after the first) to its first page built from the Python program's tree. Side
// by side, the floor it cannot beat: a bare Qt Quick window showing its first frame, plus the
// start-up of Debian's Python importing the modules the server kit needs. Every run is a new
// process; the app is the small hello example.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include "support/run_benchmarks.h"

namespace {


QString buildDir() {
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral(".."));
}

struct Bundle {
    QTemporaryDir root;
    QString shell;
    QString home;
};

const Bundle& bundle() {
    static Bundle made = [] {
        Bundle b;
        const QString out = b.root.filePath(QStringLiteral("bundle"));
        QProcess pack;
        pack.start(buildDir() + QStringLiteral("/vanu-pack"),
                   {QStringLiteral(VANU_SOURCE_DIR "/examples/hello"), out});
        pack.waitForFinished(-1);
        b.shell = out + QStringLiteral("/vanu");
        b.home = b.root.filePath(QStringLiteral("home"));
        QDir().mkpath(b.home);
        return b;
    }();
    return made;
}

// Milliseconds from launch to the first page, or a negative number when the run failed.
double launchToFirstPage() {
    const Bundle& b = bundle();
    QTemporaryDir scratch;
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), b.home);
    shell.setProcessEnvironment(environment);
    shell.setProcessChannelMode(QProcess::MergedChannels);
    const qint64 launched = QDateTime::currentMSecsSinceEpoch();
    shell.start(b.shell, {QStringLiteral("--debug"), QStringLiteral("--screenshot"),
                          scratch.filePath(QStringLiteral("page.png"))});
    shell.waitForFinished(60000);
    static const QRegularExpression line(
        QStringLiteral("Screenshot: first page built at (\\d+) ms since the epoch"));
    const auto match = line.match(QString::fromUtf8(shell.readAll()));
    if (shell.exitCode() != 0 || !match.hasMatch()) {
        return -1;
    }
    return double(match.captured(1).toLongLong() - launched);
}

double runMs(const QString& program, const QStringList& arguments) {
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return process.exitCode() == 0 ? timer.nsecsElapsed() / 1e6 : -1;
}

void BM_PackagedColdStart(benchmark::State& state) {
    if (launchToFirstPage() < 0) {  // the first run unpacks the archive: not a cold start
        state.SkipWithError("the packaged app did not show its page");
        return;
    }
    for (auto _ : state) {
        const double ms = launchToFirstPage();
        if (ms < 0) {
            state.SkipWithError("the packaged app did not show its page");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}

void BM_BareWindowPlusPython(benchmark::State& state) {
    const QString self = QCoreApplication::applicationFilePath();
    for (auto _ : state) {
        const double window = runMs(self, {QStringLiteral("--bare-window")});
        const double python = runMs(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"),
                                     QStringLiteral("import asyncio, json, socket, struct")});
        if (window < 0 || python < 0) {
            state.SkipWithError("the floor could not be measured");
            return;
        }
        state.SetIterationTime((window + python) / 1000);
    }
}

// The floor's window: a Qt Quick window with a text, shown until its first frame.
int bareWindow(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(800, 600);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { anchors.fill: parent; color: 'white';"
                      " Text { text: 'Hello'; font.pixelSize: 24 } }",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, &QCoreApplication::quit);
    window.show();
    return app.exec();
}

}  // namespace

BENCHMARK(BM_PackagedColdStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWindowPlusPython)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--bare-window") {
        return bareWindow(argc, argv);
    }
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
