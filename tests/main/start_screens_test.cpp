/*
 * Loads the startup QML against a real StartupController and drives it through a window manager to
 * check which screen shows at each stage. The fixture creates the controller, exposes it to QML as
 * the "startup" context property, and then loads StartupRoot.qml. start() must come after loading,
 * since it receives a QtWindowManager wrapping the loaded window. Screens are found by object
 * name, and some are saved as PNG files for a person to inspect.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "main/qml_types.h"
#include "main/startup_controller.h"
#include "platform/qt_window_manager.h"

namespace {

class StartScreens : public ::testing::Test {
protected:
    // Registers the shell's QML types once for the whole suite, before any engine loads QML that
    // uses them.
    static void SetUpTestSuite() { registerVanuQmlTypes(); }

    // Returns null when the QML failed to load, so each test can assert on it.
    QQuickWindow* load(StartupController::Settings settings) {
        controller = std::make_unique<StartupController>(std::move(settings));
        engine.rootContext()->setContextProperty("startup", controller.get());
        engine.load(QUrl("qrc:/vanu/main/qml/StartupRoot.qml"));
        if (engine.rootObjects().isEmpty()) {
            return nullptr;
        }
        // The first root object is the window declared in StartupRoot.qml.
        return qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    }

    // Screens are created and destroyed as the stage changes, so a null result means that screen
    // is not currently present.
    template <typename T = QQuickItem>
    T* find(QQuickWindow* window, const char* name) {
        return window->findChild<T*>(name);
    }

    // Saved beside the test binary so a person can look at the screens.
    static void keepScreenshot(QQuickWindow* window, const char* name) {
        // VANU_BUILD_DIR is fixed at compile time, so the images end up in the same place whatever
        // the working directory.
        const QString folder = QStringLiteral(VANU_BUILD_DIR "/test-screenshots");
        QDir().mkpath(folder);
        window->grabWindow().save(folder + "/" + name + ".png");
    }

    // Declared first: the scene goes before the controller it reads.
    std::unique_ptr<StartupController> controller;
    QQmlApplicationEngine engine;
};

TEST_F(StartScreens, ErrorScreenCopiesTheTextAndConfirms) {
    QTemporaryDir home;
    CommandLine commandLine;
    // The second argument is a pid file inside a folder that does not exist, so startup fails and
    // the error text mentions "pid".
    commandLine.positional = {"tcp://127.0.0.1:1", home.filePath("no/such/dir/pid")};
    // An empty assets path, with both switches off.
    QQuickWindow* window = load({commandLine, QString(), false, false});
    ASSERT_NE(window, nullptr);
    QtWindowManager windowManager(window);
    controller->start(windowManager);
    // The test never shows the window itself; start() does so when the error screen appears.
    // Waiting for exposure means the window is actually on screen before clicks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isExposed(); }, 5000));

    EXPECT_EQ(controller->stage(), StartupController::Stage::Failed);
    EXPECT_EQ(controller->errorTitle(), "Error starting app");
    EXPECT_TRUE(controller->errorText().contains("pid")) << controller->errorText().toStdString();

    QQuickItem* copy = nullptr;
    // The copy button may appear only after the error screen finishes loading, so it is polled
    // for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (copy = find(window, "copyButton")) != nullptr; }));
    auto* snackBar = find(window, "snackBar");
    ASSERT_NE(snackBar, nullptr);
    EXPECT_FALSE(snackBar->isVisible());

    QGuiApplication::clipboard()->clear();
    // The button's centre is mapped into window coordinates, which is what QTest's click expects.
    const QPointF center = copy->mapToScene(QPointF(copy->width() / 2, copy->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, center.toPoint());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), controller->errorText());
    // If this fails, the extra output shows whether the snack bar or its parent is the one still
    // hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return snackBar->isVisible(); }, 1000))
        << snackBar->property("visible").toBool() << " " << snackBar->parentItem()->isVisible();
    keepScreenshot(window, "error_screen");
}

struct PreparingCase {
    bool bootScreenSwitch;
    const char* shownWhilePreparing;
    const char* notShown;
};

TEST_F(StartScreens, TheSwitchPicksTheFirstScreenAndAFailedPreparationShowsTheError) {
    // Before start() runs, the boot screen switch alone decides which screen shows while
    // preparing.
    const PreparingCase cases[] = {{true, "bootScreen", "blankScreen"},
                                   {false, "blankScreen", "bootScreen"}};
    for (const PreparingCase& c : cases) {
        // An empty folder given as the assets path makes packaged preparation fail.
        QTemporaryDir assets;  // no archive: packaged preparation fails
        QQmlApplicationEngine caseEngine;
        // Each case builds its own engine and controller, so nothing from the first case carries
        // into the second.
        StartupController caseController({CommandLine{}, assets.path(), c.bootScreenSwitch, false});
        caseEngine.rootContext()->setContextProperty("startup", &caseController);
        caseEngine.load(QUrl("qrc:/vanu/main/qml/StartupRoot.qml"));
        auto* window = qobject_cast<QQuickWindow*>(caseEngine.rootObjects().constFirst());
        ASSERT_NE(window, nullptr);
        // The window is shown here so the preparing screen can be checked before start() is
        // called.
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_NE(find(window, c.shownWhilePreparing), nullptr) << c.shownWhilePreparing;
        EXPECT_EQ(find(window, c.notShown), nullptr) << c.notShown;
        if (c.bootScreenSwitch) {
            keepScreenshot(window, "boot_screen");
        }

        QtWindowManager windowManager(window);
        caseController.start(windowManager);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return caseController.stage() == StartupController::Stage::Failed; }, 10000));
        EXPECT_EQ(caseController.errorTitle(), "Error starting app");
        EXPECT_FALSE(caseController.errorText().isEmpty());
        EXPECT_TRUE(QTest::qWaitFor([&] { return find(window, "errorScreen") != nullptr; }));
    }
}

TEST_F(StartScreens, HiddenWindowVariablesKeepTheWindowHidden) {
    const char* variables[] = {"VANU_HIDE_WINDOW_ON_START", "VANU_HIDE_APP_ON_START"};
    for (const char* variable : variables) {
        // The variable is set to an empty value: its presence alone is what keeps the window
        // hidden.
        qputenv(variable, "");
        CommandLine commandLine;
        commandLine.positional = {"tcp://127.0.0.1:1"};
        StartupController controller({commandLine, QString(), false, false});
        QQmlApplicationEngine localEngine;
        localEngine.rootContext()->setContextProperty("startup", &controller);
        localEngine.load(QUrl("qrc:/vanu/main/qml/StartupRoot.qml"));
        auto* window = qobject_cast<QQuickWindow*>(localEngine.rootObjects().constFirst());
        QtWindowManager windowManager(window);
        controller.start(windowManager);
        // A fixed wait, because a window that stays hidden gives no event to wait for.
        QTest::qWait(200);
        EXPECT_FALSE(window->isVisible()) << variable;
        // Only VANU_HIDE_APP_ON_START marks the window as a tool window.
        EXPECT_EQ(window->flags().testFlag(Qt::Tool),
                  std::string(variable) == "VANU_HIDE_APP_ON_START")
            << variable;
        // Even though the window stays hidden, startup still moves on to the App stage.
        EXPECT_EQ(controller.stage(), StartupController::Stage::App);
        // The variable is cleared so the next case tests only its own variable.
        qunsetenv(variable);
    }
}

}  // namespace
