/*
 * Checks QuickFileDialogs together with FilePickerService in a real, exposed Qt Quick window.
 * Setting the control's state to a request opens a dialog of that kind with the requested title,
 * and pressing Escape sends one "result" event with null path and files. A parameterised suite
 * feeds in dialog QML that fails to load, either in the dialog's declaration or in the
 * implementation Qt Quick draws. It checks that the request is still consumed and answered as
 * cancelled, that one warning names the missing module, and that no popup or child object is left.
 * visiblePopup finds the shown dialog by walking the visible item tree.
 */
#include "controls/services/quick_file_dialogs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "base/control.h"
#include "controls/services/file_picker_service.h"
#include "support/message_capture.h"
#include "support/method_recording_backend.h"
#include "support/qt_printers.h"

namespace {

// The dialog as the window shows it: a visible popup with the dialog's title.
QQuickItem* visiblePopup(QQuickItem* item) {
    // A hidden item hides its whole subtree, so the search does not descend into it.
    if (!item->isVisible()) {
        return nullptr;
    }
    // The popup is recognised by the class name its meta-object reports.
    if (QByteArray(item->metaObject()->className()) == "QQuickPopupItem") {
        return item;
    }
    // Depth first: the first visible popup found in child order is returned.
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
    MethodRecordingBackend backend;
    FilePickerService service(backend, dialogs);

    // Each request kind in turn, on the same service and window.
    for (const char* state : {"pickFiles", "saveFile", "getDirectoryPath"}) {
        SCOPED_TRACE(state);
        backend.events.clear();
        const QString title = QStringLiteral("Vanu %1").arg(state);
        service.update(
            Control("fp", "offstage", "filepicker", std::nullopt, {},
                    {{"state", state}, {"dialogtitle", title}, {"initialdirectory", "/tmp"}}));
        // The request is dropped from the state before the wait, so the dialog must stay open once
        // it has been asked for.
        service.update(Control("fp", "offstage", "filepicker", std::nullopt, {},
                               {{"dialogtitle", title}, {"initialdirectory", "/tmp"}}));
        QQuickItem* popup = nullptr;
        // The dialog opens asynchronously, hence the polling for up to 5 seconds.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (popup = visiblePopup(window.contentItem())); }, 5000));
        // The dialog behind it is the one asked for.
        QObject* dialog = nullptr;
        // Scans every descendant of dialogs for a visible object whose class name ends in
        // "Dialog"; if several match, the last one wins.
        for (QObject* child : dialogs.findChildren<QObject*>()) {
            if (QByteArray(child->metaObject()->className()).endsWith("Dialog") &&
                child->property("visible").toBool()) {
                dialog = child;
            }
        }
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->property("title").toString(), title);
        // Nothing is sent until the dialog is answered.
        EXPECT_TRUE(backend.events.empty());

        // Escape dismisses the dialog, which the service reports as a cancel.
        QTest::keyClick(&window, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !backend.events.empty(); }, 5000));
        EXPECT_EQ(backend.events, (std::vector<MethodRecordingBackend::Event>{
                                      {"fp", "result", R"({"path":null,"files":null})"}}));
        // Waits for the popup to close, so the next kind does not find the old one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !visiblePopup(window.contentItem()); }, 5000));
    }
}

// A dialog whose QML does not load, as when a module it imports is not installed: the request
// is answered as cancelled with a warning that names the cause, and the shell goes on.
struct UnloadableCase {
    // Becomes the suffix of the instantiated test's name.
    const char* name;
    // The dialog QML for a kind, broken somewhere; `brokenQml` is a file that does not load.
    QuickDialogQml (*qml)(FileDialogKind kind, const QUrl& brokenQml);
};

// Each test sets the attribute on construction and clears it on destruction, so tests run later in
// the process see the default again.
class UnloadableDialogs : public ::testing::TestWithParam<UnloadableCase> {
protected:
    // Qt Quick draws the dialogs whatever the platform offers, so that its implementation is
    // the one loaded.
    UnloadableDialogs() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true); }
    ~UnloadableDialogs() override {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    }
};

TEST_P(UnloadableDialogs, AreAnsweredAsCancelledWithAWarning) {
    QTemporaryDir dir;
    const QString broken = dir.filePath("Broken.qml");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Imports a module that does not exist, so this file never loads.
        file.write("import QtQuick\nimport Vanu.NotInstalled\nItem {}\n");
    }
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The last argument supplies the QML for each kind; here the case's function breaks it.
    QuickFileDialogs dialogs(engine, &window, nullptr, [&](FileDialogKind kind) {
        return GetParam().qml(kind, QUrl::fromLocalFile(broken));
    });
    MethodRecordingBackend backend;
    FilePickerService service(backend, dialogs);

    for (const char* state : {"pickFiles", "saveFile", "getDirectoryPath"}) {
        SCOPED_TRACE(state);
        backend.events.clear();
        backend.updates.clear();
        MessageCapture log;
        // A dialog that fails to load must not make the update throw.
        EXPECT_NO_THROW(service.update(
            Control("fp", "offstage", "filepicker", std::nullopt, {}, {{"state", state}})));
        // The service still writes back one update, which consumes the request.
        EXPECT_EQ(backend.updates.size(), 1u) << "the request is consumed";
        EXPECT_EQ(backend.events, (std::vector<MethodRecordingBackend::Event>{
                                      {"fp", "result", R"({"path":null,"files":null})"}}));
        // Exactly one captured message mentions the missing module; on failure all of them are
        // printed.
        EXPECT_EQ(log.messages.filter("Vanu.NotInstalled").size(), 1)
            << log.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(visiblePopup(window.contentItem()));
        // The failed dialog leaves no child objects under dialogs.
        EXPECT_TRUE(dialogs.findChildren<QObject*>().isEmpty()) << "nothing is left behind";
        // Clears the state so the next kind is again a new request.
        service.update(Control("fp", "offstage", "filepicker", std::nullopt, {}, {}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnloadableDialogs,
    ::testing::Values(
        // The dialog's own declaration.
        UnloadableCase{"declaration",
                       [](FileDialogKind kind, const QUrl&) {
                           // Starts from the normal QML for the kind and adds a missing import to
                           // its declaration.
                           QuickDialogQml qml = quickDialogQml(kind);
                           qml.declaration.prepend("import Vanu.NotInstalled\n");
                           return qml;
                       }},
        // The implementation Qt Quick draws; Qt itself would end the process opening it.
        UnloadableCase{"implementation",
                       [](FileDialogKind kind, const QUrl& broken) {
                           // Keeps the working declaration and points the implementation at the
                           // broken file.
                           return QuickDialogQml{quickDialogQml(kind).declaration, broken};
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
