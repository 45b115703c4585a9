// Compares the generated seed schemes with the reference color library.
#include <gtest/gtest.h>

#include <map>

#include "style/color_scheme.h"
#include "style/reference_library.h"

namespace {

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
    static void SetUpTestSuite() { setUpError_ = installReferenceLibrary(); }

    static inline QString setUpError_;
};

class ColorSchemeReferenceTest : public ReferenceLibraryTest,
                                 public ::testing::WithParamInterface<Seed> {};

// Runs the reference for the seeds; an empty result and a failure when it cannot.
ReferenceSchemes referenceSchemes(const QStringList& seeds) {
    const ReferenceRun node = runReferenceScript("color_scheme_reference.mjs", seeds);
    EXPECT_TRUE(node.ok) << node.output.toStdString();
    return node.ok ? parseReference(node.output) : ReferenceSchemes{};
}

void expectMatchesReference(QRgb seed, const ReferenceSchemes& reference) {
    for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
        const auto found = reference.find({argbHex(seed), brightness});
        ASSERT_NE(found, reference.end()) << "no reference for " << argbHex(seed).toStdString();
        const RoleColors& expected = found->second;
        ASSERT_EQ(expected.size(), kColorRoleCount);
        const ColorScheme scheme = colorSchemeFromSeed(QColor::fromRgba(seed), brightness);
        for (size_t i = 0; i < kColorRoleCount; ++i) {
            const std::string key(colorRoleKey(ColorRole(i)));
            ASSERT_TRUE(expected.count(key)) << key;
            const QRgb ours = scheme.colors[i];
            EXPECT_LE(largestChannelDifference(ours, expected.at(key)), 1)
                << "seed " << argbHex(seed).toStdString()
                << (brightness == Brightness::dark ? " dark " : " light ") << key << ": ours "
                << argbHex(ours).toStdString() << ", reference "
                << argbHex(expected.at(key)).toStdString();
        }
    }
}

TEST_P(ColorSchemeReferenceTest, EveryRoleMatchesTheReferenceWithinOnePerChannel) {
    ASSERT_TRUE(setUpError_.isEmpty()) << setUpError_.toStdString();
    const QRgb seed = GetParam().color;
    expectMatchesReference(seed, referenceSchemes({argbHex(seed)}));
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
        texts.append(argbHex(seed));
    const ReferenceSchemes reference = referenceSchemes(texts);
    for (const QRgb seed : seeds)
        expectMatchesReference(seed, reference);
}

}  // namespace
