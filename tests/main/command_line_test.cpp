#include <gtest/gtest.h>

#include "main/command_line.h"

namespace {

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

TEST(CommandLine, HelpAndVersionLeavePositionalArgumentsAlone) {
    const CommandLine line = parseCommandLine({"--help", "tcp://h:1", "--version"});
    EXPECT_TRUE(line.helpRequested);
    EXPECT_TRUE(line.versionRequested);
    EXPECT_EQ(line.positional, QStringList{"tcp://h:1"});
    EXPECT_TRUE(line.helpText.contains("address"));
}

}  // namespace
