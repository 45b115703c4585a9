/*
 * Tests parseCommandLine against argument tables. In every mode row, developer mode is on exactly
 * when positional arguments remain, and --debug is recognised wherever it stands. Options of the
 * packaged program are not taken as positional, and the full list is kept unchanged in arguments.
 * Screenshot options are read only after --screenshot. A bad value sets error with the reason and
 * leaves screenshot empty.
 */
#include <gtest/gtest.h>

#include "main/command_line.h"

namespace {

// arguments is also the expected value of line.arguments, which must equal the input untouched.
struct ModeCase {
    QStringList arguments;
    bool developerMode;
    bool debug;
    QStringList positional;
};

class CommandLineModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(CommandLineModes, PositionalArgumentsDecideTheMode) {
    const ModeCase& c = GetParam();
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.developerMode(), c.developerMode);
    EXPECT_EQ(line.debug, c.debug);
    EXPECT_EQ(line.positional, c.positional);
    EXPECT_EQ(line.arguments, c.arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineModes,
    ::testing::Values(
        ModeCase{{}, false, false, {}},
        ModeCase{{"--debug"}, false, true, {}},
        ModeCase{{"tcp://localhost:8550", "/tmp/pid"}, true, false,
                 {"tcp://localhost:8550", "/tmp/pid"}},
        ModeCase{{"tcp://localhost:8550", "/tmp/pid", "/tmp/assets", "--debug"}, true, true,
                 {"tcp://localhost:8550", "/tmp/pid", "/tmp/assets"}},
        ModeCase{{"--debug", "tcp://h:1"}, true, true, {"tcp://h:1"}},
        // Options of the packaged program are not positional arguments.
        ModeCase{{"--name=a\"b\\", "-x"}, false, false, {}}));

// Help and version are flags on the result rather than early exits, so the address between them is
// still collected as positional.
TEST(CommandLine, HelpAndVersionLeavePositionalArgumentsAlone) {
    const CommandLine line = parseCommandLine({"--help", "tcp://h:1", "--version"});
    EXPECT_TRUE(line.helpRequested);
    EXPECT_TRUE(line.versionRequested);
    EXPECT_EQ(line.positional, QStringList{"tcp://h:1"});
    EXPECT_TRUE(line.helpText.contains("address"));
}

// When error is set, the path, size and timeout are not checked, and those rows leave them empty
// or zero.
struct ScreenshotCase {
    QStringList arguments;
    QString path;
    std::optional<QSize> size;
    int timeoutMs;
    QString error;
};

class ScreenshotOptions : public ::testing::TestWithParam<ScreenshotCase> {};

TEST_P(ScreenshotOptions, AreReadOrRefusedWithTheReason) {
    const ScreenshotCase& c = GetParam();
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.error, c.error);
    if (!c.error.isEmpty()) {
        EXPECT_FALSE(line.screenshot.has_value());
        return;
    }
    ASSERT_TRUE(line.screenshot.has_value());
    EXPECT_EQ(line.screenshot->outputPath, c.path);
    EXPECT_EQ(line.screenshot->size, c.size);
    EXPECT_EQ(line.screenshot->timeoutMs, c.timeoutMs);
    // The option's values are never taken for the address.
    EXPECT_EQ(line.positional, QStringList{"tcp://h:1"});
}

// The default timeout is 30000 ms. --timeout is given in seconds, so 2.5 becomes 2500. A size
// without an x, or with a zero side, is refused with the text shown.
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenshotOptions,
    ::testing::Values(
        ScreenshotCase{{"--screenshot", "out.png", "tcp://h:1"}, "out.png", std::nullopt, 30000, {}},
        ScreenshotCase{{"--screenshot", "a.png", "--size", "800x600", "--timeout", "2.5",
                        "tcp://h:1"},
                       "a.png", QSize(800, 600), 2500, {}},
        ScreenshotCase{{"--screenshot", "a.png", "--size", "800", "tcp://h:1"}, {}, {}, 0,
                       R"(--size must be WIDTHxHEIGHT in pixels, such as 800x600, not "800")"},
        ScreenshotCase{{"--screenshot", "a.png", "--size", "0x600", "tcp://h:1"}, {}, {}, 0,
                       R"(--size must be WIDTHxHEIGHT in pixels, such as 800x600, not "0x600")"},
        ScreenshotCase{{"--screenshot", "a.png", "--timeout", "soon", "tcp://h:1"}, {}, {}, 0,
                       R"(--timeout must be a positive number of seconds, not "soon")"}));

// Without --screenshot, --size and its value produce neither a screenshot nor an error, even when
// the value would otherwise be refused.
TEST(CommandLine, WithoutScreenshotTheSizeOptionIsIgnored) {
    const CommandLine line = parseCommandLine({"--size", "bad", "tcp://h:1"});
    EXPECT_FALSE(line.screenshot.has_value());
    EXPECT_TRUE(line.error.isEmpty());
}

}  // namespace
