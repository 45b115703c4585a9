// How many scene-graph batches each kind of control costs. Every batch is a draw call on a GPU
// and a pass of the software rasteriser, so a kind whose copies do not merge into shared batches
// makes a long page slow whatever the machine. Each kind is mounted as a column of copies in a
// fresh child process with Qt Quick's renderer debugging on ("QSG_RENDERER_DEBUG=build"); the
// child counts the nodes and batches of the renderer's listing for the first frame.
//
// Counters per kind: opaque and translucent nodes and batches, and batches per copy. The
// "material row" kind is a row of a text, a text field and an elevated button, the unit of the
// comparison with stock Material. VANU_BATCH_LOG=1 passes the renderer's other lines through.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMutex>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQuickWindow>
#include <cstdio>
#include <memory>

#include "controls/core/control_environment.h"
#include "controls/core/control_host.h"
#include "state/store.h"
#include "support/child_mount.h"
#include "support/run_benchmarks.h"

namespace {

constexpr int kCopies = 200;

struct Kind {
    const char* name;
    // The wire records of copy %1 under the column "root": the copy's own id is "k%1".
    const char* records;
    // Between the copies; none, as in the stock Material comparison.
    const char* spacing = "0";
};

const Kind kKinds[] = {
    {"text", R"("k%1":{"i":"k%1","p":"root","t":"text","c":[],"value":"Item %1"})"},
    {"container",
     R"("k%1":{"i":"k%1","p":"root","t":"container","c":[],"width":"120","height":"24","bgcolor":"#6750a4","borderradius":"8"})"},
    {"outlined container",
     R"("k%1":{"i":"k%1","p":"root","t":"container","c":[],"width":"120","height":"24","border":"{\"l\":{\"w\":1,\"c\":\"#79747e\"},\"t\":{\"w\":1,\"c\":\"#79747e\"},\"r\":{\"w\":1,\"c\":\"#79747e\"},\"b\":{\"w\":1,\"c\":\"#79747e\"}}","borderradius":"8"})"},
    {"icon", R"("k%1":{"i":"k%1","p":"root","t":"icon","c":[],"name":"favorite"})"},
    {"divider", R"("k%1":{"i":"k%1","p":"root","t":"divider","c":[]})"},
    {"progress bar", R"("k%1":{"i":"k%1","p":"root","t":"progressbar","c":[],"value":"0.5"})"},
    {"canvas",
     R"("k%1":{"i":"k%1","p":"root","t":"canvas","c":["s%1"],"width":"120","height":"24"},"s%1":{"i":"s%1","p":"k%1","t":"circle","c":[],"x":"12","y":"12","radius":"10","paint":"{\"color\":\"#6750a4\"}"})"},
    {"elevated button",
     R"("k%1":{"i":"k%1","p":"root","t":"elevatedbutton","c":[],"text":"Click %1"})"},
    {"outlined button",
     R"("k%1":{"i":"k%1","p":"root","t":"outlinedbutton","c":[],"text":"Click %1"})"},
    {"chip",
     R"("k%1":{"i":"k%1","p":"root","t":"chip","c":["l%1"]},"l%1":{"i":"l%1","p":"k%1","t":"text","n":"label","c":[],"value":"Chip %1"})"},
    {"text field",
     R"("k%1":{"i":"k%1","p":"root","t":"textfield","c":[],"label":"Field %1","width":"240"})"},
    {"checkbox",
     R"("k%1":{"i":"k%1","p":"root","t":"checkbox","c":[],"label":"Check %1","value":"true"})"},
    {"switch", R"("k%1":{"i":"k%1","p":"root","t":"switch","c":[],"label":"Switch %1"})"},
    {"material row",
     R"("k%1":{"i":"k%1","p":"root","t":"row","c":["t%1","f%1","b%1"]},"t%1":{"i":"t%1","p":"k%1","t":"text","c":[],"value":"Item %1"},"f%1":{"i":"f%1","p":"k%1","t":"textfield","c":[],"label":"Field %1","width":"240"},"b%1":{"i":"b%1","p":"k%1","t":"elevatedbutton","c":[],"text":"Click %1"})"},
    // The same rows two units apart: their outlines no longer touch.
    {"material row, 2 apart",
     R"("k%1":{"i":"k%1","p":"root","t":"row","c":["t%1","f%1","b%1"]},"t%1":{"i":"t%1","p":"k%1","t":"text","c":[],"value":"Item %1"},"f%1":{"i":"f%1","p":"k%1","t":"textfield","c":[],"label":"Field %1","width":"240"},"b%1":{"i":"b%1","p":"k%1","t":"elevatedbutton","c":[],"text":"Click %1"})",
     "2"},
};

const Kind* kindNamed(const QString& name) {
    for (const Kind& kind : kKinds) {
        if (name == QLatin1String(kind.name)) {
            return &kind;
        }
    }
    return nullptr;
}

QString columnOf(const Kind& kind) {
    QString ids;
    QString records;
    for (int i = 0; i < kCopies; ++i) {
        ids += QStringLiteral("%1\"k%2\"").arg(i ? "," : "").arg(i);
        records += ',' + QString::fromUtf8(kind.records).arg(i);
    }
    return columnPageJson(ids, records, QString::fromLatin1(kind.spacing));
}

// The renderer's counts of its last full rebuild of the batches, from its debug listing
// ("QSG_RENDERER_DEBUG=build": the opaque and translucent render lists, then the batches, an
// entry a line), which it writes on the render thread.
struct RenderCounts {
    enum class Section { none, opaqueList, alphaList, opaqueBatches, alphaBatches };
    Section section = Section::none;
    bool rebuilt = false;
    int opaqueNodes = 0;
    int opaqueBatches = 0;
    int alphaNodes = 0;
    int alphaBatches = 0;
};
QMutex renderCountsMutex;
RenderCounts renderCounts;

void captureRenderCounts(QtMsgType, const QMessageLogContext&, const QString& message) {
    using Section = RenderCounts::Section;
    RenderCounts& counts = renderCounts;
    const QMutexLocker lock(&renderCountsMutex);
    // The whole listing, to see which nodes keep a kind from merging.
    if (qEnvironmentVariableIsSet("VANU_BATCH_LOG")) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    if (message.contains(QLatin1String("rebuild: full"))) {
        counts = {};
        counts.rebuilt = true;
    } else if (message.startsWith(QLatin1String("Opaque render lists"))) {
        counts.section = Section::opaqueList;
    } else if (message.startsWith(QLatin1String("Alpha render list"))) {
        counts.section = Section::alphaList;
    } else if (message.startsWith(QLatin1String("Opaque Batches"))) {
        counts.section = Section::opaqueBatches;
    } else if (message.startsWith(QLatin1String("Alpha Batches"))) {
        counts.section = Section::alphaBatches;
    } else if (!message.startsWith(u' ')) {
        counts.section = Section::none;
    } else if (message.startsWith(QLatin1String(" - element:"))) {
        if (counts.section == Section::opaqueList) {
            ++counts.opaqueNodes;
        } else if (counts.section == Section::alphaList) {
            ++counts.alphaNodes;
        }
    } else if (message.startsWith(QLatin1String(" - Batch "))) {
        if (counts.section == Section::opaqueBatches) {
            ++counts.opaqueBatches;
        } else if (counts.section == Section::alphaBatches) {
            ++counts.alphaBatches;
        }
    }
}

// The child: mounts one column of the kind and prints the counts of its first frame.
int countOnceAndPrint(const Kind& kind) {
    qInstallMessageHandler(captureRenderCounts);
    MountedTree tree(columnOf(kind), kMountWindowSize);
    // Every copy must show, or the host would cull it: the column is laid out at full size and
    // scaled down into the window, which changes no batch.
    constexpr double kScale = 0.04;
    tree.host->setSize(QSizeF(kMountWindowSize) / kScale);
    tree.host->setTransformOrigin(QQuickItem::TopLeft);
    tree.host->setScale(kScale);
    showAndWaitForFrame(tree.window);
    const QMutexLocker lock(&renderCountsMutex);
    if (!renderCounts.rebuilt) {
        std::fprintf(stderr, "the renderer wrote no counts\n");
        return 1;
    }
    std::printf("%d %d %d %d\n", renderCounts.opaqueNodes, renderCounts.opaqueBatches,
                renderCounts.alphaNodes, renderCounts.alphaBatches);
    return 0;
}

void BM_Batches(benchmark::State& state, const Kind* kind) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QSG_RENDERER_DEBUG"), QStringLiteral("build"));
    const std::optional<QList<QByteArray>> figures = childFigures(
        state, {QStringLiteral("--child"), QString::fromUtf8(kind->name)}, 4, environment);
    if (!figures) {
        return;
    }
    const QList<QByteArray>& fields = *figures;
    const double opaqueBatches = fields[1].toDouble();
    const double alphaBatches = fields[3].toDouble();
    state.counters["copies"] = kCopies;
    state.counters["opaque_nodes"] = fields[0].toDouble();
    state.counters["opaque_batches"] = opaqueBatches;
    state.counters["alpha_nodes"] = fields[2].toDouble();
    state.counters["alpha_batches"] = alphaBatches;
    state.counters["batches_per_copy"] = (opaqueBatches + alphaBatches) / kCopies;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--child") {
        const Kind* kind = kindNamed(QString::fromUtf8(argv[2]));
        return kind != nullptr ? countOnceAndPrint(*kind) : 2;
    }
    for (const Kind& kind : kKinds) {
        benchmark::RegisterBenchmark((std::string("BM_Batches/") + kind.name).c_str(), BM_Batches,
                                     &kind)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return runBenchmarks(argc, argv);
}
