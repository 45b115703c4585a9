#pragma once

#include <benchmark/benchmark.h>

#include <QList>
#include <QProcessEnvironment>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

#include "base/vanu_control_backend.h"
#include "controls/core/control_environment.h"
#include "controls/core/control_host.h"
#include "state/actions.h"
#include "state/store.h"

// Mount benchmarks run each mount in a fresh child process of the benchmark itself, so that
// its time to the first frame and its memory are not blurred by an earlier run. The child
// mounts either our controls from the store (mode "vanu", the control "root" of the tree) or a
// static QML file (any other mode) and prints "<milliseconds> <KiB of RSS added>".

inline const QSize kMountWindowSize(800, 600);

// Sends nothing: mounts and updates only.
class SilentBackend final : public VanuControlBackend {
public:
    void triggerControlEvent(const QString&, const QString&,
                             const std::optional<QString>&) override {}
    void updateControlState(const QString&, const std::vector<ControlAttr>&, bool, bool) override {}
    void subscribeMethods(const QString&, MethodHandler) override {}
    void unsubscribeMethods(const QString&) override {}
};

// The registration action of a tree given as the "controls" object of a session.
AppAction registrationOf(const QString& controlsJson);

// The "controls" object of a page whose root is a column of `childIds` (quoted and joined by
// commas) with `spacing`, followed by `controls` (each record led by a comma).
QString columnPageJson(const QString& childIds, const QString& controls,
                       const QString& spacing = QStringLiteral("0"));

// This process's resident memory.
long rssKiB();

// Shows the window and waits until its first frame is on screen.
void showAndWaitForFrame(QQuickWindow& window);

// A tree of controls put in the store and mounted by a host as large as the window, which is
// not shown yet.
struct MountedTree {
    Store store;
    SilentBackend backend;
    ControlEnvironment env{store, backend};
    QQuickWindow window;
    std::unique_ptr<ControlHost> host;

    MountedTree(const QString& controlsJson, QSize windowSize);
};

// Runs this program again with `arguments` in `environment` for each of `state`'s iterations,
// and gives the last run's `count` figures from its standard output; none, with the state
// skipped, when a run fails.
std::optional<QList<QByteArray>> childFigures(
    benchmark::State& state, const QStringList& arguments, int count,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

struct MountSources {
    QString controlsJson;  // for mode "vanu"
    QString qml;           // for every other mode
};

// The child's side: one mount in this process, figures on standard output.
int mountOnceAndPrint(const QString& mode, const MountSources& sources);

// The parent's side: runs `state`'s iterations as children ("--child <mode> <extra…>") and
// reports the time of each and the bytes per control.
void mountInChildren(benchmark::State& state, const QString& mode, int controls,
                     const QStringList& extraArguments = {});
