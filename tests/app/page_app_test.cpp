// A kit server's page with views and app bars, shown by the app root in a real window.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QTest>

#include "controls/core/control_host.h"
#include "support/served_app.h"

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
    ServedApp served(kTree, {640, 480});
    ASSERT_TRUE(served.serving());
    KitDriver& server = *served.server;
    ASSERT_TRUE(served.connect());
    ASSERT_NE(served.app.pageHost(), nullptr);

    ASSERT_TRUE(QTest::qWaitFor([&] { return served.items.contains("body2"); }, 20000));
    QTest::qWait(50);
    served.app.pageHost()->layoutNow();
    // The top view fills the window under its bar; its content expands to the bottom.
    EXPECT_EQ(served.sceneRect("bar2"), QRectF(0, 0, 640, 56));
    EXPECT_EQ(served.sceneRect("body2"), QRectF(10, 66, 620, 404));
    // A view above another has a back button: the title moves past it.
    EXPECT_EQ(served.sceneRect("title2").x(), 56);

    QTest::keyClick(&served.window, Qt::Key_Escape);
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
    EXPECT_TRUE(served.items.value("body1")->isVisible());
    EXPECT_EQ(served.sceneRect("title1").x(), 16);
}

}  // namespace
