#include <gtest/gtest.h>

#include "support/page_test_support.h"
#include "support/qt_printers.h"

namespace {

// A page with one view holding a box, and the given controls under its "offstage" control.
QString pageWithServices(const QStringList& services) {
    QStringList ids;
    QStringList records;
    for (const QString& service : services) {
        const QString id = service.left(2);
        ids.push_back('"' + id + '"');
        records.push_back(
            QStringLiteral(R"({"i":"%1","p":"os","t":"%2","c":[]})").arg(id, service));
    }
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["v1","os"]},
        {"i":"v1","p":"page","t":"view","c":["box"],"route":"/"},
        {"i":"box","p":"v1","t":"row","c":[],"width":"100","height":"40"},
        {"i":"os","p":"page","t":"offstage","c":[%1]},%2])")
        .arg(ids.join(','), records.join(','));
}

// Calls a control's method as the server would; whether an answer came back.
bool answers(MountedTree& tree, const QString& id, const QString& method,
             const QMap<QString, QString>& args = {}) {
    if (!tree.backend.methods.contains(id)) {
        return false;
    }
    bool answered = false;
    tree.backend.methods.value(id)(method, args, [&](MethodOutcome) { answered = true; });
    return answered;
}

TEST(ServiceControls, HapticMethodsAnswerWhileBuiltAndStopOnceRemoved) {
    MountedTree tree(pageWithServices({"hapticfeedback"}));
    for (const char* method : {"heavy_impact", "light_impact", "medium_impact", "vibrate"}) {
        SCOPED_TRACE(method);
        EXPECT_TRUE(answers(tree, "ha", method));
    }
    // Every build subscribes again.
    tree.setAttrs("ha", R"({"data":"x"})");
    EXPECT_TRUE(answers(tree, "ha", "vibrate"));

    tree.apply(R"({"action":"removeControl","payload":{"ids":["ha"]}})");
    EXPECT_FALSE(tree.backend.methods.contains("ha"));
    EXPECT_FALSE(answers(tree, "ha", "vibrate"));
}

TEST(ServiceControls, TheChainOfServicesStillShowsThePageContent) {
    MountedTree tree(pageWithServices({"hapticfeedback", "shakedetector", "filepicker"}));
    // Each shows what it stands in front of: the outermost shows the navigator with the view.
    QQuickItem* outer = tree.item("fi");
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer, tree.item("ha"));
    EXPECT_EQ(outer, tree.item("sh"));
    EXPECT_TRUE(outer->isAncestorOf(tree.item("v1")));
    EXPECT_EQ(tree.rect("v1").size(), QSizeF(800, 600));
    EXPECT_TRUE(shown(tree.item("box")));
    EXPECT_EQ(tree.rect("box").size(), QSizeF(100, 40));

    // Removing the innermost service keeps the content shown through the others.
    tree.apply(R"({"action":"removeControl","payload":{"ids":["ha"]}})");
    EXPECT_TRUE(tree.item("fi")->isAncestorOf(tree.item("v1")));
    EXPECT_TRUE(shown(tree.item("box")));
    EXPECT_EQ(tree.rect("box").size(), QSizeF(100, 40));
}

TEST(ServiceControls, SemanticsServiceAnnouncesThroughItsOwnItem) {
    MountedTree tree(pageWithServices({"semanticsservice"}));
    ASSERT_NE(tree.item("se"), nullptr);
    EXPECT_EQ(tree.rect("se").size(), QSizeF(0, 0));
    EXPECT_TRUE(answers(tree, "se", "announce_message", {{"message", "Saved"}}));
    EXPECT_TRUE(shown(tree.item("box")));
}

TEST(ServiceControls, AFilePickerRequestIsConsumed) {
    MountedTree tree(pageWithServices({"filepicker"}));
    tree.setAttrs("fi", R"({"state":"getDirectoryPath"})");
    // The request is set back to "" so that the same one can be made again.
    ASSERT_FALSE(tree.backend.updates.empty());
    EXPECT_EQ(tree.backend.updates.back(), (RecordingBackend::Event{"fi", "state", QString("")}));
}

}  // namespace
