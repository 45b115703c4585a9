// The page's window attributes and window events through the whole app: a kit server, the app
// root, the page control and the real window under a window manager.

#include <gtest/gtest.h>

#include <QTest>

#include "support/served_app.h"
#include "support/window_manager_display.h"

namespace {

constexpr int kSettleMs = 10000;

const char* kTree = R"([
  {"t":"view","i":"home","route":"/","c":[{"t":"container","i":"body","height":"30"}]}
])";

// Waits for the event "window_event" with `data` from the shell; false after the time-out.
bool waitForWindowEvent(KitDriver& server, const QString& data) {
    for (;;) {
        const QJsonObject message = server.waitForReceived("pageEventFromWeb", kSettleMs);
        if (message.isEmpty()) {
            return false;
        }
        const QJsonObject event = message.value("payload").toObject();
        if (event.value("eventTarget") == "page" && event.value("eventName") == "window_event" &&
            event.value("eventData") == data) {
            return true;
        }
    }
}

void setPageAttribute(KitDriver& server, const QString& name, const QString& value) {
    server.sendMessage(
        QStringLiteral(
            R"({"action":"updateControlProps","payload":{"props":[{"i":"page","%1":"%2"}]}})")
            .arg(name, value));
}

TEST(WindowApp, ThePagesWindowAttributesReachTheRealWindowAndItsEventsTheServer) {
    RUN_UNDER_WINDOW_MANAGER();
    ServedApp served(kTree, {400, 300});
    ASSERT_TRUE(served.serving());
    KitDriver& server = *served.server;
    QQuickWindow& window = served.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameMargins().top() > 0; }, kSettleMs))
        << "no window manager frames the window";
    ASSERT_TRUE(served.connect());
    ASSERT_TRUE(QTest::qWaitFor([&] { return served.items.contains("body"); }, 20000));

    // The width alone: the height stays.
    setPageAttribute(server, "windowwidth", "520");
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.width() == 520; }, kSettleMs))
        << window.width() << "x" << window.height();
    EXPECT_EQ(window.height(), 300);

    // The server maximizes; the window manager's change comes back as a window event.
    setPageAttribute(server, "windowmaximized", "true");
    EXPECT_TRUE(waitForWindowEvent(server, "maximize"));
    // The window's state and size written back after the event must not undo it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.width() > 1000; }, kSettleMs))
        << window.width() << "x" << window.height();
    EXPECT_TRUE(window.windowStates().testFlag(Qt::WindowMaximized));
    // The user restores the window.
    window.showNormal();
    EXPECT_TRUE(waitForWindowEvent(server, "unmaximize"));
}

}  // namespace
