// A kit server's page with views and app bars, shown by the app root in a real window.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "controls/core/control_environment.h"
#include "controls/core/control_host.h"
#include "support/kit_driver.h"
#include "vanu_app.h"
#include "vanu_app_services.h"

namespace {

const char* kTree = R"([
  {"t":"view","i":"home","route":"/","c":[
    {"t":"appbar","i":"bar1","c":[{"t":"container","n":"title","i":"title1","width":"120","height":"20"}]},
    {"t":"container","i":"body1","height":"30"}]},
  {"t":"view","i":"store","route":"/store","c":[
    {"t":"appbar","i":"bar2","c":[{"t":"container","n":"title","i":"title2","width":"120","height":"20"}]},
    {"t":"container","i":"body2","expand":"1"}]}
])";

QJsonObject payloadOf(const QJsonObject& message) {
    return message.value("payload").toObject();
}

TEST(PageApp, AKitServersViewsAppearWithAppBarsAndBackNavigation) {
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
    window.resize(640, 480);
    VanuApp app;
    app.setParentItem(window.contentItem());
    app.setSize({640, 480});
    QHash<QString, QQuickItem*> items;
    window.show();
    app.setPageUrl(server.address());
    ASSERT_NE(app.services(), nullptr);
    ASSERT_NE(app.pageHost(), nullptr);
    app.services()->controlEnvironment().onMounted = [&](const QString& id, ItemNode root) {
        items[id] = root.item;
    };

    ASSERT_TRUE(QTest::qWaitFor([&] { return items.contains("body2"); }, 20000));
    QTest::qWait(50);
    app.pageHost()->layoutNow();
    // The top view fills the window under its bar; its content expands to the bottom.
    const auto sceneRect = [&](const QString& id) {
        QQuickItem* item = items.value(id);
        return item ? QRectF(item->mapToScene({0, 0}), item->size()) : QRectF();
    };
    EXPECT_EQ(sceneRect("bar2"), QRectF(0, 0, 640, 56));
    EXPECT_EQ(sceneRect("body2"), QRectF(10, 66, 620, 404));
    // A view above another has a back button: the title moves past it.
    EXPECT_EQ(sceneRect("title2").x(), 56);

    QTest::keyClick(&window, Qt::Key_Escape);
    for (;;) {
        const QJsonObject event = payloadOf(server.waitForReceived("pageEventFromWeb"));
        ASSERT_FALSE(event.isEmpty()) << "no view_pop";
        if (event.value("eventName") == "view_pop") {
            EXPECT_EQ(event.value("eventTarget"), "page");
            EXPECT_EQ(event.value("eventData"), "/store");
            break;
        }
    }
    QTest::qWait(400);
    EXPECT_TRUE(items.value("body1")->isVisible());
    EXPECT_EQ(sceneRect("title1").x(), 16);
    app.setParentItem(nullptr);
}

}  // namespace
