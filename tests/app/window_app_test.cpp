// The page's window attributes and window events through the whole app: a kit server, the app
// root, the page control and the real window under a window manager.

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "controls/core/control_environment.h"
#include "support/kit_driver.h"
#include "support/window_manager_display.h"
#include "vanu_app.h"
#include "vanu_app_services.h"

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
    QTemporaryDir dir;
    const QString treeFile = dir.filePath("tree.json");
    {
        QFile file(treeFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kTree);
    }
    KitDriver server(QStringLiteral("tcp://127.0.0.1:0"), {"--tree", treeFile});
    ASSERT_FALSE(server.address().isEmpty());

    QQuickWindow window;
    window.resize(400, 300);
    VanuApp app;
    app.setParentItem(window.contentItem());
    app.setSize({400, 300});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameMargins().top() > 0; }, kSettleMs))
        << "no window manager frames the window";
    QHash<QString, QQuickItem*> items;
    app.setPageUrl(server.address());
    ASSERT_NE(app.services(), nullptr);
    app.services()->controlEnvironment().onMounted = [&](const QString& id, ItemNode root) {
        items[id] = root.item;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return items.contains("body"); }, 20000));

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
    app.setParentItem(nullptr);
}

}  // namespace
