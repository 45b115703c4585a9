/*
 * Tests text fields and a Cupertino variant. Each test mounts a single field "tf" in a column,
 * focuses it through focus tokens, and sends keys, clicks and input-method events to the window.
 * Checks cover the Qt editor's text and caret, the texts drawn around it, and what the recording
 * backend got. Each mount replaces the whole tree, so cases in one test start fresh. Value
 * updates, the backend's "value" updates, are kept apart from events such as change, submit,
 * focus, blur and click.
 */
#include <gtest/gtest.h>
#include <private/qquicktextedit_p.h>
#include <private/qquicktextinput_p.h>

#include <QInputMethodEvent>
#include <QTest>

#include "support/control_fixture.h"
#include "controls/input/field_icon_button.h"
#include "controls/input/input_decorator_item.h"
#include "items/text/text_layout_item.h"

namespace {

QString page(const QString& field) {
    // Puts the given field record after a column "root" that lists "tf" as its only child.
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]},
        {"i":"root","p":"page","t":"column","c":["tf"]},%1])")
        .arg(field);
}

QString field(const QString& attrs, const QString& type = QStringLiteral("textfield")) {
    // Attrs are spliced in with a leading comma only when non-empty; the type defaults to
    // "textfield".
    return QStringLiteral(R"({"i":"tf","p":"root","t":"%1","c":[]%2})")
        .arg(type, attrs.isEmpty() ? QString() : "," + attrs);
}

template <typename T>
std::vector<T*> findAll(QQuickItem* root) {
    std::vector<T*> found;
    if (auto* item = dynamic_cast<T*>(root))
        found.push_back(item);
    for (QQuickItem* child : root->childItems()) {
        for (T* item : findAll<T>(child))
            found.push_back(item);
    }
    return found;
}

// The texts the field shows beside its editor (label, hint, helper, error, counter ...).
QStringList shownTexts(QQuickItem* root) {
    QStringList texts;
    // Invisible items are skipped, so a hidden helper or placeholder does not count as shown.
    for (TextLayoutItem* item : findAll<TextLayoutItem>(root)) {
        if (!item->isVisible())
            continue;
        // Each run is a separate entry, so a text made of several runs shows up as several
        // strings.
        for (const StyledRun& run : item->paragraph().runs())
            texts.append(run.text);
    }
    return texts;
}

// Qt's editor of a field (single or multi-line), as the tests reach it.
struct Editor {
    // Reads and writes through Qt properties, so the same code serves QQuickTextInput and
    // QQuickTextEdit.
    QQuickItem* item = nullptr;
    QString text() const { return item->property("text").toString(); }
    int cursor() const { return item->property("cursorPosition").toInt(); }
    void setCursor(int at) { item->setProperty("cursorPosition", at); }
};

class TextFieldTest : public ::testing::Test {
protected:
    void mount(const QString& fieldJson) {
        tree = std::make_unique<MountedTree>(page(fieldJson), "root", QSize{400, 300});
        // The activation result is discarded; a test that needs keyboard focus then fails at its
        // own checks.
        tree->window.requestActivate();
        (void)QTest::qWaitForWindowActive(&tree->window, 2000);
    }
    Editor editor() const {
        // The first single-line editor found wins; a multi-line editor is looked for only when
        // there is none.
        for (QQuickTextInput* input : findAll<QQuickTextInput>(tree->item("tf")))
            return {input};
        for (QQuickTextEdit* edit : findAll<QQuickTextEdit>(tree->item("tf")))
            return {edit};
        // Records a failure and returns an Editor whose item is null.
        ADD_FAILURE() << "no editor";
        return {};
    }
    void focus(const QString& token) {
        // Tests show that a changed token focuses the field, while repeating the same token does
        // nothing.
        tree->setAttrs("tf", QStringLiteral(R"({"focus":"%1"})").arg(token));
    }
    void type(const char* keys) {
        // Each character is sent as its own key click, so only plain keys can be typed this way.
        for (const char* key = keys; *key != 0; ++key)
            QTest::keyClick(&tree->window, *key);
    }
    std::vector<RecordingBackend::Event> events(const QString& name) const {
        std::vector<RecordingBackend::Event> out;
        for (const auto& event : tree->backend.events) {
            if (event.name == name)
                out.push_back(event);
        }
        return out;
    }
    std::vector<RecordingBackend::Event> valueUpdates() const {
        std::vector<RecordingBackend::Event> out;
        for (const auto& update : tree->backend.updates) {
            if (update.name == "value")
                out.push_back(update);
        }
        return out;
    }

    std::unique_ptr<MountedTree> tree;
};

