/*
 * Drives FilePickerService against real QuickFileDialogs in a shown QML window, once for each
 * picker state. Setting the state must open a popup whose dialog carries the requested title, with
 * nothing sent to the backend yet. Pressing Escape must send one result event with null path and
 * files, and the popup must close before the next state is tried.
 */
#include "services/quick_file_dialogs.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "models/control.h"
#include "services/file_picker_service.h"
#include "services/recording_backend.h"
#include "support/qt_printers.h"

namespace {

// The dialog as the window shows it: a visible popup with the dialog's title.
QQuickItem* visiblePopup(QQuickItem* item) {
    // This is a depth-first search that stops at an invisible item, because nothing under a hidden
    // parent can be on screen.
    if (!item->isVisible()) {
        return nullptr;
    }
    if (QByteArray(item->metaObject()->className()) == "QQuickPopupItem") {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* popup = visiblePopup(child)) {
            return popup;
        }
    }
    return nullptr;
}

TEST(QuickFileDialogs, TheRealDialogOpensAndCancellingGivesTheCancelResult) {
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QuickFileDialogs dialogs(engine, &window);
    RecordingBackend backend;
    FilePickerService service(backend, dialogs);

    for (const char* state : {"pickFiles", "saveFile", "getDirectoryPath"}) {
        SCOPED_TRACE(state);
        backend.events.clear();
        const QString title = QStringLiteral("Vanu %1").arg(state);
        // A second update, identical except that it has no state, follows before the popup is
        // awaited, and the dialog opens anyway.
        service.update(
            Control("fp", "offstage", "filepicker", std::nullopt, {},
                    {{"state", state}, {"dialogtitle", title}, {"initialdirectory", "/tmp"}}));
        service.update(Control("fp", "offstage", "filepicker", std::nullopt, {},
                               {{"dialogtitle", title}, {"initialdirectory", "/tmp"}}));
        QQuickItem* popup = nullptr;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (popup = visiblePopup(window.contentItem())); }, 5000));
        // The dialog behind it is the one asked for.
        QObject* dialog = nullptr;
        // If several dialog children are visible, the last one found is the one checked.
        for (QObject* child : dialogs.findChildren<QObject*>()) {
            if (QByteArray(child->metaObject()->className()).endsWith("Dialog") &&
                child->property("visible").toBool()) {
                dialog = child;
            }
        }
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->property("title").toString(), title);
        // An open dialog must not report anything until the user acts.
        EXPECT_TRUE(backend.events.empty());

        // The cancel result arrives asynchronously, so the test waits for it instead of checking
        // at once.
        QTest::keyClick(&window, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !backend.events.empty(); }, 5000));
        EXPECT_EQ(backend.events, (std::vector<RecordingBackend::Event>{
                                      {"fp", "result", R"({"path":null,"files":null})"}}));
        // Waiting for the popup to close keeps the next pass from finding this state's dialog.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !visiblePopup(window.contentItem()); }, 5000));
    }
}

}  // namespace
