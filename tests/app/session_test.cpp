// The session client against real servers of our Python kit, and against a transport that
// fails on purpose where the behaviour depends on the server being remote.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include "app/app_session.h"
#include "session/vanu_app_errors_handler.h"
#include "state/view_models.h"
#include "support/kit_driver.h"
#include "support/manual_scheduler.h"
#include "support/qt_printers.h"

namespace {

QJsonObject payloadOf(const QJsonObject& message) {
    return message.value("payload").toObject();
}

// The size is dispatched before the route. The first registration checked below carries the size,
// 800 × 600, along with the route.
void startPage(AppSession& app, const QString& route = "/") {
    app.store().dispatch(PageSizeChangeAction{QSizeF(800, 600), std::nullopt});
    app.store().dispatch(SetPageRouteAction{route});
}

// Registration counts as complete once the store leaves its loading state. The wait gives up after
// 10 s.
bool waitRegistered(AppSession& app) {
    return QTest::qWaitFor([&] { return !app.store().state().isLoading; }, 10000);
}

// The first registration sends its numbers as strings such as "800.0" and sends an empty session
// id. The server's answer then fills in a session id and the control tree, whose "Hello" value is
// searched for below.
TEST(Session, FirstRouteRegistersAndMirrorsTheTree) {
    KitDriver server;
    ASSERT_FALSE(server.address().isEmpty());
    AppSession app({server.address(), "/assets"}, {});
    startPage(app);
    const QJsonObject registration = payloadOf(server.waitForReceived("registerWebClient"));
    EXPECT_EQ(registration.value("pageRoute"), "/");
    EXPECT_EQ(registration.value("pageWidth"), "800.0");
    EXPECT_EQ(registration.value("pageHeight"), "600.0");
    EXPECT_EQ(registration.value("sessionId"), "");
    EXPECT_EQ(registration.value("platform"), "linux");
    EXPECT_EQ(registration.value("isPWA"), "false");
    ASSERT_TRUE(waitRegistered(app));
    const AppState& state = app.store().state();
    EXPECT_FALSE(state.sessionId.isEmpty());
    const RoutesViewModel routes = RoutesViewModel::fromStore(app.store());
    ASSERT_EQ(routes.views.size(), 1u);
    bool hello = false;
    for (const Control& control : state.controls) {
        hello |= control.attrString("value") == "Hello";
    }
    EXPECT_TRUE(hello);

    // A route change once registered: the attribute first, then the event.
    app.store().dispatch(SetPageRouteAction{"/store"});
    const QJsonObject update = payloadOf(server.waitForReceived("updateControlProps"));
    EXPECT_EQ(QJsonDocument(update).toJson(QJsonDocument::Compact),
              R"({"props":[{"i":"page","route":"/store"}]})");
    const QJsonObject event = payloadOf(server.waitForReceived("pageEventFromWeb"));
    EXPECT_EQ(event.value("eventName"), "route_change");
    EXPECT_EQ(event.value("eventData"), "/store");
}

// The --hold server withholds its answer, so the route changes while the client is still loading.
// Releasing the hold must then produce the route update and the route_change event for the new
// route after registration.
TEST(Session, ARouteChangedWhileLoadingIsSentAfterRegistration) {
    KitDriver server("tcp://127.0.0.1:0", {"--hold"});
    AppSession app({server.address(), ""}, {});
    startPage(app);
    server.waitForReceived("registerWebClient");
    app.store().dispatch(SetPageRouteAction{"/deep/link"});
    server.command(QJsonObject{{"hold", false}});
    ASSERT_TRUE(waitRegistered(app));
    const QJsonObject update = payloadOf(server.waitForReceived("updateControlProps"));
    EXPECT_EQ(update.value("props").toArray().at(0).toObject().value("route"), "/deep/link");
    const QJsonObject event = payloadOf(server.waitForReceived("pageEventFromWeb"));
    EXPECT_EQ(event.value("eventName"), "route_change");
    EXPECT_EQ(event.value("eventData"), "/deep/link");
}

// After the server drops a local TCP connection, the client registers again. It reuses its old
// session id and sends the latest size, 1024, even though that resize happened after the first
// registration.
TEST(Session, ADroppedLocalConnectionRegistersAgainWithTheOldSession) {
    KitDriver server;
    AppSession app({server.address(), ""}, {});
    startPage(app);
    ASSERT_TRUE(waitRegistered(app));
    const QString session = app.store().state().sessionId;
    server.waitForReceived("registerWebClient");
    // A resize after registration must reach the next registration.
    app.store().dispatch(PageSizeChangeAction{QSizeF(1024, 700), std::nullopt});

    server.command(QJsonObject{{"drop", true}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.store().state().isLoading; }, 5000));
    EXPECT_EQ(app.store().state().reconnectDelayMs, 200) << "local TCP: constant 200 ms";
    const QJsonObject again = payloadOf(server.waitForReceived("registerWebClient"));
    EXPECT_EQ(again.value("sessionId"), session);
    EXPECT_EQ(again.value("pageWidth"), "1024.0");
    EXPECT_EQ(again.value("pageRoute"), "/");
    ASSERT_TRUE(waitRegistered(app));
    EXPECT_EQ(app.store().state().sessionId, session);
}