using Event = RecordingBackend::Event;

TEST_F(TextFieldTest, TypingWritesValueThenChangeAndTheEchoKeepsTheCaret) {
    // Each typed key gives a value update and then a change event with the whole text.
    mount(field(R"("onchange":"true")"));
    focus("1");
    ASSERT_TRUE(editor().item->hasActiveFocus());
    type("abc");
    EXPECT_EQ(
        valueUpdates(),
        (std::vector<Event>{{"tf", "value", "a"}, {"tf", "value", "ab"}, {"tf", "value", "abc"}}));
    EXPECT_EQ(events("change"),
              (std::vector<Event>{
                  {"tf", "change", "a"}, {"tf", "change", "ab"}, {"tf", "change", "abc"}}));
    Editor e = editor();
    e.setCursor(1);
    // An echo equal to the editor's text leaves the caret at 1.
    tree->setAttrs("tf", R"({"value":"abc"})");  // the server's echo
    EXPECT_EQ(e.text(), "abc");
    EXPECT_EQ(e.cursor(), 1);
    // A different text from the server replaces the buffer, caret at the end, and is no edit.
    tree->setAttrs("tf", R"({"value":"hello"})");
    EXPECT_EQ(e.text(), "hello");
    EXPECT_EQ(e.cursor(), 5);
    // Still three updates: a text set by the server is not reported back as a value.
    EXPECT_EQ(valueUpdates().size(), 3u);
}

