/*
 * Mounts text controls alone in a stack and checks how their style merges from theme, style JSON
 * and attributes, and how nested spans form runs. It also checks which span events and links fire
 * under the mouse, and how selection by tap, keys and drag is reported and copied. Helpers turn a
 * character offset into a window point through the paragraph's text layout, so the tests hit exact
 * characters at whatever size the font lays out.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "support/control_fixture.h"
#include "support/event_printer.h"
#include "support/recording_launcher.h"
#include "style/theme/theme_scope.h"
#include "items/text/caret_item.h"
#include "items/text/interactive_text_item.h"

namespace {

using Event = RecordingBackend::Event;

QString page(const QString& controls) {
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]},%1])").arg(controls);
}

// A text alone in a stack, so that it keeps its own size at the top left.
QString textTree(const QString& textAttrs, const QString& children = {},
                 const QString& childIds = {}) {
    // Attributes and extra controls are added with a leading comma only when non-empty, and
    // childIds fill the text's child list.
    return page(QStringLiteral(R"({"i":"root","p":"page","t":"stack","c":["t"]},
        {"i":"t","p":"root","t":"text","c":[%1]%2}%3)")
                    .arg(childIds, textAttrs.isEmpty() ? QString() : "," + textAttrs,
                         children.isEmpty() ? QString() : "," + children));
}

InteractiveTextItem* textItem(const MountedTree& tree, const QString& id = "t") {
    auto* item = dynamic_cast<InteractiveTextItem*>(tree.item(id));
    // EXPECT_NE only records the failure, so a null can still come back; callers that dereference
    // it assert first.
    EXPECT_NE(item, nullptr);
    return item;
}

// The window point over character `offset` of the text (its middle, for hit tests of runs).
QPoint pointAt(const MountedTree& tree, int offset, bool middle = false) {
    InteractiveTextItem* item = textItem(tree);
    // The layout line holding the offset gives the caret x. With middle set, x is averaged with
    // the next offset's x, so the hit lands mid-glyph inside a span rather than on its boundary.
    const QTextLine line = item->paragraph().textLayout().lineForTextPosition(offset);
    double x = line.cursorToX(offset);
    if (middle) {
        x = (x + line.cursorToX(offset + 1)) / 2;
    }
    // Line coordinates are local to the item, so they are mapped to the scene.
    return item->mapToScene(QPointF(x, line.y() + line.height() / 2)).toPoint();
}

const ThemeScope& defaultTheme() {
    // Built once on first use and shared by every test in this file.
    static const ThemeScope theme;
    return theme;
}

}  // namespace

TEST(TextControl, StyleMergeOrder) {
    const TextStyle headline = *defaultTheme().textStyle(TextThemeRole::headlineLarge);
    const TextStyle title = *defaultTheme().textStyle(TextThemeRole::titleSmall);
    // An empty expected optional means the bodyMedium default, except for variation, which must
    // then be absent too.
    struct Case {
        const char* name;
        QString attrs;
        std::optional<double> size;
        std::optional<int> weight;
        std::optional<int> variation;
        std::optional<QColor> color;
    };
    // Theme names match in any case, and a later size wins over the theme's. theme_style gives the
    // base that style JSON overrides, and plain attributes override the JSON in turn. w550 sets
    // only a variation, while w700 sets both.
    const Case cases[] = {
        {"theme name in any case, then size", R"("style":"HEADLINELARGE","size":"30")", 30,
         headline.weight, std::nullopt, std::nullopt},
        {"theme_style under style JSON",
         R"("theme_style":"titleSmall","style":"{\"size\":21,\"color\":\"#00ff00\"}")", 21,
         title.weight, std::nullopt, QColor(0, 255, 0)},
        {"attributes over style JSON",
         R"("style":"{\"size\":21,\"color\":\"#00ff00\"}","size":"9","color":"#ff0000")", 9,
         std::nullopt, std::nullopt, QColor(255, 0, 0)},
        {"named weight", R"("weight":"bold")", std::nullopt, 700, std::nullopt, std::nullopt},
        {"w550 is only a variation", R"("weight":"w550")", std::nullopt, std::nullopt, 550,
         std::nullopt},
        {"w700 is a weight and a variation", R"("weight":"w700")", std::nullopt, 700, 700,
         std::nullopt},
        {"malformed style is ignored", R"("style":"{\"size\":","size":"12")", 12, std::nullopt,
         std::nullopt, std::nullopt},
    };
    const TextStyle body = *defaultTheme().textStyle(TextThemeRole::bodyMedium);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // value comes first, so each case's attributes follow its comma.
        MountedTree tree(textTree(QStringLiteral(R"("value":"Hi",%1)").arg(c.attrs)), "root");
        InteractiveTextItem* item = textItem(tree);
        ASSERT_NE(item, nullptr);
        const TextStyle& style = item->paragraph().runs().at(0).style;
        EXPECT_EQ(style.size, c.size.value_or(*body.size));
        EXPECT_EQ(style.weight, c.weight ? c.weight : body.weight);
        EXPECT_EQ(style.weightVariation, c.variation);
        // With nothing set, the text colour is the onSurface role colour.
        EXPECT_EQ(style.color, c.color.value_or(defaultTheme().roleColor(ColorRole::onSurface)));
    }
}

TEST(TextControl, SpansNestWithMergedStyles) {
    // The text "A" holds span s1 ("B", red), which holds s2 ("C", size 30), plus a row x that is
    // not a span.
    MountedTree tree(textTree(R"("value":"A","size":"20")",
                              R"({"i":"s1","p":"t","t":"textspan","c":["s2"],"text":"B",
                                  "style":"{\"color\":\"#ff0000\"}"},
                                 {"i":"s2","p":"s1","t":"textspan","text":"C",
                                  "style":"{\"size\":30}"},
                                 {"i":"x","p":"t","t":"row","c":[]})",
                              R"("s1","x")"),
                     "root");
    const std::vector<StyledRun>& runs = textItem(tree)->paragraph().runs();
    // There is one run per piece of text, and the row adds none.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text + runs[1].text + runs[2].text, "ABC");
    // B inherits size 20 from the text, and C keeps the red from s1 while taking its own size.
    EXPECT_EQ(runs[1].style.size, 20);
    EXPECT_EQ(runs[1].style.color, QColor(255, 0, 0));
    EXPECT_EQ(runs[2].style.size, 30);
    EXPECT_EQ(runs[2].style.color, QColor(255, 0, 0));

    // A nested span's change reaches the paragraph, though the text's own slot does not see it.
    tree.setAttrs("s2", R"({"text":"DE"})");
    // The nested text replaces C, so A, B and DE join.
    EXPECT_EQ(textItem(tree)->paragraph().text(), "ABDE");
}

TEST(TextControl, SpanEventsFollowTheirFlags) {
    // "Go " covers offsets 0..2, span a 3..6 and span b 7..10, so offsets 4 and 8 pick a character
    // in the middle of each span.
    MountedTree tree(textTree(R"("value":"Go ","size":"30")",
                              R"({"i":"a","p":"t","t":"textspan","text":"AAAA","onclick":"true",
                                  "onenter":"true","onexit":"true"},
                                 {"i":"b","p":"t","t":"textspan","text":"BBBB","onenter":"true"})",
                              R"("a","b")"),
                     "root");
    // Starting outside the text makes the next move count as an entry.
    QTest::mouseMove(&tree.window, QPoint(380, 280));
    QTest::mouseMove(&tree.window, pointAt(tree, 4, true));
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, pointAt(tree, 4, true));
    QTest::mouseMove(&tree.window, pointAt(tree, 8, true));
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, pointAt(tree, 8, true));
    // Clicking b adds nothing because it has no onclick flag, and a's exit comes from the move
    // onto b.
    const std::vector<Event> expected = {
        {"a", "enter", ""},
        {"a", "click", ""},
        {"a", "exit", ""},
        {"b", "enter", ""},
    };
    EXPECT_EQ(tree.backend.events, expected);
}

TEST(TextControl, SpanUrlOpensWithoutEventsAndNotWhenDisabled) {
    struct Case {
        const char* disabled;
        size_t opened;
        Qt::CursorShape cursor;
    };
    // Enabled, the click opens the url once with its target and the cursor over the link is a
    // pointing hand. Disabled, nothing opens and the cursor stays an arrow.
    for (const Case& c :
         {Case{"false", 1, Qt::PointingHandCursor}, Case{"true", 0, Qt::ArrowCursor}}) {
        SCOPED_TRACE(c.disabled);
        MountedTree tree(textTree(QStringLiteral(R"("value":"","size":"30","disabled":"%1")")
                                      .arg(QLatin1String(c.disabled)),
                                  R"({"i":"a","p":"t","t":"textspan","text":"link",
                                      "url":"https://example.com/x","urltarget":"_self"})",
                                  R"("a")"),
                         "root");
        RecordingLauncher launcher(tree.backend);
        tree.env.urlLauncher = &launcher;
        // Rebuilt after the launcher is set in the environment, so the mounted controls are built
        // with it.
        tree.host->rootSlot().rebuild();
        QTest::mouseMove(&tree.window, QPoint(380, 280));
        // The text's own value is empty, so offset 1 lies inside "link".
        QTest::mouseMove(&tree.window, pointAt(tree, 1, true));
        QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, pointAt(tree, 1, true));
        ASSERT_EQ(launcher.opened.size(), c.opened);
        if (c.opened == 1) {
            EXPECT_EQ(launcher.opened[0].url, "https://example.com/x");
            EXPECT_EQ(launcher.opened[0].target, "_self");
        }
        // Opening a link sends no event to the backend.
        EXPECT_TRUE(tree.backend.events.empty());
        EXPECT_EQ(textItem(tree)->cursor().shape(), c.cursor);
    }
}

TEST(TextControl, KeyboardSelectionFromThreeToOne) {
    MountedTree tree(textTree(R"("value":"Hello world","size":"24","selectable":"true")"), "root");
    // A tap at offset 3 collapses the selection to 3..3 with cause tap.
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, pointAt(tree, 3));
    ASSERT_EQ(tree.backend.events.size(), 2u);
    EXPECT_EQ(
        tree.backend.events[0].data,
        R"({"text":"Hello world","start":3,"end":3,"base_offset":3,"extent_offset":3,"affinity":"downstream","directional":false,"collapsed":true,"valid":true,"normalized":true,"cause":"tap"})");
    // The tap itself, without data.
    EXPECT_EQ(tree.backend.events[1], (Event{"t", "selection_change", std::nullopt}));

    QTest::keyClick(&tree.window, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&tree.window, Qt::Key_Left, Qt::ShiftModifier);
    // Each shift-left adds one event. After two, the extent is 1 while the base stays 3, giving
    // start 1 and end 3.
    ASSERT_EQ(tree.backend.events.size(), 4u);
    EXPECT_EQ(
        tree.backend.events.back(),
        (Event{
            "t", "selection_change",
            R"({"text":"Hello world","start":1,"end":3,"base_offset":3,"extent_offset":1,"affinity":"downstream","directional":false,"collapsed":false,"valid":true,"normalized":true,"cause":"keyboard"})"}));

    QTest::keyClick(&tree.window, Qt::Key_C, Qt::ControlModifier);
    // Offsets 1..3 of "Hello world" are "el".
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "el");
}

TEST(TextControl, DragSelectsAndDisabledInteractionSelectsNothing) {
    MountedTree tree(textTree(R"("value":"Hello world","size":"24","selectable":"true")"), "root");
    QTest::mousePress(&tree.window, Qt::LeftButton, Qt::NoModifier, pointAt(tree, 1));
    QTest::mouseMove(&tree.window, pointAt(tree, 5));
    QTest::mouseRelease(&tree.window, Qt::LeftButton, Qt::NoModifier, pointAt(tree, 5));
    EXPECT_EQ(textItem(tree)->selection(), (TextSelection{1, 5}));
    ASSERT_FALSE(tree.backend.events.empty());
    // The final report names the drag as its cause.
    EXPECT_TRUE(tree.backend.events.back().data->endsWith(R"("cause":"drag"})"));

    tree.backend.events.clear();
    // With interactive selection off, neither a tap nor shift-left reports a selection.
    tree.setAttrs("t", R"({"enableinteractiveselection":"false"})");
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, pointAt(tree, 2));
    QTest::keyClick(&tree.window, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_TRUE(tree.backend.events.empty());
}

TEST(TextControl, SelectionCursorFollowsTheTapAndBlinks) {
    MountedTree tree(textTree(
                         R"("value":"Hello world","size":"24","selectable":"true",)"
                         R"("showselectioncursor":"true","selectioncursorcolor":"#ff0000",)"
                         R"("selectioncursorwidth":"3")"),
                     "root");
    InteractiveTextItem* text = textItem(tree);
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, pointAt(tree, 4));
    CaretItem* caret = text->findChild<CaretItem*>();
    ASSERT_NE(caret, nullptr);
    ASSERT_TRUE(caret->isLit());
    const QTextLine line = text->paragraph().textLayout().lineForTextPosition(4);
    // The caret is centred on the cursor x of offset 4 and takes the 3 px width set by attribute.
    EXPECT_DOUBLE_EQ(caret->x() + caret->width() / 2, line.cursorToX(4));
    EXPECT_DOUBLE_EQ(caret->width(), 3);

    // It goes dark and comes back while the text keeps the focus...
    EXPECT_TRUE(QTest::qWaitFor([&] { return !caret->isLit(); }, 3 * CaretItem::kBlinkMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return caret->isLit(); }, 3 * CaretItem::kBlinkMs));
    // ...and a move lights it at once at the new place.
    QTest::keyClick(&tree.window, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(caret->isLit());
    // Shift-right moves the extent to 5. Offsets 4 and 5 are in the same word, so the same layout
    // line serves.
    EXPECT_DOUBLE_EQ(caret->x() + caret->width() / 2, line.cursorToX(5));
}
