/*
 * Drives QtWindowManager against a real QQuickWindow on an X display where a window manager frames
 * windows. Each test starts with RUN_UNDER_WINDOW_MANAGER and showWindow, then polls with
 * qWaitFor, because the window manager applies changes asynchronously. Events the manager reports
 * are collected in events, and the X window state is read back through the xprop tool.
 */
#include "platform/qt_window_manager.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "base/control.h"
#include "state/store.h"
#include "support/store_fixture.h"
#include "support/qt_printers.h"
#include "support/window_manager_display.h"
#include "platform/desktop_window.h"
#include "platform/window_media.h"

// The real window on an X display managed by openbox (see RUN_UNDER_WINDOW_MANAGER).
namespace {

// This is an upper bound for each poll; qWaitFor returns as soon as its condition holds.
constexpr int settleMs = 5000;

class QtWindowManagerTest : public ::testing::Test {
protected:
    // Shows the window and waits until the window manager has framed and placed it.
    void showWindow() {
        // A 400 x 300 size is the baseline that unmaximizing must return to, and the size a page's
        // width change keeps the height of.
        window.resize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Frame margins become non-zero only once the window manager has framed the window.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameMargins().top() > 0; }, settleMs))
            << "no window manager frames the window";
        // The listener is attached only after the window has settled. Events raised before this
        // point are not in events.
        windowManager.addEventListener([this](const QString& name) { events.append(name); });
    }

    // The _NET_WM_STATE atoms the window manager has set on the window.
    QString netWmState() {
        QProcess xprop;
        // Runs xprop synchronously on this window's X id.
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window.winId()),
                     QStringLiteral("_NET_WM_STATE")});
        if (!xprop.waitForFinished() || xprop.exitCode() != 0) {
            // A failed run records a failure but still returns whatever output there was, often
            // nothing.
            ADD_FAILURE() << "xprop (Debian package x11-utils) did not run: "
                          << xprop.errorString().toStdString();
        }
        return QString::fromLocal8Bit(xprop.readAllStandardOutput());
    }

    QQuickWindow window;
    // The window is declared first because windowManager is built from its address. The window is
    // therefore constructed before windowManager and destroyed after it.
    QtWindowManager windowManager{&window};
    QStringList events;
};

TEST_F(QtWindowManagerTest, SizePositionAndLimits) {
    RUN_UNDER_WINDOW_MANAGER();
    showWindow();
    windowManager.setSize(QSizeF(500, 350), true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == QSize(500, 350); }, settleMs))
        << window.width() << "x" << window.height();
    EXPECT_TRUE(QTest::qWaitFor([&] { return events.contains("resized"); }, settleMs))
        << events.join(", ").toStdString();

    windowManager.setPosition(QPointF(100, 120), true);
    // framePosition includes the frame, and position() must report the same point.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.framePosition() == QPoint(100, 120); }, settleMs))
        << window.framePosition().x() << "," << window.framePosition().y();
    EXPECT_EQ(windowManager.position(), QPointF(100, 120));
    EXPECT_TRUE(QTest::qWaitFor([&] { return events.contains("moved"); }, settleMs))
        << events.join(", ").toStdString();

    // The window manager holds the window inside its limits.
    windowManager.setMinimumSize(QSizeF(300, 200));
    windowManager.setMaximumSize(QSizeF(600, -1));
    EXPECT_EQ(window.minimumSize(), QSize(300, 200));
    EXPECT_EQ(window.maximumSize(), QSize(600, (1 << 24) - 1));  // Qt's "no limit"
    windowManager.setSize(QSizeF(900, 400), true);
    // A request for 900 x 400 is held at the 600 px maximum width.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == QSize(600, 400); }, settleMs))
        << window.width() << "x" << window.height();
}

