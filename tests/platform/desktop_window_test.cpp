/*
 * DesktopWindow turns a page's window attributes into calls on a window manager. Here the manager
 * is a RecordingWindowManager that logs each call as a string, while debug print lines are
 * captured through a sink. Each case applies a sequence of pages through one DesktopWindow and
 * checks only the calls and lines of the last application, so earlier pages set the state a change
 * is measured against. Other tests cover call order, failing and malformed steps, icon path
 * resolution, and a new DesktopWindow starting with no memory.
 */
#include "platform/desktop_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/control.h"
#include "state/store.h"
#include "support/qt_printers.h"
#include "base/debug_print.h"
#include "support/recording_window_manager.h"

namespace {

// Builds a control of type page carrying the given attributes, with the other constructor
// arguments empty.
Control page(ControlAttrs attrs) {
    return Control(QStringLiteral("page"), QString(), QStringLiteral("page"), std::nullopt, {},
                   std::move(attrs));
}

// Applies pages in turn through one DesktopWindow, keeping the window calls and the
// diagnostic lines of the last application only.
class DesktopWindowTest : public ::testing::Test {
protected:
    // Debug printing is process-wide, so it is switched on and routed into lines here and undone
    // in TearDown. That keeps it from leaking into other tests.
    void SetUp() override {
        setDebugPrintEnabled(true);
        setDebugPrintSink([this](const QString& line) { lines.append(line); });
    }
    void TearDown() override {
        setDebugPrintSink(nullptr);
        setDebugPrintEnabled(false);
    }

    // Clearing before each application leaves only the last page's calls and lines recorded. The
    // earlier pages only establish what counts as unchanged.
    void apply(const std::vector<ControlAttrs>& builds) {
        for (const ControlAttrs& attrs : builds) {
            windowManager.calls.clear();
            lines.clear();
            desktopWindow.applyPageWindow(page(attrs));
        }
    }

