// Compares the generated seed schemes with the reference Material color library, run with node.
// The library is installed into the build tree with npm at test time, pinned and checked by
// the lockfile beside the script in tests/utils/reference/.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <map>

#include "utils/color_scheme.h"

namespace {

const QString kReferenceSources = QStringLiteral(VANU_SOURCE_DIR "/tests/utils/reference");
const QString kInstallDir = QStringLiteral(VANU_BUILD_DIR "/color-scheme-reference");
const QString kPackageDir = kInstallDir + "/node_modules/@material/material-color-utilities";

struct ProcessResult {
    bool ok = false;
    QString output;
};

ProcessResult run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(300'000))
        return {false, "timed out: " + program};
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return {ok, ok ? out : out + err};
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Installs the pinned package unless the install dir already holds that exact lockfile.
// Test processes run in parallel, so one installs while the others wait on the lock.
QString installReference() {
    QDir().mkpath(kInstallDir);
    QLockFile lock(kInstallDir + ".lock");
    lock.setStaleLockTime(0);
    if (!lock.lock())
        return "cannot lock " + kInstallDir;
    const QByteArray lockfile = readFile(kReferenceSources + "/package-lock.json");
    if (readFile(kInstallDir + "/package-lock.json") == lockfile &&
        QFile::exists(kPackageDir + "/package.json"))
        return {};
    for (const QString name : {"package.json", "package-lock.json"}) {
        QFile::remove(kInstallDir + "/" + name);
        if (!QFile::copy(kReferenceSources + "/" + name, kInstallDir + "/" + name))
            return "cannot copy " + name;
    }
    const ProcessResult npm =
        run("npm", {"ci", "--ignore-scripts", "--no-audit", "--no-fund", "--prefix", kInstallDir});
    return npm.ok ? QString() : "npm ci failed: " + npm.output;
}

using RoleColors = std::map<std::string, QRgb>;
// By seed (hex text as given to the script) and brightness.
using ReferenceSchemes = std::map<std::pair<QString, Brightness>, RoleColors>;

// Parses the script's lines: "<seed> <light|dark> <key>=<AARRGGBB> ...".
ReferenceSchemes parseReference(const QString& output) {
    ReferenceSchemes schemes;
    for (const QString& line : output.split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        const Brightness brightness =
            fields.value(1) == "dark" ? Brightness::dark : Brightness::light;
        RoleColors& colors = schemes[{fields.value(0), brightness}];
        for (qsizetype i = 2; i < fields.size(); ++i) {
            const QStringList pair = fields[i].split('=');
            colors[pair.value(0).toStdString()] = pair.value(1).toUInt(nullptr, 16);
        }
    }
    return schemes;
}

int largestChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                     std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

QString hex(QRgb color) {
    return QString::number(color, 16).rightJustified(8, '0');
}

struct Seed {
    const char* name;
    QRgb color;
};

// The Material swatch colors of the seeds pages name most, and custom values: the M3 baseline
// purple, a yellow whose high chroma leaves the gamut, and a near-grey.
const Seed kSeeds[] = {
    {"green", 0xff4caf50},         {"blue", 0xff2196f3},          {"red", 0xfff44336},
    {"deeppurple", 0xff673ab7},    {"custom_6750a4", 0xff6750a4}, {"custom_ffeb3b", 0xffffeb3b},
    {"custom_0b0c0d", 0xff0b0c0d},
};

// Installs the reference once per test process; every test fails when that fails.
class ReferenceLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QStandardPaths::findExecutable("node").isEmpty() ||
            QStandardPaths::findExecutable("npm").isEmpty())
            setUpError_ = "node and npm are needed to run the reference library";
        else
            setUpError_ = installReference();
    }

    static inline QString setUpError_;
};

class ColorSchemeReferenceTest : public ReferenceLibraryTest,
                                 public ::testing::WithParamInterface<Seed> {};

// Runs the reference for the seeds; an empty result and a failure when it cannot.
ReferenceSchemes referenceSchemes(const QStringList& seeds) {
    const ProcessResult node =
        run("node",
            QStringList{kReferenceSources + "/color_scheme_reference.mjs", kPackageDir} + seeds);
    EXPECT_TRUE(node.ok) << node.output.toStdString();
    return node.ok ? parseReference(node.output) : ReferenceSchemes{};
}

void expectMatchesReference(QRgb seed, const ReferenceSchemes& reference) {
    for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
        const auto found = reference.find({hex(seed), brightness});
        ASSERT_NE(found, reference.end()) << "no reference for " << hex(seed).toStdString();
        const RoleColors& expected = found->second;
        ASSERT_EQ(expected.size(), kColorRoleCount);
        const ColorScheme scheme = colorSchemeFromSeed(QColor::fromRgba(seed), brightness);
        for (size_t i = 0; i < kColorRoleCount; ++i) {
            const std::string key(colorRoleKey(ColorRole(i)));
            ASSERT_TRUE(expected.count(key)) << key;
            const QRgb ours = scheme.colors[i];
            EXPECT_LE(largestChannelDifference(ours, expected.at(key)), 1)
                << "seed " << hex(seed).toStdString()
                << (brightness == Brightness::dark ? " dark " : " light ") << key << ": ours "
                << hex(ours).toStdString() << ", reference " << hex(expected.at(key)).toStdString();
        }
    }
}

TEST_P(ColorSchemeReferenceTest, EveryRoleMatchesTheReferenceWithinOnePerChannel) {
    ASSERT_TRUE(setUpError_.isEmpty()) << setUpError_.toStdString();
    const QRgb seed = GetParam().color;
    expectMatchesReference(seed, referenceSchemes({hex(seed)}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, ColorSchemeReferenceTest, ::testing::ValuesIn(kSeeds),
                         [](const auto& info) { return std::string(info.param.name); });

// Seeds spread over the whole color cube (a fixed linear congruential sequence), which drives
// the solver through both of its paths: exact in-gamut solutions and the gamut boundary.
TEST_F(ReferenceLibraryTest, SeedsAcrossTheColorCubeMatchTheReference) {
    ASSERT_TRUE(setUpError_.isEmpty()) << setUpError_.toStdString();
    QList<QRgb> seeds;
    quint32 state = 12345;
    for (int i = 0; i < 48; ++i) {
        state = state * 1664525u + 1013904223u;
        seeds.append(0xff000000u | (state >> 8));
    }
    QStringList texts;
    for (const QRgb seed : seeds)
        texts.append(hex(seed));
    const ReferenceSchemes reference = referenceSchemes(texts);
    for (const QRgb seed : seeds)
        expectMatchesReference(seed, reference);
}

}  // namespace
