/*
 * Tests the dialog and sheet overlays that are mounted under a page's offstage container. Each
 * test builds a page from wire records with pageWithOverlays and drives it in three ways:
 * attribute updates that stand for the server, mouse input and key input. It then checks the
 * surfaces on the overlay stack, the events and server updates recorded by the backend, and the
 * attributes in the store. Most tests use one alert record with a title "dt" and one action "da",
 * and alert() splices extra attributes into that record.
 */
#include <gtest/gtest.h>

#include <QWheelEvent>

#include "controls/core/error_item.h"
#include "controls/overlays/cupertino_dialog_item.h"
#include "controls/overlays/dialog_body_item.h"
#include "controls/overlays/sheet_item.h"
#include "overlay_test_support.h"
#include "support/qt_printers.h"

namespace {

// The %1 sits inside the dialog's own braces, right after its children list, so arg() adds
// attributes to "d" itself. "dt" and "da" belong to "d" through "p", and their "n" gives their
// roles.
const QString kAlert = QStringLiteral(R"({"i":"d","p":"os","t":"alertdialog","c":["dt","da"]%1},
        {"i":"dt","p":"d","t":"text","n":"title","value":"Delete this file?"},
        {"i":"da","p":"d","t":"textbutton","n":"action","text":"Delete"})");

QString alert(const QString& attrs = {}) {
    // An empty attrs leaves the record unchanged. Otherwise a comma is put in front, so
    // alert(R"("open":"true")") ends the first record with ["dt","da"],"open":"true"}.
    return kAlert.arg(attrs.isEmpty() ? QString() : "," + attrs);
}

// Every close of an open surface, whoever makes it, is reported once: "open" = "false" goes
// to the store at once and to the server, and only then comes "dismiss".
struct CloseCase {
    const char* name;
    // Wire records put into the offstage container for this case.
    QString offstage;
    // Closes the surface once it is open; it runs after the surface has fully come in.
    std::function<void(MountedTree&)> close;
};

// Runs each close path twice on a fresh tree. Each close must write "open" = "false" back before
// any "dismiss" event exists.
TEST(OverlayDialogs, EveryCloseIsWrittenBackThenReportedAsDismiss) {
    const auto tapOutside = [](MountedTree& tree) {
        // Clicks scene point 10,10, which this test treats as lying outside the surface.
        QTest::mouseClick(&tree.window, Qt::LeftButton, {}, {10, 10});
    };
    const auto escape = [](MountedTree& tree) { pressKey(tree, Qt::Key_Escape); };
    // Here the server itself clears "open". The case still expects one "open" = "false" server
    // update and one dismiss per round.
    const auto server = [](MountedTree& tree) { tree.setAttrs("d", R"({"open":"false"})"); };
    const QString cupertino =
        QStringLiteral(R"({"i":"d","p":"os","t":"cupertinoalertdialog","c":["dt"]},
        {"i":"dt","p":"d","t":"text","n":"title","value":"Saved"})");
    const QString sheet = QStringLiteral(R"({"i":"d","p":"os","t":"bottomsheet","c":["dc"]},
        {"i":"dc","p":"d","t":"text","n":"content","value":"Sheet"})");
    const QString iosSheet =
        QStringLiteral(R"({"i":"d","p":"os","t":"cupertinobottomsheet","c":["dc"]},
        {"i":"dc","p":"d","t":"text","n":"content","value":"Sheet"})");
    // The alert gets all three kinds of close. The sheet and iOS cases each check only some of
    // them.
    const CloseCase cases[] = {
        {"alert, tap outside", alert(), tapOutside},
        {"alert, Escape", alert(), escape},
        {"alert, server", alert(), server},
        {"iOS alert, tap outside", cupertino, tapOutside},
        {"sheet, tap outside", sheet, tapOutside},
        {"sheet, server", sheet, server},
        {"iOS sheet, Escape", iosSheet, escape},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(pageWithOverlays(R"("d")", c.offstage));
        // Stays -1 until the write-back for "d" happens. At that moment it holds the number of
        // dismiss events already sent.
        int dismissAtWrite = -1;
        // The hook runs when the tree writes "d" back. Checks inside it therefore see the state as
        // it was before the dismiss event.
        tree.backend.onWriteBack = [&](const QString& id) {
            if (id == "d") {
                dismissAtWrite = eventCount(tree, "d", "dismiss");
                // The store has it before the event goes out.
                EXPECT_EQ(attrInStore(tree, "d", "open"), QString("false"));
            }
        };
        // A second round shows that a closed surface opens again and that the counts add up. After
        // round 2 there are 2 dismisses, 2 updates, and dismissAtWrite is 1.
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            tree.setAttrs("d", R"({"open":"true"})");
            ASSERT_TRUE(waitForSurfaces(tree, 1));
            c.close(tree);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return eventCount(tree, "d", "dismiss") == round; }, 2000));
            // The write-back came before this round's dismiss. In round 1 that means 0 dismisses
            // at write time, in round 2 it means 1.
            EXPECT_EQ(dismissAtWrite, round - 1);
            EXPECT_EQ(
                std::count(tree.backend.serverUpdates.begin(), tree.backend.serverUpdates.end(),
                           RecordingBackend::Event{"d", "open", QString("false")}),
                round);
            // Waits for the surface to be gone before sending the echo, so the echo meets a closed
            // dialog.
            ASSERT_TRUE(waitForSurfaces(tree, 0));
            // The server echoes its copy; nothing more is sent.
            tree.setAttrs("d", R"({"open":"false"})");
            // A short pause gives any extra dismiss time to arrive before the count is checked.
            QTest::qWait(20);
            EXPECT_EQ(eventCount(tree, "d", "dismiss"), round);
        }
    }
}

