/*
 * Lets a test run in a child process under xvfb-run and openbox. The child is this same
 * executable, limited by a filter to the current test, with insideVariable set. In the child,
 * runUnderWindowManager returns false and the test body runs. The parent waits for the child,
 * checks its exit and output, and returns true so that the macro returns before the body runs.
 */
#include "support/window_manager_display.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace {

// Set only in the child's environment, which marks the run inside the window manager.
constexpr char insideVariable[] = "VANU_TEST_UNDER_WINDOW_MANAGER";
constexpr int runTimeoutMs = 120000;

}  // namespace

bool runUnderWindowManager() {
    if (qEnvironmentVariableIsSet(insideVariable)) {
        return false;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()) {
        // GTEST_SKIP returns from the function it is in, which must return void.
        [] { GTEST_SKIP() << "openbox or xvfb-run is not installed: the real window needs one"; }();
        // True after a skip as well, so the calling test returns instead of running its body.
        return true;
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter =
        QStringLiteral("--gtest_filter=%1.%2")
            .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()));
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(insideVariable), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    // Parallel runs start their search for a free display at different numbers.
    const int firstDisplay = 100 + QRandomGenerator::global()->bounded(800);
    run.start(QStringLiteral("xvfb-run"),
              {QStringLiteral("-a"), QStringLiteral("-n"), QString::number(firstDisplay),
               QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24 -noreset"),
               QStringLiteral(VANU_SOURCE_DIR "/tests/support/run-under-openbox"),
               QCoreApplication::applicationFilePath(), filter});
    // The output is read before any kill, so a hung run still shows what it printed.
    const bool finished = run.waitForFinished(runTimeoutMs);
    const QString output = QString::fromLocal8Bit(run.readAll());
    if (!finished) {
        run.kill();
        run.waitForFinished();
    }
    EXPECT_TRUE(finished) << "the run under openbox did not finish";
    // When the run did not finish, these checks describe the killed process.
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    // A test that skipped itself inside reports no failure but must not pass silently.
    EXPECT_FALSE(output.contains(QStringLiteral("[  SKIPPED ]"))) << output.toStdString();
    // The filter must have selected exactly one test that passed. A filter that matched nothing
    // would print "0 tests" and fail here.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    return true;
}
