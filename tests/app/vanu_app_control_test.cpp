// The "vanuapp" control: an app nested in another, each with a session to its own kit server.

#include <gtest/gtest.h>

#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "app/app_session.h"
#include "app/vanu_app.h"
#include "controls/core/control_environment.h"
#include "controls/core/control_host.h"
#include "support/kit_driver.h"

namespace {

QString writeTree(const QTemporaryDir& dir, const QString& name, const QString& tree) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(tree.toUtf8());
    }
    return path;
}

// The outer tree: one view with a nested app of 300 x 200 at `url`.
QString outerTree(const QString& url, const QString& extraAttrs = {}) {
    return QStringLiteral(R"([{"t":"view","i":"home","route":"/","c":[
        {"t":"vanuapp","i":"nested","url":"%1","width":"300","height":"200"%2}]}])")
        .arg(url, extraAttrs);
}

// The next "pageEventFromWeb" payload named `name`, or an empty object.
QJsonObject nextEvent(KitDriver& server, const QString& name) {
    for (;;) {
        const QJsonObject message = server.waitForReceived(QStringLiteral("pageEventFromWeb"));
        if (message.isEmpty()) {
            return {};
        }
        const QJsonObject payload = message.value("payload").toObject();
        if (payload.value("eventName") == name) {
            return payload;
        }
    }
}

// An app in a window of 640 x 480, connected to `url`.
struct ShownApp {
    explicit ShownApp(const QString& url) {
        window.resize(640, 480);
        app.setParentItem(window.contentItem());
        app.setSize({640, 480});
        window.show();
        app.setPageUrl(url);
    }
    ~ShownApp() { app.setParentItem(nullptr); }
    QQuickWindow window;
    VanuApp app;
};

// The first app item under `item` other than `outer` (items are not QObject children).
VanuApp* findNestedApp(QQuickItem* item, const VanuApp* outer) {
    for (QQuickItem* child : item->childItems()) {
        if (auto* app = qobject_cast<VanuApp*>(child); app != nullptr && app != outer) {
            return app;
        }
        if (VanuApp* found = findNestedApp(child, outer)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

TEST(VanuAppControl, TheNestedAppHasItsOwnSessionAndShowsItsPage) {
    QTemporaryDir dir;
    KitDriver inner(QStringLiteral("tcp://127.0.0.1:0"),
                    {"--tree", writeTree(dir, "inner.json", QStringLiteral(R"([
        {"t":"view","i":"innerhome","route":"/","c":[
            {"t":"container","i":"innerbox","width":"40","height":"30","onclick":"true"}]}])"))});
    ASSERT_FALSE(inner.address().isEmpty());
    KitDriver outer(QStringLiteral("tcp://127.0.0.1:0"),
                    {"--tree", writeTree(dir, "outer.json", outerTree(inner.address()))});
    ASSERT_FALSE(outer.address().isEmpty());

    ShownApp shown(outer.address());
    QQuickWindow& window = shown.window;
    VanuApp& app = shown.app;

    // The nested app registers with its own server.
    const QJsonObject registration =
        inner.waitForReceived(QStringLiteral("registerWebClient"), 20000);
    ASSERT_FALSE(registration.isEmpty());
    const QJsonObject payload = registration.value("payload").toObject();
    EXPECT_EQ(payload.value("pageWidth").toString().toDouble(), 300);
    EXPECT_EQ(payload.value("pageHeight").toString().toDouble(), 200);

    // Its page shows its controls; a click goes to its server.
    VanuApp* nested = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            nested = findNestedApp(window.contentItem(), &app);
            return nested != nullptr && nested->session() != nullptr;
        },
        20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !nested->isLoading(); }, 20000));
    QTest::qWait(200);
    // The nested page fills the control; its view's box sits inside the view's padding of 10.
    EXPECT_EQ(nested->size(), QSizeF(300, 200));
    const QPointF inBox = nested->mapToScene(QPointF(10 + 20, 10 + 15));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, inBox.toPoint());
    const QJsonObject click = nextEvent(inner, QStringLiteral("click"));
    ASSERT_FALSE(click.isEmpty());
    EXPECT_EQ(click.value("eventTarget"), "innerbox");
}

TEST(VanuAppControl, ConnectionErrorsArriveAsTheControlsErrorEvent) {
    QTemporaryDir dir;
    // Nobody listens at the nested address; reconnecting gives up after 300 ms.
    const QString deadAddress = unusedLocalTcpAddress();
    KitDriver outer(
        QStringLiteral("tcp://127.0.0.1:0"),
        {"--tree",
         writeTree(dir, "outer.json",
                   outerTree(deadAddress,
                             QStringLiteral(
                                 R"(,"reconnectintervalms":"50","reconnecttimeoutms":"300")")))});
    ASSERT_FALSE(outer.address().isEmpty());

    ShownApp shown(outer.address());

    const QJsonObject error = nextEvent(outer, QStringLiteral("error"));
    ASSERT_FALSE(error.isEmpty());
    EXPECT_EQ(error.value("eventTarget"), "nested");
    EXPECT_EQ(error.value("eventData"), "Error connecting to a Vanu service in a timely manner.");
}
