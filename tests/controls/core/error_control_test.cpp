/*
 * Checks the error box that stands in for a control which can't be shown, here a container with a
 * "left" attribute inside a row. The ErrorItem keeps its message and optional description in one
 * InteractiveTextItem paragraph, joined by a line separator. That is why a drag or Ctrl+A selects
 * across both and a copy gives them on two lines. pointAt turns a character offset into a window
 * point through the paragraph's text layout, and drag sends press, move and release there. The
 * last two tests build an ErrorItem without a window and call setTexts and layout directly.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "support/control_fixture.h"
#include "controls/core/error_item.h"
#include "items/text/interactive_text_item.h"

namespace {

// A positioned child of a row: the error box with a message and a description.
const char* kPositionedInRow = R"([{"i":"page","p":"","t":"page","c":["root"]},
    {"i":"root","p":"page","t":"row","c":["a"]},
    {"i":"a","p":"root","t":"container","c":[],"left":"10"}])";

// Only records a failure when "a" is not an ErrorItem, so each caller still has to ASSERT on the
// result before using it.
ErrorItem* errorBox(const MountedTree& tree) {
    auto* error = dynamic_cast<ErrorItem*>(tree.item("a"));
    EXPECT_NE(error, nullptr);
    return error;
}

// The window point over character `offset` of the box's text.
QPoint pointAt(InteractiveTextItem* text, int offset) {
    // Uses the line that holds the offset and its cursor x, so the point falls on that character
    // boundary, halfway down the line.
    const QTextLine line = text->paragraph().textLayout().lineForTextPosition(offset);
    return text->mapToScene(QPointF(line.cursorToX(offset), line.y() + line.height() / 2))
        .toPoint();
}

void drag(MountedTree& tree, InteractiveTextItem* text, int from, int to) {
    QTest::mousePress(&tree.window, Qt::LeftButton, Qt::NoModifier, pointAt(text, from));
    QTest::mouseMove(&tree.window, pointAt(text, to));
    QTest::mouseRelease(&tree.window, Qt::LeftButton, Qt::NoModifier, pointAt(text, to));
}

const QString kMessage = QStringLiteral("Error displaying container");
const QString kDescription = QStringLiteral(
    "Control can be positioned absolutely with \"left\", \"top\", \"right\" and \"bottom\" "
    "properties inside Stack control only.");

}  // namespace

TEST(ErrorControl, MessageAboveDescriptionInsidePadding) {
    MountedTree tree(kPositionedInRow, "root");
    ErrorItem* error = errorBox(tree);
    ASSERT_NE(error, nullptr);
    ASSERT_TRUE(error->description().has_value());
    InteractiveTextItem* text = error->textItem();
    EXPECT_EQ(text->paragraph().text(), kMessage + QChar::LineSeparator + kDescription);
    // 5 is the padding on every side, so the text sits at (5, 5) and the box adds 10 to each axis.
    EXPECT_EQ(text->position(), QPointF(5, 5));
    // The description starts 5 pixels below the message's line.
    const QTextLayout& layout = text->paragraph().textLayout();
    const QTextLine message = layout.lineAt(0);
    // kMessage.size() + 1 steps over the line separator to the first character of the description.
    const QTextLine description = layout.lineForTextPosition(int(kMessage.size()) + 1);
    EXPECT_NEAR(description.y(), message.y() + message.height() + 5, 0.01);
    // Run 0 is the message at 12 px and run 1 the description at 11 px.
    EXPECT_EQ(text->paragraph().runFont(0).pixelSize(), 12);
    EXPECT_EQ(text->paragraph().runFont(1).pixelSize(), 11);
    EXPECT_DOUBLE_EQ(error->height(), text->height() + 10);
    EXPECT_DOUBLE_EQ(error->width(), text->width() + 10);
    // The description wraps within the window rather than running past it.
    EXPECT_LE(error->width(), tree.window.width());
}

TEST(ErrorControl, MessageAndDescriptionAreOneSelection) {
    MountedTree tree(kPositionedInRow, "root");
    ErrorItem* error = errorBox(tree);
    ASSERT_NE(error, nullptr);
    InteractiveTextItem* text = error->textItem();
    // The message length plus one for the separator gives the description's first offset.
    const int descriptionStart = int(kMessage.size()) + 1;
    QClipboard* clipboard = QGuiApplication::clipboard();

    // A drag from the message into the description selects across both.
    drag(tree, text, 6, descriptionStart + 7);
    // "Error " is 6 characters, so offset 6 starts at "displaying", and the 7 characters after
    // descriptionStart are "Control". The line separator comes back as "\n" in the selected text.
    EXPECT_EQ(text->selectedText(), "displaying container\nControl");
    QTest::keyClick(&tree.window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "displaying container\nControl");

    // Ctrl+A takes the whole box, and the copy has the message and the description on two
    // lines.
    QTest::keyClick(&tree.window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&tree.window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), kMessage + "\n" + kDescription);

    // A drag inside the description alone selects only there.
    drag(tree, text, descriptionStart, descriptionStart + 7);
    EXPECT_EQ(text->selectedText(), "Control");
}

TEST(ErrorControl, DescriptionComesAndGoesWithTheTexts) {
    ErrorItem error;
    error.setTexts("first", QStringLiteral("why"));
    EXPECT_EQ(error.textItem()->paragraph().text(),
              QStringLiteral("first") + QChar::LineSeparator + "why");
    // Width is bounded at 500 and height is unbounded; this size is kept to compare with the
    // layout that has no description.
    const QSizeF both = error.layout(BoxConstraints{0, 500, 0, kUnbounded});
    error.setTexts("second", std::nullopt);
    EXPECT_EQ(error.textItem()->paragraph().text(), "second");
    const QSizeF alone = error.layout(BoxConstraints{0, 500, 0, kUnbounded});
    const QTextLine line = error.textItem()->paragraph().textLayout().lineAt(0);
    // With no description the box is one text line plus 10 of padding.
    EXPECT_DOUBLE_EQ(alone.height(), line.height() + 10);
    // The description adds both the 5-pixel gap and its own line height, so the difference is more
    // than 5.
    EXPECT_GT(both.height(), alone.height() + 5);
}

TEST(ErrorControl, LineBreaksInsideTheDescriptionGetNoGap) {
    ErrorItem error;
    error.setTexts("first", QStringLiteral("one\ntwo"));
    error.layout(BoxConstraints{0, 500, 0, kUnbounded});
    const QTextLayout& layout = error.textItem()->paragraph().textLayout();
    // "first", then the separator, then "one\ntwo", whose newline makes a third line.
    ASSERT_EQ(layout.lineCount(), 3);
    // The 5-pixel gap comes only between the message and the description.
    EXPECT_NEAR(layout.lineAt(1).y(), layout.lineAt(0).y() + layout.lineAt(0).height() + 5, 0.01);
    // Lines inside the description sit flush with no extra space.
    EXPECT_NEAR(layout.lineAt(2).y(), layout.lineAt(1).y() + layout.lineAt(1).height(), 0.01);
}
