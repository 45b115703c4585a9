/*
 * Tests the navigation bar, the iOS tab bar, the adaptive bar and the navigation rail, each
 * mounted from JSON whose container "nb" holds destinations d0 to d2 and a child named "x". Every
 * check runs over the destination items found under "nb": their form, selection, focus, labels,
 * colours and geometry. A user tap or key first writes selectedIndex back to the store and then
 * sends "change". A server attribute change moves the selection without sending either.
 * clickDestination processes events and lays out again so these effects are visible before the
 * assertions run.
 */
#include <gtest/gtest.h>

#include "controls/core/error_item.h"
#include "controls/navigation/destination_item.h"
#include "controls/navigation/rail_item.h"
#include "items/text/text_layout_item.h"
#include "support/column_page.h"
#include "support/page_test_support.h"
#include "support/qt_printers.h"

namespace {

using Event = RecordingBackend::Event;

// Turns an optional attribute list into a tail that can follow an object's other fields: "a":"1"
// becomes ,"a":"1", and empty adds nothing.
QString extra(const QString& attrs) {
    return attrs.isEmpty() ? QString() : "," + attrs;
}

// A view with a box of content and the bar "nb" of `type` holding three destinations and one
// child named "x".
QString viewWithBar(const QString& type, const QString& barAttrs = {},
                    const QString& pageAttrs = {}) {
    // %1 is the bar's type, %2 and %3 the bar's and page's attribute tails. Only "x" carries a
    // name, which is why plain bars expect three destinations and the iOS tab bar, which takes
    // every visible child, expects four.
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["v1"]%3},
        {"i":"v1","p":"page","t":"view","c":["box","nb"],"route":"/"},
        {"i":"box","p":"v1","t":"row","c":[],"width":"100","height":"40"},
        {"i":"nb","p":"v1","t":"%1","c":["d0","d1","d2","x"]%2},
        {"i":"d0","p":"nb","t":"navigationbardestination","label":"Home","icon":"home"},
        {"i":"d1","p":"nb","t":"navigationbardestination","label":"Mail","icon":"mail",
         "selectedicon":"drafts"},
        {"i":"d2","p":"nb","t":"navigationbardestination","label":"Menu","icon":"menu"},
        {"i":"x","p":"nb","t":"navigationbardestination","n":"x","label":"X","icon":"star"}])")
        .arg(type, extra(barAttrs), extra(pageAttrs));
}

// A rail "nb" with the same children in a row of `rowAttrs` (a fixed height unless they say).
QString rowWithRail(const QString& railAttrs = {}, const QString& rowAttrs = R"("height":"400")") {
    // The row "r" is handed to columnPage as its child list; %1 is the row's attribute tail, %2
    // the rail's.
    return columnPage(R"("r")", QStringLiteral(R"({"i":"r","p":"root","t":"row","c":["nb"]%1},
        {"i":"nb","p":"r","t":"navigationrail","c":["d0","d1","d2","x"]%2},
        {"i":"d0","p":"nb","t":"navigationraildestination","label":"Home","icon":"home"},
        {"i":"d1","p":"nb","t":"navigationraildestination","label":"Mail","icon":"mail"},
        {"i":"d2","p":"nb","t":"navigationraildestination","label":"Menu","icon":"menu"},
        {"i":"x","p":"nb","t":"navigationraildestination","n":"x","label":"X","icon":"star"})")
                                    .arg(extra(rowAttrs), extra(railAttrs)));
}

std::vector<DestinationItem*> destinations(MountedTree& tree) {
    // Collects every DestinationItem under "nb" in the order findAllItems returns them; the tests
    // treat index 1 as the second destination.
    return findAllItems<DestinationItem>(tree.item("nb"));
}

std::vector<int> selectedIndexes(MountedTree& tree) {
    // Empty when nothing is selected, as for a rail with no selectedindex.
    std::vector<int> selected;
    const std::vector<DestinationItem*> items = destinations(tree);
    for (size_t index = 0; index < items.size(); ++index) {
        if (items[index]->look().selected) {
            selected.push_back(int(index));
        }
    }
    return selected;
}