TEST_F(QtWindowManagerTest, MaximizeMinimizeAndRestore) {
    RUN_UNDER_WINDOW_MANAGER();
    showWindow();
    windowManager.maximize();
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowManager.isMaximized(); }, settleMs));
    // Any width over 1000 counts as maximized, which depends on the display being wider than that.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.width() > 1000; }, settleMs)) << window.width();
    EXPECT_TRUE(events.contains("maximize")) << events.join(", ").toStdString();

    windowManager.unmaximize();
    // Unmaximizing must return to the 400 x 300 set in showWindow.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == QSize(400, 300); }, settleMs))
        << window.width() << "x" << window.height();
    EXPECT_FALSE(windowManager.isMaximized());
    EXPECT_TRUE(events.contains("unmaximize")) << events.join(", ").toStdString();

    windowManager.minimize();
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowManager.isMinimized(); }, settleMs));
    windowManager.restore();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !windowManager.isMinimized(); }, settleMs));
    EXPECT_TRUE(events.contains("minimize") && events.contains("restore"))
        << events.join(", ").toStdString();
}

TEST_F(QtWindowManagerTest, AlwaysOnTopReachesTheWindowManager) {
    RUN_UNDER_WINDOW_MANAGER();
    showWindow();
    EXPECT_FALSE(netWmState().contains("_NET_WM_STATE_ABOVE"));
    windowManager.setAlwaysOnTop(true);
    // The getter answers at once, while the X property changes only after the window manager acts,
    // so only the property is polled.
    EXPECT_TRUE(windowManager.isAlwaysOnTop());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return netWmState().contains("_NET_WM_STATE_ABOVE"); }, settleMs))
        << netWmState().toStdString();
    windowManager.setAlwaysOnTop(false);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !netWmState().contains("_NET_WM_STATE_ABOVE"); }, settleMs))
        << netWmState().toStdString();
}

TEST_F(QtWindowManagerTest, FramelessWindowHasNoDecorations) {
    RUN_UNDER_WINDOW_MANAGER();
    showWindow();
    windowManager.setFrameless();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameMargins().isNull(); }, settleMs));
    // Showing the title bar again keeps a frameless window frameless.
    windowManager.setTitleBarStyle(false, false);
    // A change that must not happen cannot be polled for, so the test waits a fixed time and then
    // checks that the margins are still empty.
    QTest::qWait(200);
    EXPECT_TRUE(window.frameMargins().isNull());
}

TEST_F(QtWindowManagerTest, PreventedCloseIsRefusedAndReported) {
    RUN_UNDER_WINDOW_MANAGER();
    showWindow();
    // The store starts with a registered page whose id is page. The effect handler keeps every
    // SendPageEvent so close reports can be counted.
    Store store(
        registeredState(QStringLiteral(R"({"page":{"i":"page","p":"","t":"page","c":[]}})")));
    std::vector<SendPageEvent> sent;
    store.setEffectHandler([&](const Effect& effect) {
        if (const auto* event = std::get_if<SendPageEvent>(&effect)) {
            sent.push_back(*event);
        }
    });
    WindowMedia media(windowManager, store);
    DesktopWindow desktopWindow(windowManager, store);
    desktopWindow.applyPageWindow(Control(QStringLiteral("page"), QString(), QStringLiteral("page"),
                                          std::nullopt, {}, {{"windowpreventclose", "true"}}));

    windowManager.close();
    // The close must be refused, so there is nothing to poll for. After a short wait the window
    // must still be visible and exactly one close event must have been sent.
    QTest::qWait(100);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(std::count(sent.begin(), sent.end(),
                           SendPageEvent{"page", "window_event", QStringLiteral("close")}) == 1);

    desktopWindow.applyPageWindow(Control(QStringLiteral("page"), QString(), QStringLiteral("page"),
                                          std::nullopt, {}, {{"windowpreventclose", "false"}}));
    // Once preventclose is false the same close request hides the window.
    windowManager.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, settleMs));
}

TEST_F(QtWindowManagerTest, PageWidthAloneKeepsTheHeight) {
    RUN_UNDER_WINDOW_MANAGER();
    showWindow();
    Store store;
    DesktopWindow desktopWindow(windowManager, store);
    desktopWindow.applyPageWindow(Control(QStringLiteral("page"), QString(), QStringLiteral("page"),
                                          std::nullopt, {}, {{"windowwidth", "640"}}));
    // Only the width is given, so the height stays at the real window's current 300.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == QSize(640, 300); }, settleMs))
        << window.width() << "x" << window.height();
}

}  // namespace
