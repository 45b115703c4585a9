#include <gtest/gtest.h>

#include "base/debug_print.h"
#include "support/control_fixture.h"
#include "support/family_test_support.h"

namespace {

struct BuildLogCase {
    const char* control;  // the wire record of "c", a child of the page's column
    QStringList lines;    // the build lines its first build writes, in order
};

// The slot writes each build's line with the kind the dispatch table names, whatever family
// the control comes from; a few controls add the second line their logs always had.
class BuildLog : public testing::TestWithParam<BuildLogCase> {};

TEST_P(BuildLog, NamesTheKindOfTheDispatchTable) {
    QStringList lines;
    setDebugPrintSink([&](const QString& line) {
        if (line.endsWith(QStringLiteral(" build: c"))) {
            lines << line;
        }
    });
    setDebugPrintEnabled(true);
    {
        MountedTree tree(
            pageWith(QStringLiteral(R"({"i":"root","p":"page","t":"column","c":["c"]},%1)")
                         .arg(QString::fromUtf8(GetParam().control))),
            "root");
    }
    setDebugPrintEnabled(false);
    setDebugPrintSink({});
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Families, BuildLog,
    testing::Values(
        BuildLogCase{R"({"i":"c","p":"root","t":"row","c":[]})", {"Row build: c"}},
        BuildLogCase{R"({"i":"c","p":"root","t":"text","c":[],"value":"a"})", {"Text build: c"}},
        BuildLogCase{R"({"i":"c","p":"root","t":"verticaldivider","c":[]})",
                     {"VerticalDivider build: c"}},
        BuildLogCase{R"({"i":"c","p":"root","t":"filledtonalbutton","c":[],"text":"a"})",
                     {"Button build: c"}},
        BuildLogCase{R"({"i":"c","p":"root","t":"segmentedbutton","c":[]})",
                     {"SegmentedButtonControl build: c", "SegmentedButtonControl build: c"}},
        BuildLogCase{R"({"i":"c","p":"root","t":"textfield","c":[]})",
                     {"TextField build: c", "TextField build: c"}},
        BuildLogCase{R"({"i":"c","p":"root","t":"transparentpointer","c":[]})",
                     {"TransparentPointer build: c"}},
        BuildLogCase{R"({"i":"c","p":"root","t":"filepicker","c":[]})", {"FilePicker build: c"}},
        BuildLogCase{R"({"i":"c","p":"root","t":"slider","c":[]})", {"SliderControl build: c"}},
        // A range slider's line, then the slider's.
        BuildLogCase{R"({"i":"c","p":"root","t":"rangeslider","c":[]})",
                     {"RangeSliderControl build: c", "SliderControl build: c"}},
        // Not built yet: the error box writes no build line.
        BuildLogCase{R"({"i":"c","p":"root","t":"markdown","c":[]})", {"Markdown build: c"}}));

}  // namespace