// Waits until the indicator of the selected destination (if any) is fully in and the others'
// are gone.
bool indicatorsSettle(MountedTree& tree) {
    return QTest::qWaitFor(
        [&] {
            for (DestinationItem* item : destinations(tree)) {
                // Exact comparison: the selected destination's indicator must have reached 1.0 and
                // every other one 0.0 before the 5000 ms poll succeeds.
                if (item->indicatorProgress() != (item->look().selected ? 1.0 : 0.0)) {
                    return false;
                }
            }
            return true;
        },
        5000);
}

QPoint centreOf(QQuickItem* item) {
    // The centre is mapped into scene coordinates and rounded to a whole point for QTest.
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

void clickDestination(MountedTree& tree, size_t index) {
    const std::vector<DestinationItem*> items = destinations(tree);
    // An ASSERT failing in this void helper returns only from the helper, so the calling test goes
    // on.
    ASSERT_LT(index, items.size());
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, centreOf(items[index]));
    // The write-back reaches the controls from the event loop.
    QCoreApplication::processEvents();
    // Lays out again so looks and geometry reflect the new selection before they are read.
    tree.host->layoutNow();
}

struct BarCase {
    const char* name;
    QString json;
    // How many DestinationItems the bar is expected to hold.
    size_t destinations;
    DestinationItem::Form form;
    // The bar's height; 0: not a bottom bar.
    double height;
};

std::vector<BarCase> barCases() {
    // The adaptive bar becomes a 50-high tab bar on iOS and macOS and stays an 80-high bar on
    // Linux.
    return {
        {"navigation bar", viewWithBar("navigationbar"), 3, DestinationItem::Form::bar, 80},
        {"adaptive on iOS",
         viewWithBar("navigationbar", R"("adaptive":"true")", R"("platform":"ios")"), 3,
         DestinationItem::Form::tab, 50},
        {"adaptive on macOS",
         viewWithBar("navigationbar", R"("adaptive":"true")", R"("platform":"macos")"), 3,
         DestinationItem::Form::tab, 50},
        {"adaptive on Linux",
         viewWithBar("navigationbar", R"("adaptive":"true")", R"("platform":"linux")"), 3,
         DestinationItem::Form::bar, 80},
        // The iOS bar of its own takes all its visible children.
        {"iOS tab bar", viewWithBar("cupertinonavigationbar"), 4, DestinationItem::Form::tab, 50},
        {"rail", rowWithRail(), 3, DestinationItem::Form::rail, 0},
        {"extended rail", rowWithRail(R"("extended":"true")"), 3,
         DestinationItem::Form::railExtended, 0},
    };
}

TEST(NavigationBars, DestinationsAreTheUnnamedChildrenAtTheBottomOfTheView) {
    for (const BarCase& c : barCases()) {
        SCOPED_TRACE(c.name);
        MountedTree tree(c.json);
        const std::vector<DestinationItem*> items = destinations(tree);
        ASSERT_EQ(items.size(), c.destinations);
        for (DestinationItem* item : items) {
            EXPECT_EQ(item->look().form, c.form);
        }
        // Only bottom bars span the 800 x 600 window's foot: height 80 gives (0, 520, 800, 80),
        // and each destination is 800 / 3 wide.
        if (c.height > 0) {
            EXPECT_EQ(tree.rect("nb"), QRectF(0, 600 - c.height, 800, c.height));
            EXPECT_EQ(items[1]->width(), 800.0 / double(c.destinations));
        }
    }
}

