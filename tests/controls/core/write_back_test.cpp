#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <algorithm>

#include "controls/buttons/button_test_support.h"
#include "controls/navigation/drawer_layer_item.h"
#include "support/event_printer.h"

// A control that writes its own value back and then sends its event does so from an event
// handler of its own items. The rebuild that the write-back causes must not run inside that
// handler: a control with a plain "key" gets a new widget on every build, so a rebuild there
// would destroy the very item and handler that are still running.
namespace {

using Event = RecordingBackend::Event;

struct WriteBackCase {
    const char* name;
    // The page (the written control is "b") and the control mounted in the window.
    QString page;
    const char* mounted;
    std::function<void(MountedTree&)> act;
    Event update;
    Event event;
};

// A page whose stack "root" holds `controls`.
QString inRootStack(const QString& controls) {
    return buttonPage(QStringLiteral(R"({"i":"root","p":"page","t":"stack","c":["b"]},)") +
                      controls);
}

void typeInto(MountedTree& tree, const QString& id, Qt::Key key) {
    clickCenter(tree, id);
    QTest::keyClick(&tree.window, key);
}

std::vector<WriteBackCase> writeBackCases() {
    const QString labelChild = R"({"i":"l","p":"b","t":"text","n":"label","value":"Tag"})";
    const QString threeTexts = R"({"i":"x","p":"b","t":"text","value":"One"},
        {"i":"y","p":"b","t":"text","value":"Two"},{"i":"z","p":"b","t":"text","value":"Three"})";
    const QString segments = segmentRecords(2);
    return {
        {"Chip",
         inRootStack(R"({"i":"b","p":"root","t":"chip","c":["l"],"onselect":"true","key":"k"},)" +
                     labelChild),
         "root",
         [](MountedTree& tree) { clickCenter(tree, "b"); },
         {"b", "selected", "true"},
         {"b", "select", "true"}},
        {"SelectedChip",
         inRootStack(
             R"({"i":"b","p":"root","t":"chip","c":["l"],"onselect":"true","selected":"true","key":"k"},)" +
             labelChild),
         "root",
         [](MountedTree& tree) { clickCenter(tree, "b"); },
         {"b", "selected", "false"},
         {"b", "select", "false"}},
        {"SegmentedButton",
         inRootStack(
             R"({"i":"b","p":"root","t":"segmentedbutton","c":["s1","s2"],"selected":"[\"1\"]","key":"k"})" +
             segments),
         "root",
         [](MountedTree& tree) { clickCenter(tree, "l2"); },
         {"b", "selected", R"(["2"])"},
         {"b", "change", R"(["2"])"}},
        {"CupertinoSegmented",
         inRootStack(
             R"({"i":"b","p":"root","t":"cupertinosegmentedbutton","c":["x","y","z"],"selectedindex":"0","key":"k"},)" +
             threeTexts),
         "root",
         [](MountedTree& tree) { clickCenter(tree, "z"); },
         {"b", "selectedIndex", "2"},
         {"b", "change", "2"}},
        {"CupertinoSlidingSegmented",
         inRootStack(
             R"({"i":"b","p":"root","t":"cupertinoslidingsegmentedbutton","c":["x","y","z"],"selectedindex":"0","key":"k"},)" +
             threeTexts),
         "root",
         [](MountedTree& tree) { clickCenter(tree, "y"); },
         {"b", "selectedIndex", "1"},
         {"b", "change", "1"}},
        {"TextField",
         inRootStack(R"({"i":"b","p":"root","t":"textfield","c":[],"onchange":"true","key":"k"})"),
         "root",
         [](MountedTree& tree) { typeInto(tree, "b", Qt::Key_A); },
         {"b", "value", "a"},
         {"b", "change", "a"}},
        {"NavigationDrawer",
         R"([{"i":"page","p":"","t":"page","c":["root"]},
            {"i":"root","p":"page","t":"view","c":["b"],"route":"/"},
            {"i":"b","p":"root","t":"navigationdrawer","n":"drawer_start","c":["n1","n2"],"open":"true","key":"k"},
            {"i":"n1","p":"b","t":"navigationdrawerdestination","c":[],"label":"Inbox","icon":"inbox"},
            {"i":"n2","p":"b","t":"navigationdrawerdestination","c":[],"label":"Sent","icon":"send"}])",
         "page",
         [](MountedTree& tree) {
             ASSERT_TRUE(QTest::qWaitFor([&] {
                 QQuickItem* panel = tree.item("b");
                 auto* layer =
                     panel ? dynamic_cast<DrawerLayerItem*>(panel->parentItem()) : nullptr;
                 return layer != nullptr && layer->progress() == 1.0;
             }));
             clickCenter(tree, "n2");
         },
         {"b", "selectedIndex", "1"},
         {"b", "change", "1"}},
    };
}

class WriteBack : public ::testing::TestWithParam<WriteBackCase> {};

TEST_P(WriteBack, TheRebuildRunsAfterTheHandlerAndTheEventIsSentWhole) {
    const WriteBackCase& test = GetParam();
    MountedTree tree(test.page, test.mounted, {600, 400});
    tree.window.requestActivate();
    (void)QTest::qWaitForWindowActive(&tree.window, 2000);
    const QPointer<QQuickItem> before = tree.item("b");
    ASSERT_FALSE(before.isNull());
    bool itemAliveInHandler = false;
    tree.backend.onWriteBack = [&](const QString&) { itemAliveInHandler = !before.isNull(); };

    test.act(tree);

    EXPECT_TRUE(itemAliveInHandler) << "the write-back rebuilt the control inside its handler";
    ASSERT_FALSE(tree.backend.updates.empty());
    EXPECT_EQ(tree.backend.updates.back(), test.update);
    // A rebuild may follow within the input simulation (a keyed field then reports its blur).
    EXPECT_NE(std::find(tree.backend.events.begin(), tree.backend.events.end(), test.event),
              tree.backend.events.end());
    // The store holds the value at once; the rebuild follows from the event loop, and a keyed
    // control then has new items.
    EXPECT_EQ(tree.store.state().controls.value("b").attrString(test.update.name),
              test.update.data);
    QTest::qWait(0);
    tree.host->layoutNow();
    EXPECT_TRUE(before.isNull());
    ASSERT_NE(tree.item("b"), nullptr);
    EXPECT_EQ(errorBox(tree, "b"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryControlThatWritesBack, WriteBack,
                         ::testing::ValuesIn(writeBackCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
