// "vanu --screenshot" from the outside: a picture of a served page, and a clear message with a
// non-zero exit when there is nothing to take a picture of.
#include <gtest/gtest.h>

#include <QImage>
#include <QTcpServer>
#include <QTemporaryDir>

#include "support/kit_driver.h"
#include "support/shell_process.h"

namespace {

const QString kShell = QStringLiteral(VANU_BUILD_DIR "/vanu");

// The output path follows --screenshot, any extra options come next, and the address always goes
// last.
ShellRun screenshot(const QString& output, const QString& address, const QStringList& more = {}) {
    return runShell(kShell, QStringList{QStringLiteral("--screenshot"), output} + more + QStringList{address},
                    QProcessEnvironment::systemEnvironment(), 60000);
}

TEST(ScreenshotMode, WritesThePageOfARunningServer) {
    KitDriver server;
    ASSERT_FALSE(server.address().isEmpty());
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("page.png"));
    const ShellRun run = screenshot(output, server.address(), {QStringLiteral("--size"),
                                                               QStringLiteral("320x200")});
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    const QImage image(output);
    ASSERT_FALSE(image.isNull());
    // Dividing by the device pixel ratio compares logical sizes, so a grab of 640x400 at ratio 2
    // still equals 320x200.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(320, 200));
}

TEST(ScreenshotMode, WaitsForAPackagedAppsServerToComeUp) {
    // The packaged program starts listening only after the shell's first attempts.
    PackagedApp app(
        "import time\n"
        "time.sleep(1)\n"
        "from vanu_kit import Control, run\n"
        "run(lambda s: s.page.add(Control('view', Control('text', value='Hi'), route='/')))\n");
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("packaged.png"));
    // No address is passed: the packaged shell must find its app's server itself. The app sleeps
    // one second before serving, so the first connection attempts fail and must be retried.
    const ShellRun run = runShell(app.shellPath(), {QStringLiteral("--screenshot"), output},
                                  app.environment(), 60000);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_FALSE(QImage(output).isNull());
}

TEST(ScreenshotMode, ARefusedConnectionEndsWithAMessage) {
    // A local address on which nothing listens, so the connection is refused.
    const QString address = unusedLocalTcpAddress();
    QTemporaryDir dir;
    const ShellRun run = screenshot(dir.filePath(QStringLiteral("x.png")), address);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    // A refused connection exits with 1, while a timeout and a malformed size both exit with 2.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.contains(QStringLiteral("vanu: could not connect to ") + address))
        << run.output.toStdString();
    // On failure no output file is written.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.png"))));
}

TEST(ScreenshotMode, AServerThatNeverAnswersTimesOut) {
    QTcpServer silent;  // accepts, then never answers the registration
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("tcp://127.0.0.1:%1").arg(silent.serverPort());
    QTemporaryDir dir;
    const ShellRun run = screenshot(dir.filePath(QStringLiteral("x.png")), address,
                                    {QStringLiteral("--timeout"), QStringLiteral("1.5")});
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.output.contains(QStringLiteral("vanu: timed out after 1.5 s waiting for the page of ") + address))
        << run.output.toStdString();
}

// The address on port 1 is never reached, because the size is checked first. That is also why a
// shorter run limit is enough.
TEST(ScreenshotMode, AMalformedSizeIsRefusedBeforeAnyWindow) {
    const ShellRun run = runShell(kShell, {QStringLiteral("--screenshot"), QStringLiteral("x.png"),
                                           QStringLiteral("--size"), QStringLiteral("big"),
                                           QStringLiteral("tcp://127.0.0.1:1")},
                                  QProcessEnvironment::systemEnvironment(), 20000);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.output.contains(QStringLiteral("--size must be WIDTHxHEIGHT")));
}

}  // namespace