TEST(NavigationBars, AUserTapWritesTheIndexThenSendsChangeAndAServerChangeSendsNothing) {
    for (const BarCase& c : barCases()) {
        SCOPED_TRACE(c.name);
        MountedTree tree(c.json);
        // The bars start on the first destination; the rail without an index on none.
        const bool rail = c.height == 0;
        EXPECT_EQ(selectedIndexes(tree), rail ? std::vector<int>{} : std::vector<int>{0});
        ASSERT_TRUE(indicatorsSettle(tree));

        clickDestination(tree, 1);
        // The tap produces exactly one store update, one server update and one "change" event, and
        // the stored attribute ends as "1".
        ASSERT_EQ(tree.backend.updates.size(), 1u);
        EXPECT_EQ(tree.backend.updates[0], (Event{"nb", "selectedIndex", QString("1")}));
        EXPECT_EQ(tree.backend.serverUpdates.size(), 1u);
        ASSERT_EQ(tree.backend.events.size(), 1u);
        EXPECT_EQ(tree.backend.events[0], (Event{"nb", "change", QString("1")}));
        EXPECT_EQ(storedAttr(tree, "nb", "selectedindex"), "1");
        EXPECT_EQ(selectedIndexes(tree), std::vector<int>{1});
        ASSERT_TRUE(indicatorsSettle(tree));

        // A server-side change moves the selection to 2 but adds neither an event nor an update.
        tree.setAttrs("nb", R"({"selectedindex":"2"})");
        EXPECT_EQ(selectedIndexes(tree), std::vector<int>{2});
        EXPECT_EQ(tree.backend.events.size(), 1u);
        EXPECT_EQ(tree.backend.updates.size(), 1u);
    }
}

TEST(NavigationBars, DisabledBarsAndDestinationsIgnoreTapsAndKeys) {
    const std::vector<std::pair<const char*, QString>> cases = {
        {"navigation bar", viewWithBar("navigationbar", R"("disabled":"true")")},
        {"iOS tab bar", viewWithBar("cupertinonavigationbar", R"("disabled":"true")")},
        {"adaptive", viewWithBar("navigationbar", R"("disabled":"true","adaptive":"true")",
                                 R"("platform":"ios")")},
        {"rail", rowWithRail(R"("disabled":"true")")},
    };
    for (const auto& [name, json] : cases) {
        SCOPED_TRACE(name);
        MountedTree tree(json);
        // Focus starts on the content so Tab could reach a destination and Space select it, if the
        // bar accepted them.
        tree.window.contentItem()->forceActiveFocus();
        clickDestination(tree, 1);
        pressKey(tree, Qt::Key_Tab);
        pressKey(tree, Qt::Key_Space);
        EXPECT_TRUE(tree.backend.updates.empty());
        // The page reports the window's activation; the bar sends nothing.
        for (const Event& event : tree.backend.events) {
            EXPECT_NE(event.target, "nb") << event.name.toStdString();
        }
        for (DestinationItem* item : destinations(tree)) {
            EXPECT_FALSE(item->hasActiveFocus());
        }
    }
    // One disabled destination: the others still select.
    MountedTree tree(viewWithBar("navigationbar"));
    // Only d1 is disabled: clicking it sends nothing, while clicking d2 still sends "change 2".
    tree.setAttrs("d1", R"({"disabled":"true"})");
    clickDestination(tree, 1);
    EXPECT_TRUE(tree.backend.events.empty());
    clickDestination(tree, 2);
    EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"nb", "change", QString("2")}}));
}