// A modal dialog ignores both a tap outside and Escape. Only the server's "open" = "false" removes
// it.
TEST(OverlayDialogs, AModalDialogStaysUntilTheServerClosesIt) {
    MountedTree tree(pageWithOverlays(R"("d")", alert(R"("modal":"true","open":"true")")));
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, {10, 10});
    pressKey(tree, Qt::Key_Escape);
    QTest::qWait(50);
    EXPECT_EQ(shownSurfaces(tree), 1);
    // Neither input produced any event at all.
    EXPECT_TRUE(tree.backend.events.empty());
    // Escape under a modal surface does not go back either.
    EXPECT_TRUE(eventsNamed(tree, "view_pop").empty());

    tree.setAttrs("d", R"({"open":"false"})");
    ASSERT_TRUE(waitForSurfaces(tree, 0));
    // Even though the server closed it, the dialog still reports exactly one "open" = "false"
    // update and one dismiss.
    EXPECT_EQ(tree.backend.serverUpdates,
              (std::vector<RecordingBackend::Event>{{"d", "open", QString("false")}}));
    EXPECT_EQ(eventCount(tree, "d", "dismiss"), 1);
}

// "e" carries its title as an attribute, not as a child record, and starts closed while "d" is
// open.
TEST(OverlayDialogs, OpeningASecondDialogClosesTheFirst) {
    const QString second =
        QStringLiteral(R"({"i":"e","p":"os","t":"alertdialog","title":"Second"})");
    MountedTree tree(pageWithOverlays(R"("d","e")", alert(R"("open":"true")") + "," + second));
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    tree.setAttrs("e", R"({"open":"true"})");
    // Opening "e" forces "d" closed, which "d" reports with its own dismiss.
    ASSERT_TRUE(QTest::qWaitFor([&] { return eventCount(tree, "d", "dismiss") == 1; }, 2000));
    // The one surface left is the one for "e".
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    EXPECT_EQ(attrInStore(tree, "d", "open"), QString("false"));
    EXPECT_EQ(eventCount(tree, "e", "dismiss"), 0);
    // Only one dialog body is left in the scene, so the body of "d" was taken away, not just
    // hidden.
    EXPECT_EQ(findAllItems<DialogBodyItem>(tree.window.contentItem()).size(), 1u);
}

// A dialog with no title, content or actions is swapped for an error item and shows no surface.
TEST(OverlayDialogs, ADialogWithNothingToShowIsAnErrorUntilItHasSomething) {
    MountedTree tree(
        pageWithOverlays(R"("d")", R"({"i":"d","p":"os","t":"alertdialog","open":"true"})"));
    QTest::qWait(50);
    EXPECT_EQ(shownSurfaces(tree), 0);
    // The item mounted for "d" being an ErrorItem shows that the dialog itself was replaced.
    auto* error = dynamic_cast<ErrorItem*>(tree.item("d"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message(),
              "AlertDialog has nothing to display. Provide at minimum one of the following: "
              "title, content, actions");
    // The refusal left the flag clear: a title opens it.
    tree.setAttrs("d", R"({"title":"Now with a title"})");
    // "open" was "true" in the first record and the failed show did not clear it, so adding a
    // title is enough to show the dialog.
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    // Opening late, after the error, sends no events.
    EXPECT_TRUE(tree.backend.events.empty());
}

TEST(OverlayDialogs, AnAdaptiveAlertIsTheIosAlertOnMacOs) {
    struct Case {
        const char* platform;
        bool ios;
    };
    // macos and ios get the iOS alert look and linux gets the plain body. The two checks below
    // exclude each other.
    for (const Case c : {Case{"macos", true}, Case{"ios", true}, Case{"linux", false}}) {
        SCOPED_TRACE(c.platform);
        MountedTree tree(pageWithOverlays(R"("d")", alert(R"("adaptive":"true","open":"true")"),
                                          QStringLiteral(R"("platform":"%1")").arg(c.platform)));
        ASSERT_TRUE(waitForSurfaces(tree, 1));
        QQuickItem* root = tree.window.contentItem();
        EXPECT_EQ(findItem<CupertinoDialogItem>(root) != nullptr, c.ios);
        EXPECT_EQ(findItem<DialogBodyItem>(root) != nullptr, !c.ios);
        // The action sends its click from either look.
        QTest::mouseClick(&tree.window, Qt::LeftButton, {}, tree.rect("da").center().toPoint());
        EXPECT_EQ(eventCount(tree, "da", "click"), 1);
    }
}

TEST(OverlayDialogs, FocusMovesIntoTheDialogAndBack) {
    MountedTree tree(pageWithOverlays(R"("d")", alert()));
    // Focus starts at the content root, so one Tab should reach "b1" or an item inside it.
    tree.window.contentItem()->forceActiveFocus();
    QQuickItem* below = tree.item("b1");
    pressKey(tree, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QQuickItem* focused = tree.window.activeFocusItem();
        return focused != nullptr && (focused == below || below->isAncestorOf(focused));
    }));
    // Holds the item focused before the dialog opens, to compare with after the close.
    QQuickItem* before = tree.window.activeFocusItem();

    tree.setAttrs("d", R"({"open":"true"})");
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    QQuickItem* action = tree.item("da");
    // Tab goes round the dialog's one action and stays there.
    for (int press = 0; press < 3; ++press) {
        pressKey(tree, Qt::Key_Tab);
        QQuickItem* focused = tree.window.activeFocusItem();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(focused == action || action->isAncestorOf(focused)) << press;
    }
    pressKey(tree, Qt::Key_Escape);
    ASSERT_TRUE(waitForSurfaces(tree, 0));
    // Closing with Escape gives focus back to the item that held it before the dialog opened.
    EXPECT_EQ(tree.window.activeFocusItem(), before);
}

