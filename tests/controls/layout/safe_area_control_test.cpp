/*
 * Tests that a safe-area control offsets its content child by its minimum padding, and that a
 * hidden child makes it show an error item at the padded spot instead. Each test mounts a page
 * through MountedTree and reads item rectangles or children back.
 */
#include <gtest/gtest.h>

#include "support/control_fixture.h"
#include "controls/core/error_item.h"
#include "support/family_test_support.h"

TEST(SafeAreaControl, PadsItsContentByTheMinimumPadding) {
    struct Case {
        const char* attrs;
        QPointF contentAt;
    };
    // A desktop window has no system intrusions: only the minimum pads.
    const Case cases[] = {
        {"", {0, 0}},
        {R"(,"minimumpadding":"{\"l\":12,\"t\":8,\"r\":0,\"b\":0}")", {12, 8}},
        {R"(,"minimum":"{\"l\":5,\"t\":6,\"r\":0,\"b\":0}")", {5, 6}},
        {R"(,"minimumpadding":"{\"l\":1,\"t\":2,\"r\":0,\"b\":0}","minimum":"{\"l\":50,\"t\":50,\"r\":0,\"b\":0}")",
         {1, 2}},
    };
    // The last case sets both keys and expects (1, 2), so "minimumpadding" wins over "minimum".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        // %1 puts each case's attributes, which begin with a comma, into the root record; the
        // empty case leaves zero padding.
        MountedTree tree(pageWith(QStringLiteral(
                                      R"({"i":"root","p":"page","t":"safearea","c":["content"]%1},
                            {"i":"content","p":"root","t":"container","n":"content","width":"30","height":"30"})")
                                      .arg(QLatin1String(c.attrs))),
                         "root", {200, 200});
        EXPECT_EQ(tree.rect("content").topLeft(), c.contentAt);
    }
}

TEST(SafeAreaControl, HiddenContentShowsTheErrorInsideTheSafeArea) {
    MountedTree tree(
        pageWith(QStringLiteral(
            R"({"i":"root","p":"page","t":"safearea","c":["content"],"minimumpadding":"{\"l\":10,\"t\":10,\"r\":10,\"b\":10}"},
               {"i":"content","p":"root","t":"container","n":"content","visible":"false"})")),
        "root", {300, 200});
    QQuickItem* area = tree.item("root");
    ASSERT_EQ(area->childItems().size(), 1);
    auto* error = dynamic_cast<ErrorItem*>(area->childItems().front());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message(), "SafeArea.content must be provided and visible");
    // The error sits at the left and top padding, (10, 10).
    EXPECT_EQ(error->position(), QPointF(10, 10));

    // Content that shows up replaces the error.
    tree.setAttrs("content", R"({"visible":"true"})");
    // Exactly one child that is not an ErrorItem shows the error was replaced, not kept beside the
    // content.
    ASSERT_EQ(area->childItems().size(), 1);
    EXPECT_EQ(dynamic_cast<ErrorItem*>(area->childItems().front()), nullptr);
}