TEST(NavigationBars, TabReachesDestinationsArrowsMoveAndSpaceOrEnterSelect) {
    struct KeyCase {
        const char* name;
        QString json;
        Qt::Key next;
    };
    // The key that moves forward: Right for left-to-right bars, Left with rtl, Down for the rail,
    // which starts here on index 0.
    const KeyCase cases[] = {
        {"navigation bar", viewWithBar("navigationbar"), Qt::Key_Right},
        {"right to left", viewWithBar("navigationbar", R"("rtl":"true")"), Qt::Key_Left},
        {"iOS tab bar", viewWithBar("cupertinonavigationbar"), Qt::Key_Right},
        {"rail", rowWithRail(R"("selectedindex":"0")"), Qt::Key_Down},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(c.json);
        const std::vector<DestinationItem*> items = destinations(tree);
        ASSERT_GE(items.size(), 3u);
        tree.window.contentItem()->forceActiveFocus();
        pressKey(tree, Qt::Key_Tab);
        // Tab lands on the first destination and shows its focus ring; the next key moves both
        // focus and ring to the second.
        ASSERT_TRUE(items[0]->hasActiveFocus());
        EXPECT_TRUE(items[0]->showsFocusRing());
        pressKey(tree, c.next);
        ASSERT_TRUE(items[1]->hasActiveFocus());
        EXPECT_FALSE(items[0]->showsFocusRing());
        EXPECT_TRUE(items[1]->showsFocusRing());
        // Space selects index 1, then the next key and Return select index 2; processing events
        // delivers each write-back before the events are compared.
        pressKey(tree, Qt::Key_Space);
        QCoreApplication::processEvents();
        pressKey(tree, c.next);
        pressKey(tree, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"nb", "change", QString("1")},
                                                           {"nb", "change", QString("2")}}));
        // Past the last destination the focus stays.
        for (size_t step = 2; step < items.size(); ++step) {
            pressKey(tree, c.next);
        }
        EXPECT_TRUE(destinations(tree).back()->hasActiveFocus());
    }
}

