/*
 * Checks SemanticsService and AccessibleItemAnnouncer. The service, updated with a semantics
 * control, turns "announce_message" and "announce_tooltip" calls into Announcement values for an
 * Announcer, prints one debug line per call and answers null. Other method names announce nothing
 * but are still answered, and destroying the service unsubscribes. The announcer test drives a
 * real QQuickItem and records the accessibility events Qt emits, through a free update handler
 * that reaches the test's vector via a global pointer.
 */
#include "controls/services/semantics_service.h"

#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "base/control.h"
#include "base/debug_print.h"
#include "controls/services/accessible_item_announcer.h"
#include "support/method_recording_backend.h"
#include "support/qt_printers.h"

namespace {

// Keeps every announcement in order, so a test can compare exactly what the service built.
class RecordingAnnouncer final : public Announcer {
public:
    void announce(const Announcement& announcement) override { announced.push_back(announcement); }
    std::vector<Announcement> announced;
};

// Captures the diagnostics for the length of a test.
class DebugLines {
public:
    // Turns debug printing on and collects each line; the destructor undoes both, so later tests
    // print nothing.
    DebugLines() {
        setDebugPrintEnabled(true);
        setDebugPrintSink([this](const QString& line) { lines.append(line); });
    }
    ~DebugLines() {
        setDebugPrintSink(nullptr);
        setDebugPrintEnabled(false);
    }
    QStringList lines;
};

// One call: the method, its arguments, the announcement expected and the single debug line
// expected.
struct AnnounceCase {
    const char* method;
    QMap<QString, QString> args;
    Announcement expected;
    const char* line;
};

using Kind = Announcement::Kind;

// After the kind and the text, the two flags are right-to-left and assertive: "rtl":"true" with
// "ASSERTIVE" gives true and true. A missing message is announced as the text "null".
const AnnounceCase kAnnounceCases[] = {
    {"announce_message",
     {{"message", "Saved"}},
     {Kind::Message, "Saved", false, false},
     "SemanticsService.announceMessage(Saved)"},
    {"announce_message",
     {{"message", "שלום"}, {"rtl", "true"}, {"assertiveness", "ASSERTIVE"}},
     {Kind::Message, "שלום", true, true},
     "SemanticsService.announceMessage(שלום)"},
    // Only "true" is right-to-left; unknown assertiveness is polite.
    {"announce_message",
     {{"message", "x"}, {"rtl", "yes"}, {"assertiveness", "loud"}},
     {Kind::Message, "x", false, false},
     "SemanticsService.announceMessage(x)"},
    {"announce_message",
     {},
     {Kind::Message, "null", false, false},
     "SemanticsService.announceMessage(null)"},
    {"announce_tooltip",
     {{"message", "Delete"}},
     {Kind::Tooltip, "Delete", false, false},
     "SemanticsService.announceTooltip(Delete)"},
    {"announce_tooltip",
     {},
     {Kind::Tooltip, "null", false, false},
     "SemanticsService.announceTooltip(null)"},
};

TEST(SemanticsService, AnnouncesWhatEachCallAsksAndAnswersNull) {
    for (const AnnounceCase& c : kAnnounceCases) {
        SCOPED_TRACE(c.line);
        // A fresh backend, announcer and capture for each case, so every count starts at zero.
        MethodRecordingBackend backend;
        RecordingAnnouncer announcer;
        DebugLines debug;
        SemanticsService service(backend, announcer);
        service.update(Control("s1", "page", "semanticsservice"));
        backend.callMethod("s1", c.method, c.args);
        ASSERT_EQ(announcer.announced.size(), 1u);
        EXPECT_EQ(announcer.announced[0], c.expected);
        // Exactly one debug line mentions the service, and it names the call and its text.
        EXPECT_EQ(debug.lines.filter("SemanticsService."), QStringList{c.line});
        ASSERT_EQ(backend.answers.size(), 1u);
        EXPECT_EQ(backend.answers[0].result, "null");
        EXPECT_FALSE(backend.answers[0].error);
    }
}

TEST(SemanticsService, OtherMethodsAnnounceNothingAndRemovalUnsubscribes) {
    MethodRecordingBackend backend;
    RecordingAnnouncer announcer;
    {
        SemanticsService service(backend, announcer);
        service.update(Control("s1", "page", "semanticsservice"));
        // "announce" is not one of the two announcing methods, so nothing is announced, but the
        // call is still answered.
        backend.callMethod("s1", "announce", {{"message", "x"}});
        EXPECT_TRUE(announcer.announced.empty());
        EXPECT_EQ(backend.answers.size(), 1u);
    }
    // A handler left behind would reach a destroyed announcer.
    backend.callMethod("s1", "announce_message", {{"message", "x"}});
    EXPECT_TRUE(announcer.announced.empty());
    // The count stays at one: once the service is gone, the call is neither answered nor
    // announced.
    EXPECT_EQ(backend.answers.size(), 1u);
}

// What reaches the accessibility layer: the events of the announcing item, with its name and
// role at that moment.
struct AccessibleUpdate {
    QAccessible::Event type;
    QString name;
    QAccessible::Role role;
    friend bool operator==(const AccessibleUpdate&, const AccessibleUpdate&) = default;
};

// Points at the test's vector only while the announcer test runs; recordUpdate is a plain function
// and cannot capture, and null makes it drop events.
std::vector<AccessibleUpdate>* g_updates = nullptr;

// Records only events whose object has an accessible interface, reading the name and role at the
// moment of the event.
void recordUpdate(QAccessibleEvent* event) {
    QAccessibleInterface* accessible = event->accessibleInterface();
    if (g_updates && accessible) {
        g_updates->push_back(
            {event->type(), accessible->text(QAccessible::Name), accessible->role()});
    }
}

TEST(AccessibleItemAnnouncer, SendsTheClosestAccessibilityEvents) {
    QQuickWindow window;
    QQuickItem item(window.contentItem());
    // The announcer speaks through Qt Quick's Accessible attached type, which exists once the
    // QtQuick module is imported (the shell's own QML does that at start-up).
    QQmlEngine engine;
    QQmlComponent quick(&engine);
    quick.setData("import QtQuick\nItem {}", QUrl());
    std::unique_ptr<QObject> imported(quick.create());
    ASSERT_NE(imported, nullptr);
    std::vector<AccessibleUpdate> updates;
    g_updates = &updates;
    // Events flow only while assistive technology listens; the test plays that part.
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    // Without a platform accessibility layer there is nothing to activate, so the test stops
    // before installing its handler.
    if (!platform) {
        GTEST_SKIP() << "this platform has no accessibility layer";
    }
    QAccessible::installUpdateHandler(recordUpdate);
    // Qt delivers updates only while accessibility is active.
    platform->setActive(true);

    AccessibleItemAnnouncer announcer(&item);
    announcer.announce({Kind::Message, "Saved", false, false});
    announcer.announce({Kind::Message, "Saved", false, true});  // same text: announced again
    announcer.announce({Kind::Tooltip, "Delete", false, false});

    // Uninstalls the handler and deactivates before the recorded vector goes out of scope.
    QAccessible::installUpdateHandler(nullptr);
    platform->setActive(false);
    g_updates = nullptr;
    // A polite message only renames the item, with the StaticText role. An assertive one switches
    // the role to AlertMessage and adds an Alert. A tooltip takes the ToolTip role and is shown.
    const std::vector<AccessibleUpdate> expected = {
        {QAccessible::NameChanged, "Saved", QAccessible::StaticText},
        {QAccessible::NameChanged, "Saved", QAccessible::AlertMessage},
        {QAccessible::Alert, "Saved", QAccessible::AlertMessage},
        {QAccessible::NameChanged, "Delete", QAccessible::ToolTip},
        {QAccessible::ObjectShow, "Delete", QAccessible::ToolTip},
    };
    // Other updates of the item (its role) do not announce anything.
    std::vector<AccessibleUpdate> announcing;
    // Keeps only the three event types that carry an announcement.
    std::copy_if(updates.begin(), updates.end(), std::back_inserter(announcing),
                 [](const AccessibleUpdate& u) {
                     return u.type == QAccessible::NameChanged || u.type == QAccessible::Alert ||
                            u.type == QAccessible::ObjectShow;
                 });
    EXPECT_EQ(announcing, expected);
}

}  // namespace