// Removing an open dialog takes its surface without a dismiss event or a write-back.
TEST(OverlayDialogs, RemovingAnOpenDialogTakesItsSurfaceAndSendsNothing) {
    MountedTree tree(pageWithOverlays(R"("d")", alert(R"("open":"true")")));
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    tree.apply(R"({"action":"removeControl","payload":{"ids":["d"]}})");
    QTest::qWait(50);
    // Asks the stack directly, since the route item of a removed control may no longer be found.
    EXPECT_EQ(overlayStack(tree)->surfaceCount(), 0);
    EXPECT_TRUE(tree.backend.events.empty());
    EXPECT_TRUE(tree.backend.updates.empty());
}

TEST(OverlayDialogs, TooTallContentIsCutOrScrolled) {
    for (const bool scrollable : {false, true}) {
        SCOPED_TRACE(scrollable);
        // The content asks for a height of 1000, taller than the window, so it must be cut or
        // scrolled.
        MountedTree tree(pageWithOverlays(
            R"("d")", QStringLiteral(R"({"i":"d","p":"os","t":"alertdialog","c":["dc"],
                "title":"Terms","open":"true","scrollable":"%1"},
                {"i":"dc","p":"d","t":"container","n":"content","height":"1000"})")
                          .arg(scrollable ? "true" : "false")));
        ASSERT_TRUE(waitForSurfaces(tree, 1));
        // Forces a layout pass so the sizes read below are current.
        tree.host->layoutNow();
        auto* body = findItem<DialogBodyItem>(tree.window.contentItem());
        // Within the window less the dialog's 24 above and below.
        EXPECT_LE(body->QQuickItem::height(), 552);
        // The content's top before the wheel, to compare with after.
        const double top = tree.rect("dc").top();
        const QPoint inside = body->mapToScene(QPointF(100, 200)).toPoint();
        // Sends the wheel 100,200 inside the body. An angle delta of -360 is three standard
        // notches of 120 each, downward.
        QWheelEvent wheel(inside, tree.window.mapToGlobal(inside), {}, {0, -360}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&tree.window, &wheel);
        tree.host->layoutNow();
        // Allows time for any scroll animation to settle.
        QTest::qWait(400);
        // The content moves up only when the dialog is scrollable. Otherwise it stays cut where it
        // was.
        EXPECT_EQ(tree.rect("dc").top() < top, scrollable);
    }
}

TEST(OverlayDialogs, IosDialogActionsClickUnlessDisabled) {
    const QString dialog = QStringLiteral(
        R"({"i":"d","p":"os","t":"cupertinoalertdialog","c":["a1","a2"],"open":"true"},
        {"i":"a1","p":"d","t":"cupertinodialogaction","n":"action","text":"Cancel",
         "isdefaultaction":"true"},
        {"i":"a2","p":"d","t":"cupertinodialogaction","n":"action","text":"Delete",
         "isdestructiveaction":"true","disabled":"true"})");
    MountedTree tree(pageWithOverlays(R"("d")", dialog));
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    // Two short actions share a row.
    EXPECT_EQ(tree.rect("a1").top(), tree.rect("a2").top());
    EXPECT_LT(tree.rect("a1").right(), tree.rect("a2").left());
    // Both actions are clicked. The disabled one must send nothing.
    for (const char* id : {"a1", "a2"}) {
        QTest::mouseClick(&tree.window, Qt::LeftButton, {}, tree.rect(id).center().toPoint());
    }
    EXPECT_EQ(eventCount(tree, "a1", "click"), 1);
    EXPECT_EQ(eventCount(tree, "a2", "click"), 0);
    // A press on an action does not close the dialog: the app does.
    EXPECT_EQ(shownSurfaces(tree), 1);
}

}  // namespace
