/*
 * Mounts single labeled buttons (elevated, filled, filled tonal, outlined, text) and checks what
 * reaches the recording backend: the URL launch before the click, the error box for an icon
 * without text, silence when disabled, keyboard activation, tab order, the focus token, hover,
 * long press, the content child's padding and the adaptive pressed look per page platform. Pages
 * come from buttonPage, clicks land at the centre of an item's rect, and eventsNamed filters the
 * backend's events by name.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "support/recording_launcher.h"
#include "controls/buttons/button_test_support.h"

namespace {

using Event = RecordingBackend::Event;

// Wraps one button "b" in a stack "root". attrs follows the empty child list after a comma that is
// added only when attrs is non-empty, so oneButton("textbutton", "\"text\":\"Go\"") ends its
// record with "c":[],"text":"Go"}.
QString oneButton(const QString& type, const QString& attrs) {
    return buttonPage(QStringLiteral(R"({"i":"root","p":"page","t":"stack","c":["b"]},
        {"i":"b","p":"root","t":"%1","c":[]%2})")
                          .arg(type, attrs.isEmpty() ? QString() : "," + attrs));
}

}  // namespace

TEST(LabeledButton, ClickOpensTheUrlFirstThenSendsClick) {
    for (const char* type : {"elevatedbutton", "filledbutton", "outlinedbutton", "textbutton"}) {
        SCOPED_TRACE(type);
        MountedTree tree(
            oneButton(QLatin1String(type),
                      R"("text":"Go","url":"https://example.com/x","urltarget":"_blank")"),
            "b", {300, 200});
        // The launcher records each opened URL together with the number of backend events sent
        // before it, and that count is how the order of launch and click is checked.
        RecordingLauncher launcher(tree.backend);
        // The launcher is set after mounting, and the root slot is then rebuilt and laid out again
        // before the click.
        tree.env.urlLauncher = &launcher;
        tree.host->rootSlot().rebuild();
        tree.host->layoutNow();
        clickCenter(tree, "b");
        ASSERT_EQ(launcher.opened.size(), 1u);
        EXPECT_EQ(launcher.opened[0].url, "https://example.com/x");
        EXPECT_EQ(launcher.opened[0].target, "_blank");
        // No event had been sent when the URL opened, so the launch comes before the click, and
        // exactly one click event with no data follows.
        EXPECT_EQ(launcher.opened[0].eventsBefore, 0u);
        EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"b", "click", std::nullopt}}));
    }
}

TEST(LabeledButton, IconWithEmptyTextIsAnErrorOnlyForTheElevatedFamily) {
    struct Case {
        const char* type;
        bool error;
    };
    // The three types expected to fail (elevated, filled, filled tonal) all report under the
    // ElevatedButton name.
    const Case cases[] = {{"elevatedbutton", true},
                          {"filledbutton", true},
                          {"filledtonalbutton", true},
                          {"outlinedbutton", false},
                          {"textbutton", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MountedTree tree(oneButton(QLatin1String(c.type), R"("icon":"add")"), "root", {300, 200});
        ErrorItem* error = errorBox(tree, "b");
        ASSERT_EQ(error != nullptr, c.error);
        if (c.error) {
            EXPECT_EQ(error->message(), "Error displaying ElevatedButton");
            EXPECT_EQ(error->description(), "\"icon\" must be specified together with \"text\".");
            // Giving a text mends it in place.
            tree.setAttrs("b", R"({"text":"Add"})");
            EXPECT_NE(buttonBody(tree, "b"), nullptr);
        } else {
            EXPECT_NE(buttonBody(tree, "b"), nullptr);
        }
    }
}

TEST(LabeledButton, DisabledButtonsSendNothing) {
    struct Case {
        const char* name;
        const char* parentAttrs;
        const char* buttonAttrs;
    };
    // The button is disabled either by its own attribute or by its parent row's. It asks for hover
    // and long press in both cases, so the silence comes from the disabled state and not from
    // events that were never requested.
    const Case cases[] = {
        {"own", R"("c":["b"])", R"("text":"x","disabled":"true")"},
        {"parent", R"("c":["b"],"disabled":"true")", R"("text":"x")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(
            buttonPage(QStringLiteral(R"({"i":"root","p":"page","t":"row",%1},
            {"i":"b","p":"root","t":"elevatedbutton","c":[],"onhover":"true","onlongpress":"true",%2})")
                           .arg(QLatin1String(c.parentAttrs), QLatin1String(c.buttonAttrs))),
            "root", {300, 200});
        ButtonBodyItem* body = buttonBody(tree, "b");
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->states().contains(WidgetState::disabled));
        // A disabled body also leaves the tab chain.
        EXPECT_FALSE(body->activeFocusOnTab());
        // Moving in, clicking, and pressing Space after forcing focus must each send neither a
        // click nor a hover.
        QTest::mouseMove(&tree.window, tree.rect("b").center().toPoint());
        clickCenter(tree, "b");
        body->forceActiveFocus();
        QTest::keyClick(&tree.window, Qt::Key_Space);
        EXPECT_TRUE(eventsNamed(tree, "click").empty());
        EXPECT_TRUE(eventsNamed(tree, "hover").empty());
    }
}

TEST(LabeledButton, SpaceAndEnterActivateTheFocusedButton) {
    MountedTree tree(oneButton("textbutton", R"("text":"Go")"), "root", {300, 200});
    ButtonBodyItem* body = buttonBody(tree, "b");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->activeFocusOnTab());
    // Focus is forced with the tab reason, and the body must then show its focus ring.
    body->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(body->hasActiveFocus());
    EXPECT_TRUE(body->showsFocusRing());
    // Space, Return and Enter each click and A does not, which gives 3 clicks. The single focus
    // event comes from the forced focus.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_A}) {
        QTest::keyClick(&tree.window, key);
    }
    EXPECT_EQ(eventsNamed(tree, "click").size(), 3u);
    EXPECT_EQ(eventsNamed(tree, "focus").size(), 1u);
}

TEST(LabeledButton, TabMovesFocusAlongTheButtons) {
    MountedTree tree(buttonPage(QStringLiteral(R"({"i":"root","p":"page","t":"row","c":["a","b"]},
        {"i":"a","p":"root","t":"elevatedbutton","c":[],"text":"A"},
        {"i":"b","p":"root","t":"outlinedbutton","c":[],"text":"B"})")),
                     "root", {400, 200});
    buttonBody(tree, "a")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&tree.window, Qt::Key_Tab);
    EXPECT_TRUE(buttonBody(tree, "b")->hasActiveFocus());
    // Tab moves focus from a to b, and a's blur is sent between the two focus events.
    const std::vector<Event> expected = {
        {"a", "focus", std::nullopt}, {"a", "blur", std::nullopt}, {"b", "focus", std::nullopt}};
    EXPECT_EQ(tree.backend.events, expected);
}

TEST(LabeledButton, FocusTokenFocusesOncePerNewValue) {
    struct Case {
        const char* name;
        const char* second;
        size_t focuses;
    };
    // The "focus" attribute acts as a token. A new value set after focus has moved away focuses b
    // again, giving 2 focus events, while setting "a" again leaves only the first.
    for (const Case& c : {Case{"new value", "b", 2}, Case{"same value", "a", 1}}) {
        SCOPED_TRACE(c.name);
        MountedTree tree(
            buttonPage(QStringLiteral(R"({"i":"root","p":"page","t":"row","c":["b","other"]},
            {"i":"b","p":"root","t":"elevatedbutton","c":[],"text":"x"},
            {"i":"other","p":"root","t":"textbutton","c":[],"text":"y"})")),
            "root", {400, 200});
        tree.setAttrs("b", R"({"focus":"a"})");
        EXPECT_TRUE(buttonBody(tree, "b")->hasActiveFocus());
        // Focus moves away, then the server sets "focus" again.
        buttonBody(tree, "other")->forceActiveFocus();
        tree.setAttrs("b", QStringLiteral(R"({"focus":"%1"})").arg(QLatin1String(c.second)));
        std::vector<Event> focuses;
        // Only b's focus events count, since "other" receives focus too.
        for (const Event& event : eventsNamed(tree, "focus")) {
            if (event.target == "b")
                focuses.push_back(event);
        }
        EXPECT_EQ(focuses.size(), c.focuses);
    }
}

TEST(LabeledButton, HoverAndLongPressAreSentWhenAskedFor) {
    MountedTree tree(
        oneButton("elevatedbutton", R"("text":"x","onhover":"true","onlongpress":"true")"), "root",
        {300, 200});
    const QPoint center = tree.rect("b").center().toPoint();
    QTest::mouseMove(&tree.window, center);
    EXPECT_TRUE(buttonBody(tree, "b")->states().contains(WidgetState::hovered));
    QTest::mousePress(&tree.window, Qt::LeftButton, Qt::NoModifier, center);
    // QTRY_VERIFY polls until the long press fires while the button is held down.
    QTRY_VERIFY(!eventsNamed(tree, "long_press").empty());
    QTest::mouseRelease(&tree.window, Qt::LeftButton, Qt::NoModifier, center);
    // The move to (290,190) leaves the button, which ends the hover with "false".
    QTest::mouseMove(&tree.window, QPoint(290, 190));
    // This exact sequence also shows that releasing after a long press sends no click.
    const std::vector<Event> expected = {
        {"b", "hover", "true"}, {"b", "long_press", std::nullopt}, {"b", "hover", "false"}};
    EXPECT_EQ(tree.backend.events, expected);
}

TEST(LabeledButton, ContentChildIsTheLabelWithoutAnIcon) {
    MountedTree tree(buttonPage(QStringLiteral(R"({"i":"root","p":"page","t":"stack","c":["b"]},
        {"i":"b","p":"root","t":"filledbutton","c":["label"],"text":"ignored"},
        {"i":"label","p":"b","t":"container","n":"content","c":[],"width":"100","height":"30"})")),
                     "root", {400, 200});
    ButtonBodyItem* body = buttonBody(tree, "b");
    ASSERT_NE(body, nullptr);
    // The label inside the default padding of 24 on each side.
    EXPECT_EQ(tree.rect("label").width(), 100);
    // The button's width is 100 for the content plus 24 on each side, giving 148. The content
    // child stands in for the button's "text".
    EXPECT_EQ(tree.rect("b").width(), 148);
    EXPECT_EQ(tree.rect("label").x() - tree.rect("b").x(), 24);
}

TEST(LabeledButton, AdaptiveButtonsBecomeIosStyleOnApplePlatforms) {
    struct Case {
        const char* platform;
        double pressedOpacity;
    };
    // The page's "platform" attribute decides the look. An adaptive text button gets a pressed
    // opacity of 0.4 on macos and ios and keeps 1.0 on linux, and in every case one click still
    // sends one click event.
    for (const Case& c : {Case{"macos", 0.4}, Case{"ios", 0.4}, Case{"linux", 1.0}}) {
        SCOPED_TRACE(c.platform);
        MountedTree tree(
            buttonPage(QStringLiteral(R"({"i":"root","p":"page","t":"row","c":["b"]},
                {"i":"b","p":"root","t":"textbutton","c":[],"text":"x","adaptive":"true"})"),
                       QStringLiteral(R"("platform":"%1")").arg(QLatin1String(c.platform))),
            "root", {300, 200});
        ButtonBodyItem* body = buttonBody(tree, "b");
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->look().pressedOpacity, c.pressedOpacity);
        clickCenter(tree, "b");
        EXPECT_EQ(eventsNamed(tree, "click").size(), 1u);
    }
}
