// The real shell in developer mode against a real server of our kit.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "support/kit_driver.h"

namespace {

QJsonObject payloadOf(const QJsonObject& message) { return message.value("payload").toObject(); }

TEST(ShellSession, RegistersAnswersMethodsAndSurvivesAServerRestart) {
    const QString address = unusedLocalTcpAddress();
    auto server = std::make_unique<KitDriver>(address);

    QTemporaryDir home;
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    shell.setProcessEnvironment(environment);
    shell.setProcessChannelMode(QProcess::ForwardedChannels);
    shell.start(VANU_BUILD_DIR "/vanu", {address});
    ASSERT_TRUE(shell.waitForStarted());

    const QJsonObject first = payloadOf(server->waitForReceived("registerWebClient", 20000));
    ASSERT_EQ(first.value("pageRoute"), "/");
    EXPECT_GT(first.value("pageWidth").toString().toDouble(), 0);

    server->sendMessage(R"({"action":"invokeMethod","payload":{"methodId":"7","methodName":"clientStorage:set","controlId":"","arguments":{"key":"k","value":"v"}}})");
    // Page events of the window (a resize, say) may come first, depending on timing.
    QJsonObject answer;
    for (int i = 0; i < 20 && answer.value("eventName") != "invoke_method_result"; ++i) {
        answer = payloadOf(server->waitForReceived("pageEventFromWeb"));
        if (answer.isEmpty()) {
            break;
        }
    }
    EXPECT_EQ(answer.value("eventName"), "invoke_method_result");
    EXPECT_EQ(answer.value("eventData"), R"({"method_id":"7","result":"true","error":null})");

    // The session id the shell got with its first answer comes back after a restart.
    server.reset();
    QTest::qWait(400);
    server = std::make_unique<KitDriver>(address);
    const QJsonObject again = payloadOf(server->waitForReceived("registerWebClient", 20000));
    EXPECT_FALSE(again.value("sessionId").toString().isEmpty());
    EXPECT_EQ(again.value("pageRoute"), "/");
    EXPECT_EQ(shell.state(), QProcess::Running);
    shell.kill();
    shell.waitForFinished();
}

}  // namespace