    // The store and windowManager are declared before desktopWindow, which is built from
    // references to both, so they exist before it is constructed.
    Store store;
    RecordingWindowManager windowManager;
    DesktopWindow desktopWindow{windowManager, store};
    QStringList lines;
};

// When lines is left empty, the diagnostic output is not compared. windowState, if set, presets
// the recorder's flags before any page is applied.
struct WindowCase {
    const char* name;
    std::vector<ControlAttrs> builds;
    QStringList calls;
    std::optional<QStringList> lines = std::nullopt;
    void (*windowState)(RecordingWindowManager&) = nullptr;
};

class DesktopWindowCases : public DesktopWindowTest,
                           public ::testing::WithParamInterface<WindowCase> {};

TEST_P(DesktopWindowCases, CallsOnlyWhatChanged) {
    const WindowCase& testCase = GetParam();
    if (testCase.windowState) {
        testCase.windowState(windowManager);
    }
    apply(testCase.builds);
    EXPECT_EQ(windowManager.calls, testCase.calls);
    if (testCase.lines) {
        EXPECT_EQ(lines, *testCase.lines);
    }
}

// The recorder reports a current size with height 480 and a position with left 10, which is where
// those fill-in numbers come from. A maximum size left unset is passed as -1 and an unset minimum
// as 0. Attributes that do not change produce no call. Centre and close act on a change of token,
// and removing the centre token also centres. Destroy is called on every page while it is true.
// Frameless is never undone. A value that cannot be read counts as absent.
const WindowCase windowCases[] = {
    {"FirstBuildAppliesTitle",
     {{{"title", "Shop"}}},
     {"setTitle(Shop)"},
     QStringList{"setWindowTitle(Shop)"}},
    {"WidthAloneKeepsCurrentHeight",
     {{}, {{"windowwidth", "800"}}},
     {"setSize(800.0, 480.0, true)"},
     QStringList{"setWindowSize: 800.0, null", "setWindowSize(800.0, null)"}},
    {"MaxWidthAloneHasNoHeightLimit",
     {{}, {{"windowmaxwidth", "800"}}},
     {"setMaximumSize(800.0, -1.0)"},
     QStringList{"setWindowMaxSize: 800.0, null", "setWindowMaxSize(800.0, null)"}},
    {"MinHeightAloneHasNoWidthMinimum",
     {{}, {{"windowminheight", "300"}}},
     {"setMinimumSize(0.0, 300.0)"},
     QStringList{"setWindowMinSize: null, 300.0", "setWindowMinSize(null, 300.0)"}},
    {"TopAloneKeepsCurrentLeft",
     {{}, {{"windowtop", "100"}}},
     {"setPosition(10.0, 100.0, true)"},
     QStringList{"setWindowPosition: 100.0, null", "setWindowPosition(100.0, null)"}},
    {"UnchangedValuesCallNothing",
     {{{"windowwidth", "800"}, {"windowopacity", "0.5"}, {"windowalwaysontop", "true"}},
      {{"windowwidth", "800"}, {"windowopacity", "0.5"}, {"windowalwaysontop", "true"}}},
     {},
     QStringList{}},
    {"SizeAndPositionWaitWhileFullScreen",
     {{}, {{"windowwidth", "800"}, {"windowtop", "5"}, {"windowfullscreen", "true"}}},
     {"setFullScreen(true)"}},
    {"PositionIgnoredWhileCentred",
     {{}, {{"windowtop", "5"}, {"windowleft", "6"}, {"windowcenter", "a"}}},
     {"center()"},
     QStringList{"centerWindow()"}},
    {"NewCentreTokenCentresAgain",
     {{}, {{"windowcenter", "a"}}, {{"windowcenter", "b"}}},
     {"center()"}},
    {"SameCentreTokenDoesNothing", {{{"windowcenter", "a"}}, {{"windowcenter", "a"}}}, {}},
    {"RemovedCentreTokenCentres", {{{"windowcenter", "a"}}, {}}, {"center()"}},
    {"CloseTokenClosesOnce",
     {{}, {{"windowclose", "1"}}},
     {"close()"},
     QStringList{"closeWindow()"}},
    {"SameCloseTokenDoesNothing", {{{"windowclose", "1"}}, {{"windowclose", "1"}}}, {}},
    {"UnminimizedWithoutMaximizedStaysMinimized",
     {{{"windowminimized", "true"}}, {{"windowminimized", "false"}}},
     {},
     QStringList{},
     [](RecordingWindowManager& window) { window.minimized = true; }},
    {"UnminimizedAndNotMaximizedRestores",
     {{{"windowminimized", "true"}, {"windowmaximized", "false"}},
      {{"windowminimized", "false"}, {"windowmaximized", "false"}}},
     {"restore()"},
     QStringList{"restoreWindow()"},
     [](RecordingWindowManager& window) { window.minimized = true; }},
    {"MaximizeOfMaximizedWindowOnlyPrints",
     {{}, {{"windowmaximized", "true"}}},
     {},
     QStringList{"maximizeWindow()"},
     [](RecordingWindowManager& window) { window.maximized = true; }},
    {"UnmaximizeOfMaximizedWindow",
     {{{"windowmaximized", "true"}}, {{"windowmaximized", "false"}}},
     {"unmaximize()"},
     QStringList{"unmaximizeWindow()"},
     [](RecordingWindowManager& window) { window.maximized = true; }},
    {"FramelessWindowIsNeverFramedAgain",
     {{{"windowframeless", "true"}}, {{"windowframeless", "false"}}},
     {}},
    {"FramelessOnce",
     {{}, {{"windowframeless", "true"}}},
     {"setFrameless()"},
     QStringList{"setWindowFrameless()"}},
    {"DestroyRepeatsWhileTrue",
     {{{"windowdestroy", "true"}}, {{"windowdestroy", "true"}}},
     {"destroy()"}},
    {"TitleBarHiddenCarriesButtons",
     {{}, {{"windowtitlebarhidden", "true"}, {"windowtitlebarbuttonshidden", "true"}}},
     {"setTitleBarStyle(true, true)"},
     QStringList{"setWindowTitleBarVisibility()"}},
    {"AlwaysOnTopAlreadyOnTopOnlyPrints",
     {{}, {{"windowalwaysontop", "true"}}},
     {},
     QStringList{"setWindowAlwaysOnTop(true)"},
     [](RecordingWindowManager& window) { window.alwaysOnTop = true; }},
    {"FocusOfMinimizedWindowOnlyPrints",
     {{}, {{"windowfocused", "true"}}},
     {},
     QStringList{"focusWindow()"},
     [](RecordingWindowManager& window) { window.minimized = true; }},
    {"BlurOfFocusedWindow",
     {{}, {{"windowfocused", "false"}}},
     {"blur()"},
     QStringList{"blurWindow()"},
     [](RecordingWindowManager& window) { window.focused = true; }},
    {"ShowRestoresMinimizedHiddenWindow",
     {{}, {{"windowvisible", "true"}}},
     {"restore()", "show()"},
     QStringList{"showWindow()"},
     [](RecordingWindowManager& window) {
         // A window that is hidden and minimized is restored before it is shown, and the order of
         // the two calls is checked.
         window.visible = false;
         window.minimized = true;
     }},
    {"HideOfHiddenWindowOnlyPrints",
     {{}, {{"windowvisible", "false"}}},
     {},
     QStringList{"hideWindow()"},
     [](RecordingWindowManager& window) { window.visible = false; }},
    {"AlignmentAnimates",
     {{}, {{"windowalignment", R"({"x":1,"y":-1})"}}},
     {"setAlignment(1.0, -1.0, true)"},
     QStringList{"setWindowAlignment(Alignment(1.0, -1.0), animate: true)"}},
    {"BackgroundColorFromComponents",
     {{}, {{"windowbgcolor", "#80ff0000"}}},
     {"setBackgroundColor(#80ff0000)"},
     QStringList{"setWindowBackgroundColor(#80ff0000)"}},
    {"ShadowLineNamesHasShadow",
     {{}, {{"windowshadow", "false"}}},
     {"setHasShadow(false)"},
     QStringList{"setWindowHasShadow(false)"}},
    {"UnreadableNumberIsAbsent", {{}, {{"windowopacity", "half"}}}, {}, QStringList{}},
};

// The empty prefix leaves the generated names as just the case names.
INSTANTIATE_TEST_SUITE_P(, DesktopWindowCases, ::testing::ValuesIn(windowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopWindowTest, AppliesEveryAttributeInOrder) {
    // Every attribute is given in one page. The expected calls follow the order of this list,
    // except that windowtop and windowleft combine into one setPosition with left first.
    // Attributes matching the recorder's state, such as visible or not full screen, produce no
    // call, and so does a false windowdestroy.
    apply({{{"title", "T"},
            {"windowbgcolor", "#ff000000"},
            {"windowwidth", "800"},
            {"windowheight", "600"},
            {"windowminwidth", "200"},
            {"windowmaxwidth", "1000"},
            {"windowtop", "1"},
            {"windowleft", "2"},
            {"windowopacity", "0.9"},
            {"windowminimizable", "false"},
            {"windowminimized", "true"},
            {"windowmaximizable", "false"},
            {"windowmaximized", "true"},
            {"windowalignment", R"({"x":0,"y":0})"},
            {"windowbadgelabel", "3"},
            {"windowicon", "/tmp/icon.png"},
            {"windowshadow", "true"},
            {"windowresizable", "false"},
            {"windowmovable", "false"},
            {"windowfullscreen", "false"},
            {"windowalwaysontop", "true"},
            {"windowalwaysonbottom", "false"},
            {"windowpreventclose", "true"},
            {"windowtitlebarhidden", "false"},
            {"windowvisible", "true"},
            {"windowfocused", "true"},
            {"windowframeless", "true"},
            {"windowprogressbar", "0.5"},
            {"windowskiptaskbar", "true"},
            {"windowdestroy", "false"},
            {"windowwaituntilreadytoshow", "true"},
            {"windowignoremouseevents", "true"}}});
    // The window is visible, not focused and not full screen; "windowCenter" and "windowClose"
    // are absent.
    EXPECT_EQ(windowManager.calls, QStringList({"setTitle(T)",
                                                "setBackgroundColor(#ff000000)",
                                                "setSize(800.0, 600.0, true)",
                                                "setMinimumSize(200.0, 0.0)",
                                                "setMaximumSize(1000.0, -1.0)",
                                                "setPosition(2.0, 1.0, true)",
                                                "setOpacity(0.9)",
                                                "setMinimizable(false)",
                                                "minimize()",
                                                "setMaximizable(false)",
                                                "maximize()",
                                                "setAlignment(0.0, 0.0, true)",
                                                "setBadgeLabel(3)",
                                                "setIcon(/tmp/icon.png)",
                                                "setHasShadow(true)",
                                                "setResizable(false)",
                                                "setMovable(false)",
                                                "setAlwaysOnTop(true)",
                                                "setAlwaysOnBottom(false)",
                                                "setPreventClose(true)",
                                                "setTitleBarStyle(false, false)",
                                                "focus()",
                                                "setFrameless()",
                                                "setProgressBar(0.5)",
                                                "setSkipTaskbar(true)",
                                                "waitUntilReadyToShow()",
                                                "setIgnoreMouseEvents(true)"}));
}

TEST_F(DesktopWindowTest, FailedStepEndsTheApplicationAndIsRetriedNextTime) {
    const ControlAttrs attrs{{"title", "T"},
                             {"windowwidth", "800"},
                             {"windowopacity", "0.5"},
                             {"windowresizable", "false"}};
    // The recorder fails the call with this name, which ends the application at that step.
    windowManager.failingCall = "setOpacity";
    apply({attrs});
    // Title and size succeeded before opacity failed, so neither opacity nor the later resizable
    // step ran.
    EXPECT_EQ(windowManager.calls, QStringList({"setTitle(T)", "setSize(800.0, 480.0, true)"}));
    EXPECT_EQ(lines.last(), "ERROR updating window: setOpacity failed");

    windowManager.failingCall.clear();
    // Only the successful steps were remembered. Title and size now match and are skipped, while
    // opacity and resizable are applied.
    apply({attrs});
    EXPECT_EQ(windowManager.calls, QStringList({"setOpacity(0.5)", "setResizable(false)"}));
}

TEST_F(DesktopWindowTest, MalformedValueEndsTheApplication) {
    // The unreadable alignment JSON stops the application before resizable, so no call is made and
    // exactly one error line is printed.
    apply({{}, {{"windowalignment", "{"}, {"windowresizable", "false"}}});
    EXPECT_TRUE(windowManager.calls.isEmpty()) << windowManager.calls.join(", ").toStdString();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("ERROR updating window: Malformed JSON"))
        << lines[0].toStdString();
}

TEST_F(DesktopWindowTest, IconIsResolvedInTheAssetsDirectory) {
    AppState state;
    // With a page URI and an assets directory in the store's state, a relative icon path is joined
    // onto the assets directory.
    state.pageUri = QUrl(QStringLiteral("http://localhost:8550/app"));
    state.assetsDir = QStringLiteral("/opt/app/assets");
    Store storeWithPage(state);
    DesktopWindow window(windowManager, storeWithPage);
    window.applyPageWindow(page({{"windowicon", "icons/app.png"}}));
    EXPECT_TRUE(windowManager.calls.contains("setIcon(/opt/app/assets/icons/app.png)"))
        << windowManager.calls.join(", ").toStdString();
}

TEST_F(DesktopWindowTest, NewDesktopWindowAppliesEverythingAgain) {
    const ControlAttrs attrs{{"title", "T"}, {"windowwidth", "800"}};
    apply({attrs});
    // The new DesktopWindow shares the store and the recorder but none of the first one's
    // remembered values, so every attribute counts as changed.
    DesktopWindow fresh(windowManager, store);
    windowManager.calls.clear();
    fresh.applyPageWindow(page(attrs));
    EXPECT_EQ(windowManager.calls, QStringList({"setTitle(T)", "setSize(800.0, 480.0, true)"}));
}

}  // namespace
