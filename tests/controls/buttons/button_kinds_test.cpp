/*
 * Mounts each button kind in a small tree with a recording backend and checks the error box a kind
 * shows with nothing to display, mouse and keyboard clicks, sizes, state colors, pressed opacity
 * and the chip's select and delete events. Every case puts the control under test at id b inside
 * the stack built by inStack, so the helpers find it by that id.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "controls/buttons/button_test_support.h"

namespace {

using Event = RecordingBackend::Event;

// Prepends a stack with id root under page whose only child is b; the given JSON defines b with
// parent root, plus any children of b.
QString inStack(const QString& controls) {
    return buttonPage(
        QStringLiteral(R"({"i":"root","p":"page","t":"stack","c":["b"]},%1)").arg(controls));
}

}  // namespace

TEST(ButtonKinds, NothingToShowGivesEachKindsErrorBox) {
    struct Case {
        const char* control;
        const char* message;
        std::optional<QString> description;
    };
    // The chip needs a visible label child and rejects onselect together with onclick. The
    // segmented buttons count visible children: the first has one, the sliding one two with one
    // hidden. Only the Cupertino button's error carries a description.
    const Case cases[] = {
        {R"({"i":"b","p":"root","t":"iconbutton","c":[]})",
         "IconButton must have either icon or a visible content specified.", std::nullopt},
        {R"({"i":"b","p":"root","t":"floatingactionbutton","c":[]})",
         "FloatingActionButton has nothing to display. Provide at minimum one of these: text, "
         "icon, content",
         std::nullopt},
        {R"({"i":"b","p":"root","t":"cupertinobutton","c":[]})",
         "CupertinoButton has nothing to display",
         QStringLiteral("Provide at minimum text or (visible) content")},
        {R"({"i":"b","p":"root","t":"chip","c":[]})", "Chip.label must be provided and visible",
         std::nullopt},
        {R"({"i":"b","p":"root","t":"chip","c":["l"],"onselect":"true","onclick":"true"},
            {"i":"l","p":"b","t":"text","n":"label","value":"x"})",
         "Chip cannot have both on_select and on_click events specified", std::nullopt},
        {R"({"i":"b","p":"root","t":"cupertinosegmentedbutton","c":["x"]},
            {"i":"x","p":"b","t":"text","value":"x"})",
         "CupertinoSegmentedButton must have at minimum two visible controls", std::nullopt},
        {R"({"i":"b","p":"root","t":"cupertinoslidingsegmentedbutton","c":["x","y"]},
            {"i":"x","p":"b","t":"text","value":"x"},
            {"i":"y","p":"b","t":"text","value":"y","visible":"false"})",
         "CupertinoSlidingSegmentedButton must have at minimum two visible controls", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MountedTree tree(inStack(QLatin1String(c.control)), "root", {400, 200});
        ErrorItem* error = errorBox(tree, "b");
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->message(), QLatin1String(c.message));
        EXPECT_EQ(error->description(), c.description);
        // An error box sends nothing to the backend.
        EXPECT_TRUE(tree.backend.events.empty());
    }
}

TEST(ButtonKinds, EveryPushButtonKindSendsClickWithTheKeyboardToo) {
    for (const char* control :
         {R"({"i":"b","p":"root","t":"iconbutton","c":[],"icon":"add"})",
          R"({"i":"b","p":"root","t":"floatingactionbutton","c":[],"icon":"add"})",
          R"({"i":"b","p":"root","t":"cupertinobutton","c":[],"text":"Go"})"}) {
        SCOPED_TRACE(control);
        MountedTree tree(inStack(QLatin1String(control)), "root", {400, 200});
        // A mouse click and Space on the tab-focused body each send one click, so two click events
        // are expected.
        clickCenter(tree, "b");
        buttonBody(tree, "b")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&tree.window, Qt::Key_Space);
        EXPECT_EQ(eventsNamed(tree, "click").size(), 2u);
    }
}

TEST(ButtonKinds, FloatingActionButtonSizes) {
    struct Case {
        const char* attrs;
        QSizeF size;
    };
    const Case cases[] = {
        {R"("icon":"add")", {56, 56}},
        {R"("icon":"add","mini":"true")", {40, 40}},
        // Icon and text make the extended button, "mini" or not.
        {R"("icon":"add","text":"Compose","mini":"true")", {0, 56}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(
            inStack(QStringLiteral(R"({"i":"b","p":"root","t":"floatingactionbutton","c":[],%1})")
                        .arg(QLatin1String(c.attrs))),
            "root", {400, 200});
        const QSizeF size = tree.rect("b").size();
        // A width of 0 in a case means only the height is fixed: the extended button is 56 high
        // and wider than 80.
        if (c.size.width() > 0) {
            EXPECT_EQ(size, c.size);
        } else {
            EXPECT_EQ(size.height(), c.size.height());
            EXPECT_GT(size.width(), 80);
        }
    }
}

TEST(ButtonKinds, IconButtonSelectionAndItsOwnColors) {
    MountedTree tree(inStack(QStringLiteral(
                         R"({"i":"b","p":"root","t":"iconbutton","c":[],"icon":"add",
                             "selectedicon":"check","iconcolor":"#ff0000","selectediconcolor":"#0000ff",
                             "bgcolor":"#00ff00","disabledcolor":"#ffff00"})")),
                     "root", {400, 200});
    ButtonBodyItem* body = buttonBody(tree, "b");
    EXPECT_EQ(body->look().iconColor, QColor(Qt::red));
    EXPECT_EQ(body->look().background, QColor(0, 255, 0));
    // Selecting switches the icon to selectediconcolor, and disabling makes it disabledcolor.
    tree.setAttrs("b", R"({"selected":"true"})");
    EXPECT_EQ(body->look().iconColor, QColor(Qt::blue));
    tree.setAttrs("b", R"({"disabled":"true"})");
    EXPECT_EQ(body->look().iconColor, QColor(Qt::yellow));
}

TEST(ButtonKinds, IconButtonHoverAndLongPressAreAlwaysSent) {
    // No onhover or onlongpress attribute is set, yet both events arrive.
    MountedTree tree(
        inStack(QStringLiteral(R"({"i":"b","p":"root","t":"iconbutton","c":[],"icon":"add"})")),
        "root", {400, 200});
    const QPoint center = tree.rect("b").center().toPoint();
    QTest::mouseMove(&tree.window, center);
    QTest::mousePress(&tree.window, Qt::LeftButton, Qt::NoModifier, center);
    // QTRY_VERIFY keeps the button pressed while polling until longPress arrives; the release
    // after it sends no click, and hover arrives once with true.
    QTRY_VERIFY(!eventsNamed(tree, "longPress").empty());
    QTest::mouseRelease(&tree.window, Qt::LeftButton, Qt::NoModifier, center);
    EXPECT_EQ(eventsNamed(tree, "hover"), (std::vector<Event>{{"b", "hover", "true"}}));
    EXPECT_TRUE(eventsNamed(tree, "click").empty());
}

TEST(ButtonKinds, CupertinoButtonFadesWhilePressed) {
    MountedTree tree(
        inStack(QStringLiteral(
            R"({"i":"b","p":"root","t":"cupertinobutton","c":[],"text":"Go","opacityonclick":"0.5"})")),
        "root", {400, 200});
    ButtonBodyItem* body = buttonBody(tree, "b");
    const QPoint center = tree.rect("b").center().toPoint();
    QTest::mousePress(&tree.window, Qt::LeftButton, Qt::NoModifier, center);
    // While pressed the body takes the opacityonclick value, returning to 1 on release; the button
    // is at least 44 high.
    EXPECT_DOUBLE_EQ(body->opacity(), 0.5);
    QTest::mouseRelease(&tree.window, Qt::LeftButton, Qt::NoModifier, center);
    EXPECT_DOUBLE_EQ(body->opacity(), 1.0);
    EXPECT_GE(tree.rect("b").height(), 44);
}

TEST(ButtonKinds, ChipSelectionIsWrittenBackThenSent) {
    MountedTree tree(inStack(QStringLiteral(
                         R"({"i":"b","p":"root","t":"chip","c":["l"],"onselect":"true"},
                            {"i":"l","p":"b","t":"text","n":"label","value":"Tag"})")),
                     "root", {400, 200});
    clickCenter(tree, "b");
    clickCenter(tree, "b");
    // Each click flips selection: the new value is written back as an update of selected and sent
    // as a select event with the same value.
    const std::vector<Event> updates = {{"b", "selected", "true"}, {"b", "selected", "false"}};
    EXPECT_EQ(tree.backend.updates, updates);
    const std::vector<Event> events = {{"b", "select", "true"}, {"b", "select", "false"}};
    EXPECT_EQ(tree.backend.events, events);
    // The server's "selected" wins on the next build.
    tree.setAttrs("b", R"({"selected":"true"})");
    EXPECT_TRUE(buttonBody(tree, "b")->states().contains(WidgetState::selected));
}

TEST(ButtonKinds, ChipDeleteIconSendsDeleteAndNotClick) {
    MountedTree tree(
        inStack(QStringLiteral(
            R"({"i":"b","p":"root","t":"chip","c":["l"],"onclick":"true","ondelete":"true"},
                            {"i":"l","p":"b","t":"text","n":"label","value":"Tag"})")),
        "root", {400, 200});
    const QRectF chip = tree.rect("b");
    // The delete icon is the chip's last 18 pixels before its end padding of 8.
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier,
                      QPointF(chip.right() - 8 - 9, chip.center().y()).toPoint());
    // Clicking the label child gives the chip's click event; the earlier delete click added no
    // click event.
    clickCenter(tree, "l");
    const std::vector<Event> events = {{"b", "delete", std::nullopt}, {"b", "click", std::nullopt}};
    EXPECT_EQ(tree.backend.events, events);
}