// The 500 ms wait lets several 200 ms retries fail while nothing listens at the address. The
// restarted server must still receive the old session id.
TEST(Session, SurvivesTheServerBeingKilledAndRestarted) {
    const QString address = unusedLocalTcpAddress();
    auto server = std::make_unique<KitDriver>(address);
    AppSession app({address, ""}, {});
    startPage(app);
    ASSERT_TRUE(waitRegistered(app));
    const QString session = app.store().state().sessionId;

    server.reset();  // the server is gone; the shell keeps trying every 200 ms
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.store().state().isLoading; }, 5000));
    QTest::qWait(500);
    server = std::make_unique<KitDriver>(address);
    const QJsonObject again = payloadOf(server->waitForReceived("registerWebClient"));
    EXPECT_EQ(again.value("sessionId"), session);
    ASSERT_TRUE(waitRegistered(app));
}

// setClipboard changes the system clipboard, and getClipboard reads it back. The first page event
// read is expected to be getClipboard's result, with the value as a JSON string and error null.
TEST(Session, ClipboardMethodsRoundTrip) {
    KitDriver server;
    AppSession app({server.address(), ""}, {});
    startPage(app);
    ASSERT_TRUE(waitRegistered(app));
    server.sendMessage(
        R"({"action":"invokeMethod","payload":{"methodId":"1","methodName":"setClipboard","controlId":"","arguments":{"data":"from the server"}}})");
    server.sendMessage(
        R"({"action":"invokeMethod","payload":{"methodId":"2","methodName":"getClipboard","controlId":"","arguments":{}}})");
    const QJsonObject event = payloadOf(server.waitForReceived("pageEventFromWeb"));
    EXPECT_EQ(event.value("eventTarget"), "page");
    EXPECT_EQ(event.value("eventName"), "invoke_method_result");
    EXPECT_EQ(event.value("eventData"),
              R"({"method_id":"2","result":"from the server","error":null})");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "from the server");
}

// The attribute name "Value" reaches the store and the server as "value". With the flags false and
// true, the store keeps no "other" attribute, yet the server still receives "other": "y".
TEST(Session, UpdateControlStateLowerCasesNamesAndHonoursItsFlags) {
    KitDriver server;
    AppSession app({server.address(), ""}, {});
    startPage(app);
    ASSERT_TRUE(waitRegistered(app));
    server.waitForReceived("registerWebClient");
    app.backend().updateControlState("page", {{"Value", "x"}});
    EXPECT_EQ(app.store().state().controls.value("page").attrString("value"), "x");
    EXPECT_EQ(QJsonDocument(payloadOf(server.waitForReceived("updateControlProps")))
                  .toJson(QJsonDocument::Compact),
              R"({"props":[{"i":"page","value":"x"}]})");
    app.backend().updateControlState("page", {{"Other", "y"}}, false, true);
    EXPECT_FALSE(app.store().state().controls.value("page").attrs().contains(u"other"));
    EXPECT_EQ(payloadOf(server.waitForReceived("updateControlProps"))
                  .value("props")
                  .toArray()
                  .at(0)
                  .toObject()
                  .value("other"),
              "y");
}

// A transport whose every attempt fails, from a server that is not local.
class FailingRemoteProtocol final : public ServerTransport {
public:
    using ServerTransport::ServerTransport;
    // Each connect attempt fails at once, so every scheduled retry is another failure.
    void connect(ConnectCallback done) override { done(QStringLiteral("refused")); }
    bool send(const QString&) override { return false; }
    void disconnect() override {}
};

// The address is ignored, so any URL handed to the session gets the failing transport.
SessionClient::ProtocolFactory failingRemote() {
    return [](const QString&, auto onDisconnect, auto onMessage) {
        return std::make_unique<FailingRemoteProtocol>(onDisconnect, onMessage);
    };
}

// Each failure schedules the next attempt at double the delay, starting at 500 ms. Advancing 7500
// ms fires four attempts, and the fourth schedules 8000, making five recorded delays.
TEST(Session, ARemoteServerIsRetriedAtDoublingIntervals) {
    ManualScheduler clock;
    AppSession app({"http://example.invalid/app", ""}, {nullptr, nullptr, &clock, failingRemote()});
    startPage(app);
    clock.advance(500 + 1000 + 2000 + 4000);
    EXPECT_EQ(clock.delays, (std::vector<int>{500, 1000, 2000, 4000, 8000}));
    EXPECT_EQ(app.store().state().reconnectDelayMs, 8000);

    // disconnect() cancels the attempt that is already scheduled.
    app.close();
    EXPECT_TRUE(clock.idle());
}

// The nested session has a 5000 ms timeout and is given the parent session and an errors handler.
// Attempts run 0.5, 1.5, 3.5 and 7.5 s after the first failure. After giving up, the error reaches
// the parent's server as an "error" event targeted at "_42".
TEST(Session, ANestedAppGivesUpAfterItsTimeOutAndTheParentReportsIt) {
    KitDriver server;
    AppSession parent({server.address(), ""}, {});
    startPage(parent);
    ASSERT_TRUE(waitRegistered(parent));
    server.waitForReceived("registerWebClient");

    ManualScheduler clock;
    VanuAppErrorsHandler errors;
    AppSession nested({"http://example.invalid/nested", "", std::nullopt, std::nullopt,
                       QStringLiteral("_42"), &errors, std::nullopt, 5000},
                      {nullptr, nullptr, &clock, failingRemote()}, &parent);
    startPage(nested);
    clock.advance(60000);
    EXPECT_EQ(clock.delays, (std::vector<int>{500, 1000, 2000, 4000}))
        << "the attempt 7.5 s after the first failure is the last";
    EXPECT_TRUE(clock.idle());
    const QJsonObject event = payloadOf(server.waitForReceived("pageEventFromWeb"));
    EXPECT_EQ(event.value("eventTarget"), "_42");
    EXPECT_EQ(event.value("eventName"), "error");
    EXPECT_EQ(event.value("eventData"), "Error connecting to a Vanu service in a timely manner.");
}

}  // namespace
