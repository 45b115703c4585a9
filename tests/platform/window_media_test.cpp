/*
 * Tests how WindowMedia turns window-manager events into page attribute updates and SendPageEvent
 * effects on a store that holds one page control. The fixture gathers every debug-print line and
 * every store effect. It fires named events through a RecordingWindowManager and then checks the
 * effects and logs that result. Each test builds its own WindowMedia so that the listener it
 * registers is tied to that object's lifetime.
 */
#include "platform/window_media.h"

#include <gtest/gtest.h>

#include "state/store.h"
#include "support/store_fixture.h"
#include "support/qt_printers.h"
#include "base/debug_print.h"
#include "support/recording_window_manager.h"

namespace {

class WindowMediaTest : public ::testing::Test {
protected:
    // Debug output goes into lines and every store effect goes into effects, so tests can assert
    // on both.
    void SetUp() override {
        setDebugPrintEnabled(true);
        setDebugPrintSink([this](const QString& line) { lines.append(line); });
        store.setEffectHandler([this](const Effect& effect) { effects.push_back(effect); });
    }
    // Clearing the sink matters because the lambda captures this, which is gone once the fixture
    // is destroyed.
    void TearDown() override {
        setDebugPrintSink(nullptr);
        setDebugPrintEnabled(false);
    }

    // Keeps only the SendPageEvent alternatives of the effect variant, in the order they were
    // emitted.
    std::vector<SendPageEvent> pageEvents() const {
        std::vector<SendPageEvent> events;
        for (const Effect& effect : effects) {
            if (const auto* event = std::get_if<SendPageEvent>(&effect)) {
                events.push_back(*event);
            }
        }
        return events;
    }

    // The single control has id "page" and an empty parent, and it is the target that page events
    // address.
    Store store{
        registeredState(QStringLiteral(R"({"page":{"i":"page","p":"","t":"page","c":[]}})"))};
    RecordingWindowManager windowManager;
    QStringList lines;
    std::vector<Effect> effects;
};

TEST_F(WindowMediaTest, DragEventsSendNothing) {
    WindowMedia media(windowManager, store);
    // The present-tense "resize" and "move" produce neither an effect nor a log line, unlike
    // "resized" and "moved" below.
    for (const char* name : {"resize", "move"}) {
        windowManager.emitEvent(name);
    }
    EXPECT_TRUE(effects.empty());
    EXPECT_TRUE(lines.isEmpty()) << lines.join(" | ").toStdString();
}

TEST_F(WindowMediaTest, EventsUpdateThePageAndTellTheServer) {
    WindowMedia media(windowManager, store);
    // The expected snapshot also shows top 20.0 and left 10.0, which this test never sets.
    windowManager.maximized = true;
    windowManager.currentSize = QSizeF(1280, 1000);
    for (const char* name : {"resized", "moved", "maximize", "unmaximize", "minimize", "restore",
                             "focus", "blur", "close", "enter-full-screen", "leave-full-screen"}) {
        // Clearing on each pass means the size check counts only this event's effects.
        effects.clear();
        lines.clear();
        windowManager.emitEvent(name);
        const std::vector<SendPageEvent> events = pageEvents();
        ASSERT_EQ(events.size(), 1u) << name;
        EXPECT_EQ(events[0], (SendPageEvent{"page", "window_event", QString::fromLatin1(name)}));
        // Only the first two lines are compared: the manager's event line, then the snapshot line.
        EXPECT_EQ(lines.mid(0, 2),
                  QStringList({QStringLiteral("[WindowManager] onWindowEvent: ") + name,
                               "WindowMediaData: WindowMediaData(isMaximized: true, isMinimized: "
                               "false, isFullScreen: false, isFocused: false, width: 1280.0, "
                               "height: 1000.0, top: 20.0, left: 10.0)"}));
    }
    // The attributes keep the snapshot values and use the same one-decimal text as the log.
    const Control& page = store.state().controls.value(QStringLiteral("page"));
    EXPECT_EQ(page.attrString("windowmaximized"), "true");
    EXPECT_EQ(page.attrString("windowwidth"), "1280.0");
    EXPECT_EQ(page.attrString("windowleft"), "10.0");
}

// Destroying media inside the scope must unregister its listener, so a later "close" produces no
// effect.
TEST_F(WindowMediaTest, StopsListeningWhenGone) {
    {
        WindowMedia media(windowManager, store);
        EXPECT_EQ(windowManager.listenerCount(), 1u);
    }
    EXPECT_EQ(windowManager.listenerCount(), 0u);
    windowManager.emitEvent("close");
    EXPECT_TRUE(effects.empty());
}

}  // namespace