TEST_F(TextFieldTest, EnterSubmitsByKindOfField) {
    struct Case {
        const char* attrs;
        std::optional<QString> submitData;  // none: no submit at all
        bool submits;
        QString textAfterEnter;
    };
    const Case cases[] = {
        {R"("value":"hi")", QString("hi"), true, "hi"},
        {R"("value":"hi","shiftenter":"true")", std::nullopt, true, "hi"},
        {R"("value":"hi","multiline":"true")", std::nullopt, false, "hi\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        mount(field(c.attrs));
        focus("1");
        QTest::keyClick(&tree->window, Qt::Key_Return);
        const auto submits = events("submit");
        // Asserted first, so submits[0] is only read when a submit is expected.
        ASSERT_EQ(submits.size(), c.submits ? 1u : 0u);
        if (c.submits)
            EXPECT_EQ(submits[0].data, c.submitData);
        EXPECT_EQ(editor().text(), c.textAfterEnter);
    }
}

TEST_F(TextFieldTest, ShiftEnterBreaksTheLineOfAShiftEnterField) {
    mount(field(R"("value":"ab","shiftenter":"true")"));
    focus("1");
    QTest::keyClick(&tree->window, Qt::Key_Return, Qt::ShiftModifier);
    type("c");
    EXPECT_EQ(editor().text(), "ab\nc");
    EXPECT_TRUE(events("submit").empty());
    EXPECT_EQ(valueUpdates().back(), (Event{"tf", "value", "ab\nc"}));
}

TEST_F(TextFieldTest, WordsCapitalizationCollapsesSpaces) {
    mount(field(R"("capitalization":"words")"));
    focus("1");
    type("hello  world");
    EXPECT_EQ(editor().text(), "Hello World");
    EXPECT_EQ(valueUpdates().back(), (Event{"tf", "value", "Hello World"}));
}

TEST_F(TextFieldTest, UnanchoredDigitFilterRefusesDeletingTheLastDigit) {
    // The regex is not anchored, so a text is accepted while it holds a digit anywhere. Backspace
    // on "5" would leave "" and is refused.
    mount(field(R"("value":"5","inputfilter":"{\"regex_string\":\"[0-9]\"}")"));
    focus("1");
    QTest::keyClick(&tree->window, Qt::Key_Backspace);
    EXPECT_EQ(editor().text(), "5");
    EXPECT_TRUE(valueUpdates().empty());
    type("x");  // still holds a digit: accepted
    EXPECT_EQ(editor().text(), "5x");
    QTest::keyClick(&tree->window, Qt::Key_Home);
    QTest::keyClick(&tree->window, Qt::Key_Delete);  // "x" alone has no digit
    EXPECT_EQ(editor().text(), "5x");
    EXPECT_EQ(valueUpdates(), (std::vector<Event>{{"tf", "value", "5x"}}));
}

TEST_F(TextFieldTest, FocusTokensActOnChangeOnly) {
    mount(field(R"("value":"")"));
    // Token "a" focuses, blur removes focus, and sending "a" again has no effect, even across a
    // rebuild.
    focus("a");
    EXPECT_TRUE(editor().item->hasActiveFocus());
    tree->setAttrs("tf", R"({"blur":"1"})");
    EXPECT_FALSE(editor().item->hasActiveFocus());
    focus("a");                                   // the same token: nothing
    tree->setAttrs("tf", R"({"hinttext":"x"})");  // and a rebuild for another reason
    EXPECT_FALSE(editor().item->hasActiveFocus());
    EXPECT_EQ(events("focus").size(), 1u);
    focus("b");
    EXPECT_TRUE(editor().item->hasActiveFocus());
    EXPECT_EQ(events("focus").size(), 2u);
    EXPECT_EQ(events("blur").size(), 1u);
}

TEST_F(TextFieldTest, PasswordRevealButtonTogglesTheEcho) {
    mount(field(R"("value":"secret","password":"true","canrevealpassword":"true")"));
    auto* input = dynamic_cast<QQuickTextInput*>(editor().item);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->echoMode(), QQuickTextInput::Password);
    const auto buttons = findAll<FieldIconButton>(tree->item("tf"));
    ASSERT_EQ(buttons.size(), 1u);
    const QPointF center = buttons[0]->mapToScene(buttons[0]->boundingRect().center());
    QTest::mouseClick(&tree->window, Qt::LeftButton, {}, center.toPoint());
    // The editor is looked up again after the click, so the check holds whether or not the click
    // rebuilds it.
    input = dynamic_cast<QQuickTextInput*>(editor().item);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->echoMode(), QQuickTextInput::Normal);
    EXPECT_EQ(input->text(), "secret");
    QTest::mouseClick(&tree->window, Qt::LeftButton, {}, center.toPoint());
    EXPECT_EQ(dynamic_cast<QQuickTextInput*>(editor().item)->echoMode(), QQuickTextInput::Password);
}

TEST_F(TextFieldTest, TheRevealEyeIsCentredAndKeepsTheFieldsHeight) {
    mount(field(R"("label":"Name")"));
    // The height of a plain labelled field is the reference the password field must match.
    const double plainHeight = tree->rect("tf").height();
    mount(field(R"("label":"Password","password":"true","canrevealpassword":"true")"));
    EXPECT_DOUBLE_EQ(tree->rect("tf").height(), plainHeight);
    const auto buttons = findAll<FieldIconButton>(tree->item("tf"));
    ASSERT_EQ(buttons.size(), 1u);
    const IconItem& eye = buttons[0]->icon();
    const QPointF glyph = eye.mapToScene(eye.boundingRect().center());
    // The eye glyph's centre must be within half a pixel of the field's vertical centre and of its
    // button's horizontal centre.
    EXPECT_NEAR(glyph.y(), tree->rect("tf").center().y(), 0.5);
    const QPointF button = buttons[0]->mapToScene(buttons[0]->boundingRect().center());
    EXPECT_NEAR(glyph.x(), button.x(), 0.5);
}

TEST_F(TextFieldTest, MaxLengthLimitsTypingAndCounts) {
    mount(field(R"("value":"abc","maxlength":"5")"));
    EXPECT_TRUE(shownTexts(tree->item("tf")).contains("3/5"));
    focus("1");
    QTest::keyClick(&tree->window, Qt::Key_End);
    // From "abc" with a limit of 5, only "d" and "e" fit; "f" and "g" are dropped.
    type("defg");
    EXPECT_EQ(editor().text(), "abcde");
    EXPECT_TRUE(shownTexts(tree->item("tf")).contains("5/5"));
    // A counter text of its own, with placeholders.
    tree->setAttrs("tf", R"({"value":"abcde","countertext":"{symbols_left} left"})");
    EXPECT_TRUE(shownTexts(tree->item("tf")).contains("0 left"));
}

TEST_F(TextFieldTest, ErrorTextOrChildTakesTheHelpersPlace) {
    mount(field(R"("helpertext":"Help","label":"Name")"));
    const QStringList before = shownTexts(tree->item("tf"));
    EXPECT_TRUE(before.contains("Help"));
    EXPECT_TRUE(before.contains("Name"));
    tree->setAttrs("tf", R"({"errortext":"Bad"})");
    QStringList after = shownTexts(tree->item("tf"));
    EXPECT_TRUE(after.contains("Bad"));
    EXPECT_FALSE(after.contains("Help"));
    // Below the box.
    auto* box = dynamic_cast<InputDecoratorItem*>(tree->item("tf"));
    ASSERT_NE(box, nullptr);
    // Finds the run reading "Bad" and checks that it starts at or below the box's bottom edge.
    for (TextLayoutItem* text : findAll<TextLayoutItem>(box)) {
        if (!text->paragraph().runs().empty() && text->paragraph().runs()[0].text == "Bad") {
            EXPECT_GE(text->y(), box->boxRect().bottom());
        }
    }

    // A child text named "error" stands in for errortext.
    mount(QStringLiteral(R"({"i":"tf","p":"root","t":"textfield","c":["err"],"label":"Name"},
        {"i":"err","p":"tf","t":"text","n":"error","value":"From child"})"));
    EXPECT_TRUE(shownTexts(tree->item("tf")).contains("From child"));
}

TEST_F(TextFieldTest, LabelFloatsOnFocusAndFieldIs300WideInARow) {
    tree = std::make_unique<MountedTree>(
        QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]},
            {"i":"root","p":"page","t":"row","c":["tf"]},
            {"i":"tf","p":"root","t":"textfield","c":[],"label":"Name"}])"),
        "root", QSize{800, 200});
    // In a row, the field's width equals the decorator's kUnboundedWidth constant.
    EXPECT_DOUBLE_EQ(tree->rect("tf").width(), InputDecoratorItem::kUnboundedWidth);
    auto* box = dynamic_cast<InputDecoratorItem*>(tree->item("tf"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->labelProgress(), 0.0);
    focus("1");
    // The label animates from 0 to 1 on focus, so the test polls for up to 3 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->labelProgress() == 1.0; }, 3000));
}