TEST(NavigationBars, LabelBehaviorDecidesWhichLabelsShow) {
    struct LabelCase {
        const char* attrs;
        std::vector<bool> shown;
    };
    // An unrecognised behaviour such as "sideways" shows every label, the same as leaving it out.
    const LabelCase cases[] = {
        {"", {true, true, true}},
        {R"("labelbehavior":"alwaysHide")", {false, false, false}},
        {R"("labelbehavior":"onlyShowSelected")", {true, false, false}},
        {R"("labelbehavior":"sideways")", {true, true, true}},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(viewWithBar("navigationbar", c.attrs));
        std::vector<bool> shown;
        for (DestinationItem* item : destinations(tree)) {
            shown.push_back(item->look().showLabel);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(NavigationBars, IosTabBarColorsFollowTheBrightness) {
    struct ColorCase {
        const char* name;
        const char* pageAttrs;
        const char* barAttrs;
        QRgb inactive;
    };
    // Inactive icon colours for light, dark and an explicit red; the active colour is green in
    // every case.
    const ColorCase cases[] = {
        {"light", "", "", 0xFF999999},
        {"dark", R"("thememode":"dark")", "", 0xFF757575},
        {"own", "", R"("inactivecolor":"#ff0000")", 0xFFFF0000},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString own = c.barAttrs;
        MountedTree tree(viewWithBar("cupertinonavigationbar",
                                     R"("activecolor":"#00ff00")" + extra(own), c.pageAttrs));
        const std::vector<DestinationItem*> items = destinations(tree);
        ASSERT_EQ(items.size(), 4u);
        EXPECT_EQ(items[0]->currentIconColor().rgba(), 0xFF00FF00);
        EXPECT_EQ(items[1]->currentIconColor().rgba(), c.inactive);
    }
}

TEST(NavigationRail, ExtendedShowsLabelsBesideTheIconsWhateverTheLabelType) {
    MountedTree tree(rowWithRail(R"("extended":"true","labeltype":"none","selectedindex":"0")"));
    // Extended, the rail is 256 wide and each label stays visible to the right of its indicator,
    // despite labeltype "none".
    EXPECT_EQ(tree.rect("nb").width(), 256);
    for (DestinationItem* item : destinations(tree)) {
        auto* label = findItem<TextLayoutItem>(item);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        EXPECT_GT(label->x(), item->indicatorRect().right());
    }
    // Not extended, "none" hides the labels and the rail is 80 wide.
    tree.setAttrs("nb", R"({"extended":"false"})");
    // Collapsing the rail brings back the 80 width, hides the labels and makes each indicator 56 x
    // 56.
    EXPECT_EQ(tree.rect("nb").width(), 80);
    for (DestinationItem* item : destinations(tree)) {
        EXPECT_FALSE(item->look().showLabel);
        EXPECT_EQ(item->indicatorRect().size(), QSizeF(56, 56));
    }
}

TEST(NavigationRail, AnUnboundedHeightShowsTheErrorUnlessTheRailHasAHeight) {
    struct HeightCase {
        const char* name;
        QString json;
        bool error;
    };
    // A column gives its children an unbounded height.
    const auto inColumn = [](const QString& railAttrs) {
        // Mounts the rail straight in a column, with an optional attribute tail such as a height.
        return columnPage(R"("nb")", QStringLiteral(
                                         R"({"i":"nb","p":"root","t":"navigationrail","c":["d0"]%1},
            {"i":"d0","p":"nb","t":"navigationraildestination","label":"Home","icon":"home"})")
                                         .arg(extra(railAttrs)));
    };
    const HeightCase cases[] = {
        {"in a column", inColumn({}), true},
        {"with a height", inColumn(R"("height":"300")"), false},
        {"in a row of fixed height", rowWithRail(), false},
    };
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(c.json);
        auto* rail = findItem<RailItem>(tree.item("nb"));
        ASSERT_NE(rail, nullptr);
        ErrorItem* error = rail->error();
        // Only the rail in a column with no height shows the error, and then its destinations are
        // hidden.
        ASSERT_EQ(error != nullptr, c.error);
        if (error != nullptr) {
            EXPECT_EQ(error->message(), "Error displaying NavigationRail");
            EXPECT_EQ(error->description(),
                      "Control's height is unbounded. Either set \"expand\" property, set a fixed "
                      "\"height\" or nest NavigationRail inside another control with a fixed "
                      "height.");
            EXPECT_TRUE(shown(error));
            EXPECT_FALSE(shown(destinations(tree)[0]));
        } else {
            EXPECT_TRUE(shown(destinations(tree)[0]));
        }
    }
}

TEST(NavigationRail, GroupAlignmentPlacesTheDestinationsBetweenLeadingAndTrailing) {
    struct AlignCase {
        const char* alignment;
        double firstTop;
    };
    // 400 high: the leading box (8 + 40 + 8), three destinations of 72, the trailing box
    // (8 + 20 + 8) right after them; 92 to spare. Alignments beyond 1 are 1.
    const AlignCase cases[] = {{"-1", 56}, {"0", 102}, {"1", 148}, {"7", 148}};
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.alignment);
        QString json = rowWithRail(QStringLiteral(R"("groupalignment":"%1")").arg(c.alignment));
        // Adds "lead" and "trail" to the rail's children. The chop removes the last character, the
        // array's closing bracket, so the two objects can be appended with a new bracket. Named
        // "leading" and "trailing", they are not counted as destinations.
        json.replace(R"("c":["d0","d1","d2","x"])", R"("c":["lead","d0","d1","d2","x","trail"])");
        json.chop(1);
        json += R"(,{"i":"lead","p":"nb","t":"row","n":"leading","c":[],"width":"40","height":"40"},
            {"i":"trail","p":"nb","t":"row","n":"trailing","c":[],"width":"20","height":"20"}])";
        MountedTree tree(json);
        const std::vector<DestinationItem*> items = destinations(tree);
        ASSERT_EQ(items.size(), 3u);
        const double railTop = tree.rect("nb").top();
        EXPECT_EQ(tree.rect("lead").top() - railTop, 8);
        // For alignment 0 the destinations take half the 92 to spare: 56 + 46 = 102; -1 gives 56
        // and 1 gives 148.
        EXPECT_EQ(items[0]->mapToScene({0, 0}).y() - railTop, c.firstTop);
        // The trailing box starts its own 8 padding below the three 72-high destinations: for
        // alignment -1 that is 56 + 216 + 8 = 280.
        EXPECT_EQ(tree.rect("trail").top() - railTop, c.firstTop + 3 * 72 + 8);
    }
}

}  // namespace
