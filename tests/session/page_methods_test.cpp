/*
 * Tests how PageMethods dispatches invoke calls: clipboard, URL launching, client storage and
 * control-specific handlers. Every answer goes to one callback that collects InvokeMethodResult
 * values. Some methods, or calls missing an argument, give no answer at all. Calls are numbered
 * m1, m2 and so on, so an answer can be matched to its call.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "session/page_methods.h"
#include "support/qt_printers.h"
#include "platform/client_storage.h"
#include "platform/url_launcher.h"

namespace {

// Every launch is recorded and reported as successful, and only https URLs count as launchable.
class RecordingLauncher final : public UrlLauncher {
public:
    bool launch(const QUrl& url, const QString& windowName) override {
        launched.push_back({url.toString(), windowName});
        return true;
    }
    bool canLaunch(const QUrl& url) const override { return url.scheme() == "https"; }
    std::vector<std::pair<QString, QString>> launched;
};

class PageMethodsTest : public ::testing::Test {
protected:
    // Members are initialized in declaration order, so dir exists before its filePath is passed to
    // ClientStorage. handlers is shared, so tests can add entries after construction.
    PageMethodsTest()
        : launcher(std::make_shared<RecordingLauncher>()),
          handlers(std::make_shared<MethodHandlers>()),
          methods({std::make_shared<ClientStorage>(dir.filePath("s.ini")), launcher, nullptr},
                  handlers, [this](const InvokeMethodResult& r) { answers.push_back(r); }) {}

    // Pre-increment makes the first call "m1", so the second call in a test is "m2".
    void call(const QString& name, QMap<QString, QString> args = {}, const QString& controlId = "") {
        methods.invoke({QStringLiteral("m%1").arg(++calls), name, controlId, std::move(args)});
    }

    QTemporaryDir dir;
    std::shared_ptr<RecordingLauncher> launcher;
    std::shared_ptr<MethodHandlers> handlers;
    PageMethods methods;
    std::vector<InvokeMethodResult> answers;
    int calls = 0;
};

TEST_F(PageMethodsTest, ClipboardRoundTrip) {
    // setClipboard gives no answer, and only getClipboard adds one.
    call("setClipboard", {{"data", "copied text"}});
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "copied text");
    call("getClipboard");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].methodId, "m2");
    EXPECT_EQ(answers[0].result, "copied text");
    EXPECT_EQ(answers[0].toJson(), R"({"method_id":"m2","result":"copied text","error":null})");
}

TEST_F(PageMethodsTest, LaunchUrlSkipsPopUpsAndAnswersNothing) {
    call("launchUrl", {{"url", "https://example.org"}, {"web_window_name", "_blank"}});
    // The call carrying web_popup_window and the call with no url are both skipped, and launchUrl
    // never answers.
    call("launchUrl", {{"url", "https://popup.example"}, {"web_popup_window", "TRUE"}});
    call("launchUrl", {});
    ASSERT_EQ(launcher->launched.size(), 1u);
    EXPECT_EQ(launcher->launched[0], (std::pair<QString, QString>{"https://example.org", "_blank"}));
    EXPECT_TRUE(answers.empty());
    // A URL gives a "true" or "false" text answer, and a call with no url gives no answer.
    call("canLaunchUrl", {{"url", "https://example.org"}});
    call("canLaunchUrl", {{"url", "gopher://old"}});
    call("canLaunchUrl", {});
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].result, "true");
    EXPECT_EQ(answers[1].result, "false");
}

TEST_F(PageMethodsTest, ClientStorageAnswersThroughTheSameEvent) {
    // set gives no answer, and neither does get without a key. get with a key answers with the
    // value JSON-encoded, so v becomes "\"v\"".
    call("clientStorage:set", {{"key", "k"}, {"value", "v"}});
    call("clientStorage:get", {{"key", "k"}});
    call("clientStorage:get", {});
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].result, "\"v\"");
}

TEST_F(PageMethodsTest, ControlMethodsGoToTheirHandlerOnly) {
    // A control id with no registered handler gives no answer at all.
    call("focus", {}, "_7");
    EXPECT_TRUE(answers.empty()) << "no handler, no answer";
    (*handlers)["_7"] = [](const QString& method, const QMap<QString, QString>& args,
                           std::function<void(MethodOutcome)> reply) {
        // The handler replies through the callback, and each outcome becomes one answer.
        if (method == "fail") {
            reply({std::nullopt, QStringLiteral("broken")});
        } else if (method == "nothing") {
            reply({});
        } else {
            reply({method + ":" + args.value("x"), std::nullopt});
        }
    };
    call("echo", {{"x", "1"}}, "_7");
    call("nothing", {}, "_7");
    call("fail", {}, "_7");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].result, "echo:1");
    // An empty outcome is answered with the text "null".
    EXPECT_EQ(answers[1].result, "null");
    EXPECT_EQ(answers[2].error, "broken");
}

}  // namespace
