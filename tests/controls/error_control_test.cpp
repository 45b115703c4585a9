/*
 * Checks the error box a container shows when positioned inside a row: the layout of its message
 * and description within padding, and that their text selects one region at a time and copies. It
 * also checks that the description appears or disappears with the texts given.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "control_fixture.h"
#include "controls/error_item.h"
#include "widgets/text/interactive_text_item.h"

namespace {

// A positioned child of a row: the error box with a message and a description.
const char* kPositionedInRow = R"([{"i":"page","p":"","t":"page","c":["root"]},
    {"i":"root","p":"page","t":"row","c":["a"]},
    {"i":"a","p":"root","t":"container","c":[],"left":"10"}])";

// Null, with a recorded failure, when the control at "a" is not an error box.
ErrorItem* errorBox(const MountedTree& tree) {
    auto* error = dynamic_cast<ErrorItem*>(tree.item("a"));
    EXPECT_NE(error, nullptr);
    return error;
}

// The window point over character `offset` of `text`.
QPoint pointAt(InteractiveTextItem* text, int offset) {
    const QTextLine line = text->paragraph().textLayout().lineForTextPosition(offset);
    // Line coordinates are mapped from the text item to the scene, where QTest delivers the mouse.
    return text->mapToScene(QPointF(line.cursorToX(offset), line.y() + line.height() / 2))
        .toPoint();
}

// A press, one move and a release make a drag selection from one offset to another.
void drag(MountedTree& tree, InteractiveTextItem* text, int from, int to) {
    QTest::mousePress(&tree.window, Qt::LeftButton, Qt::NoModifier, pointAt(text, from));
    QTest::mouseMove(&tree.window, pointAt(text, to));
    QTest::mouseRelease(&tree.window, Qt::LeftButton, Qt::NoModifier, pointAt(text, to));
}

}  // namespace

TEST(ErrorControl, MessageAboveDescriptionInsidePadding) {
    MountedTree tree(kPositionedInRow, "root");
    ErrorItem* error = errorBox(tree);
    ASSERT_NE(error, nullptr);
    ASSERT_TRUE(error->description().has_value());
    InteractiveTextItem* message = error->messageItem();
    InteractiveTextItem* description = error->descriptionItem();
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(message->paragraph().text(), "Error displaying container");
    // The padding is 5 on each side and between the two texts: the message sits at (5, 5), the
    // description 5 below it, with 5 spare at the bottom. The width is the wider text plus 10.
    EXPECT_EQ(message->position(), QPointF(5, 5));
    EXPECT_DOUBLE_EQ(description->y(), message->y() + message->height() + 5);
    EXPECT_DOUBLE_EQ(error->height(), description->y() + description->height() + 5);
    EXPECT_DOUBLE_EQ(error->width(), std::max(message->width(), description->width()) + 10);
    // The description wraps within the window rather than running past it.
    EXPECT_LE(error->width(), tree.window.width());
}

TEST(ErrorControl, TextIsSelectableAsOneRegionAndCopies) {
    MountedTree tree(kPositionedInRow, "root");
    ErrorItem* error = errorBox(tree);
    ASSERT_NE(error, nullptr);
    InteractiveTextItem* message = error->messageItem();
    InteractiveTextItem* description = error->descriptionItem();
    ASSERT_NE(description, nullptr);

    drag(tree, message, 0, 5);
    EXPECT_EQ(message->selectedText(), "Error");
    QTest::keyClick(&tree.window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Error");

    // Selecting in the description drops the message's selection: one selection at a time.
    drag(tree, description, 0, 7);
    EXPECT_EQ(description->selectedText(), "Control");
    EXPECT_EQ(message->selectedText(), "");
    QTest::keyClick(&tree.window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Control");
}

TEST(ErrorControl, DescriptionComesAndGoesWithTheTexts) {
    ErrorItem error;
    // Passing a description creates its text item, and std::nullopt removes it.
    error.setTexts("first", QStringLiteral("why"));
    ASSERT_NE(error.descriptionItem(), nullptr);
    error.setTexts("second", std::nullopt);
    EXPECT_EQ(error.descriptionItem(), nullptr);
    EXPECT_EQ(error.messageItem()->paragraph().text(), "second");
    // With no description, the height is the message plus 5 padding at the top and 5 at the
    // bottom.
    const QSizeF size = error.layout(BoxConstraints{0, 500, 0, kUnbounded});
    EXPECT_DOUBLE_EQ(size.height(), error.messageItem()->height() + 10);
}