TEST_F(TextFieldTest, ClickAndTapOutside) {
    mount(field(R"("ontapoutside":"true")"));
    const QRectF rect = tree->rect("tf");
    QTest::mouseClick(&tree->window, Qt::LeftButton, {}, rect.center().toPoint());
    EXPECT_TRUE(editor().item->hasActiveFocus());
    EXPECT_EQ(events("click").size(), 1u);
    EXPECT_EQ(events("focus").size(), 1u);
    // (390,290) is inside the 400 × 300 window but outside the field.
    QTest::mouseClick(&tree->window, Qt::LeftButton, {}, QPoint(390, 290));
    EXPECT_EQ(events("tapOutside").size(), 1u);
}

TEST_F(TextFieldTest, ServerValueWaitsForTheInputMethodComposition) {
    mount(field(R"("value":"")"));
    focus("1");
    QQuickItem* item = editor().item;
    // A preedit with no commit starts an input-method composition.
    QInputMethodEvent preedit(QStringLiteral("ka"), {});
    QCoreApplication::sendEvent(item, &preedit);
    ASSERT_TRUE(item->property("inputMethodComposing").toBool());
    tree->setAttrs("tf", R"({"value":"server"})");
    EXPECT_EQ(editor().text(), "");
    EXPECT_TRUE(item->property("inputMethodComposing").toBool());
    // The composition ends without a commit: the held value arrives.
    QInputMethodEvent end;
    QCoreApplication::sendEvent(item, &end);
    EXPECT_EQ(editor().text(), "server");
    EXPECT_TRUE(valueUpdates().empty());
}

TEST_F(TextFieldTest, ReadOnlyAndDisabledRefuseTyping) {
    for (const char* attrs :
         {R"("value":"x","readonly":"true")", R"("value":"x","disabled":"true")"}) {
        SCOPED_TRACE(attrs);
        mount(field(attrs));
        focus("1");
        type("abc");
        EXPECT_EQ(editor().text(), "x");
        EXPECT_TRUE(valueUpdates().empty());
    }
}

TEST_F(TextFieldTest, CupertinoPlaceholderAndClearButton) {
    mount(field(
        R"("placeholdertext":"Search","clearbuttonvisibilitymode":"editing","onchange":"true","border":"underline")",
        "cupertinotextfield"));
    EXPECT_TRUE(shownTexts(tree->item("tf")).contains("Search"));
    // With mode "editing", no clear button shows before the field is focused and holds text.
    EXPECT_TRUE(findAll<FieldIconButton>(tree->item("tf")).empty());
    focus("1");
    type("ab");
    EXPECT_FALSE(shownTexts(tree->item("tf")).contains("Search"));
    const auto buttons = findAll<FieldIconButton>(tree->item("tf"));
    ASSERT_EQ(buttons.size(), 1u);
    // Layout runs before the button's centre is read, so the click lands on its current position.
    tree->host->layoutNow();
    const QPointF center = buttons[0]->mapToScene(buttons[0]->boundingRect().center());
    QTest::mouseClick(&tree->window, Qt::LeftButton, {}, center.toPoint());
    EXPECT_EQ(editor().text(), "");
    // Clearing reports a change with an empty text.
    EXPECT_EQ(events("change").back(), (Event{"tf", "change", ""}));
}

}  // namespace
