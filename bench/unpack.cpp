// Unpacking an app archive (1,200 files, about 12 MB: Python sources, compiled modules and a few
// larger binary assets) with the shell's extractor, next to Info-ZIP's `unzip` command on the
// same archive. Both write every file to a fresh folder; both read the archive from disk.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "main/archive_extractor.h"

#include "support/run_benchmarks.h"

namespace {

// This Python script writes the archive to its first argument. It holds 1,000 deflated text
// modules of random words, 180 random 6,000-byte .pyc entries, 20 random 250,000-byte assets and a
// main.pyc. The seed fixes only the word choice; the urandom bytes differ on each run.
constexpr const char* kMakeArchive = R"(
import io, os, random, sys, zipfile
random.seed(7)
words = [b"import", b"def", b"class", b"return", b"self", b"value", b"control", b"page"]
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as archive:
    for i in range(1000):
        text = b" ".join(random.choice(words) for _ in range(700))
        archive.writestr(f"lib/package{i % 40}/module{i}.py", text)
    for i in range(180):
        archive.writestr(f"lib/package{i % 40}/__pycache__/module{i}.pyc", os.urandom(6000))
    for i in range(20):
        archive.writestr(f"assets/image{i}.png", os.urandom(250000))
    archive.writestr("main.pyc", os.urandom(4000))
)";

// The archive is built once per process. Both statics live until exit, so app.zip outlives every
// benchmark. The exit status of python3 is not checked, so an archive that was never written shows
// up only later, as "archive missing" or "unzip failed".
const QString& archivePath() {
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("app.zip"));
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), QString::fromLatin1(kMakeArchive), file});
        python.waitForFinished(-1);
        return file;
    }();
    return path;
}

void BM_ExtractWithShell(benchmark::State& state) {
    const QString archive = archivePath();
    for (auto _ : state) {
        // Each iteration gets a fresh, empty target folder, so every file is newly written.
        QTemporaryDir target;
        // Opening and reading the archive is inside the timed region, like unzip, which also reads
        // it from disk.
        QFile file(archive);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("archive missing");
            return;
        }
        extractZip(file.readAll(), target.path());
        // Only the removal is paused. Creating the QTemporaryDir at the top of the loop is still
        // timed.
        state.PauseTiming();  // removing the folder is not part of unpacking
        target.remove();
        state.ResumeTiming();
    }
}

void BM_ExtractWithUnzipCommand(benchmark::State& state) {
    // findExecutable searches PATH. An empty result means no unzip was found, and the benchmark is
    // skipped with an error instead of timed.
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty()) {
        state.SkipWithError("the unzip command is not installed");
        return;
    }
    const QString archive = archivePath();
    for (auto _ : state) {
        QTemporaryDir target;
        QProcess process;
        // The flags are -q (quiet), -o (overwrite without asking) and -d (the target folder).
        // Starting the process counts toward each iteration.
        process.start(unzip, {QStringLiteral("-q"), QStringLiteral("-o"), archive,
                              QStringLiteral("-d"), target.path()});
        process.waitForFinished(-1);
        // A nonzero exit code ends the whole benchmark at this iteration, not just the one run.
        if (process.exitCode() != 0) {
            state.SkipWithError("unzip failed");
            return;
        }
        state.PauseTiming();
        target.remove();
        state.ResumeTiming();
    }
}

}  // namespace

// Ten fixed iterations each, since every one writes about 12 MB to disk.
BENCHMARK(BM_ExtractWithShell)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ExtractWithUnzipCommand)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
