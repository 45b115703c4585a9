/*
 * Checks that the HCT solver turns hue, chroma and tone into ARGB colors. Its output is compared
 * with a reference script over a grid of requests, checked for keeping the tone on out-of-gamut
 * requests, and tested on known colors both ways. The reference library is installed first, and
 * the script receives every triple in one run, returning one line per triple.
 */
#include "style/color_science/hct_solver.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "style/color_science/hct.h"
#include "style/reference_library.h"

namespace {

using namespace color_science;

// A grid over hue, chroma and tone. High chromas leave the gamut at most hues and tones, so
// the grid exercises both the direct solution and the search along the gamut boundary.
QStringList hctGrid() {
    // 24 hues times 5 chromas times 8 tones gives 960 triples, each formatted as
    // "hue,chroma,tone".
    QStringList triples;
    for (int hue = 0; hue < 360; hue += 15)
        for (const double chroma : {4.0, 16.0, 36.0, 84.0, 150.0})
            for (const double tone : {0.5, 5.0, 20.0, 49.0, 50.0, 72.5, 95.0, 99.5})
                triples.append(QStringLiteral("%1,%2,%3").arg(hue).arg(chroma).arg(tone));
    return triples;
}

TEST(HctSolver, MatchesTheReferenceOverTheGrid) {
    const QString installError = installReferenceLibrary();
    ASSERT_TRUE(installError.isEmpty()) << installError.toStdString();
    const QStringList triples = hctGrid();
    const ReferenceRun node = runReferenceScript("hct_reference.mjs", triples);
    ASSERT_TRUE(node.ok) << node.output.toStdString();
    std::map<QString, QRgb> reference;
    for (const QString& line : node.output.split('\n', Qt::SkipEmptyParts))
        reference[line.section(' ', 0, 0)] = line.section(' ', 1, 1).toUInt(nullptr, 16);
    // An equal count proves that every triple got exactly one answer, because a missing or
    // repeated line would change the map's size.
    ASSERT_EQ(reference.size(), size_t(triples.size()));
    for (const QString& triple : triples) {
        const QStringList parts = triple.split(',');
        const Argb ours = solveHct(parts[0].toDouble(), parts[1].toDouble(), parts[2].toDouble());
        // A difference of one per channel is allowed for rounding, and the message prints both
        // colors for diagnosis.
        EXPECT_LE(largestChannelDifference(ours, reference[triple]), 1)
            << triple.toStdString() << ": ours " << argbHex(ours).toStdString() << ", reference "
            << argbHex(reference[triple]).toStdString();
    }
}

// Out of gamut, the solver gives up chroma and keeps the tone.
TEST(HctSolver, OutOfGamutRequestsKeepTheToneAndLoseChroma) {
    // A chroma of 200 cannot be met at these hues and tones, so the solved color must keep the
    // tone within 0.5 while giving up chroma.
    for (int hue = 0; hue < 360; hue += 30)
        for (const double tone : {10.0, 30.0, 50.0, 70.0, 90.0}) {
            const Hct solved = Hct::from(hue, 200.0, tone);
            EXPECT_NEAR(solved.tone(), tone, 0.5) << hue << " " << tone;
            EXPECT_LT(solved.chroma(), 200.0);
        }
}

struct KnownColor {
    Argb argb;
    double hue, chroma, tone;
};

// Published HCT coordinates of the sRGB primaries and white.
const KnownColor kKnownColors[] = {
    {0xffff0000, 27.408, 113.358, 53.233},
    {0xff00ff00, 142.140, 108.410, 87.737},
    {0xff0000ff, 282.788, 87.231, 32.303},
    {0xffffffff, 209.492, 2.869, 100.0},
};

TEST(Hct, FromArgbGivesThePublishedCoordinatesAndSolvesBack) {
    for (const KnownColor& known : kKnownColors) {
        const Hct hct = Hct::fromArgb(known.argb);
        EXPECT_NEAR(hct.hue(), known.hue, 0.001) << argbHex(known.argb).toStdString();
        EXPECT_NEAR(hct.chroma(), known.chroma, 0.001) << argbHex(known.argb).toStdString();
        EXPECT_NEAR(hct.tone(), known.tone, 0.001) << argbHex(known.argb).toStdString();
        // Solving the measured coordinates must reproduce the original ARGB exactly, with no
        // tolerance.
        EXPECT_EQ(Hct::from(hct.hue(), hct.chroma(), hct.tone()).argb(), known.argb);
    }
}

}  // namespace
