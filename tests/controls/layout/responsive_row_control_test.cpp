/*
 * Mounts responsiverow trees in an 800-wide window and sets the page width separately through a
 * PageSizeChangeAction, so breakpoints follow the page while column widths follow the row. The
 * tests check span widths and offsets, wrapping into runs, a spacing given per breakpoint, how
 * failures appear in the row's place, and that child items survive a change of layout form.
 */
#include <gtest/gtest.h>

#include "support/control_fixture.h"
#include "controls/core/error_item.h"
#include "support/family_test_support.h"
#include "state/actions.h"

namespace {

// A child of the row, 20 tall, spanning "col".
QString cell(const QString& id, const QString& col) {
    // col is inserted without added quotes, so callers pass a JSON string such as "\"3\"", which
    // may itself hold a JSON object.
    return QStringLiteral(R"({"i":"%1","p":"root","t":"container","height":"20","col":%2})")
        .arg(id, col);
}

QString row(const QStringList& children, const QString& extra = {}) {
    QStringList ids;
    for (const QString& child : children) {
        // Splitting a cell's JSON on quote marks puts its id in section 3: for {"i":"a",… the
        // sections are {, i, :, a.
        ids << '"' + child.section('"', 3, 3) + '"';
    }
    return QStringLiteral(R"({"i":"root","p":"page","t":"responsiverow","c":[%1]%2},%3)")
        .arg(ids.join(','), extra.isEmpty() ? QString() : "," + extra, children.join(','));
}

// A tree whose page is `pageWidth` wide, mounted in a window 800 wide.
std::unique_ptr<MountedTree> mount(const QString& controls, double pageWidth = 800) {
    auto tree = std::make_unique<MountedTree>(pageWith(controls), "root", QSize(800, 300));
    tree->store.dispatch(PageSizeChangeAction{QSizeF(pageWidth, 300), std::nullopt});
    tree->host->layoutNow();
    return tree;
}

// A depth-first search that returns the item itself if it is an ErrorItem, otherwise the first
// ErrorItem found among its descendants, or nullptr if there is none.
ErrorItem* errorIn(QQuickItem* item) {
    if (auto* error = dynamic_cast<ErrorItem*>(item)) {
        return error;
    }
    for (QQuickItem* child : item->childItems()) {
        if (ErrorItem* error = errorIn(child)) {
            return error;
        }
    }
    return nullptr;
}

}  // namespace

TEST(ResponsiveRowControl, ColumnWidthsFollowTheBreakpointOfThePageWidth) {
    // One column is (800 - 11 * 10) / 12 = 57.5; md (768) is the widest breakpoint not above
    // 800, so "a" spans 6: 57.5 * 6 + 5 * 10 = 395.
    auto tree = mount(row({cell("a", R"("{\"xs\":12,\"md\":6}")"), cell("b", R"("3")")}));
    EXPECT_DOUBLE_EQ(tree->rect("a").width(), 395);
    EXPECT_DOUBLE_EQ(tree->rect("b").width(), 57.5 * 3 + 2 * 10);
    // The layout's spacing is 0.1 less than the one the widths were computed with.
    EXPECT_NEAR(tree->rect("b").x(), 395 + 9.9, 1e-9);
    saveScreenshot(tree->window, "responsiverow-800");

    // Below md the child spans all 12 columns.
    tree->store.dispatch(PageSizeChangeAction{QSizeF(700, 300), std::nullopt});
    tree->host->layoutNow();
    EXPECT_DOUBLE_EQ(tree->rect("a").width(), 800);
}

TEST(ResponsiveRowControl, WrapsOnlyWhenTheSpansExceedTheColumns) {
    struct Case {
        const char* lastCol;
        bool wraps;
    };
    for (const Case c : {Case{"5", true}, Case{"4", false}}) {
        SCOPED_TRACE(c.lastCol);
        // 4 + 4 + 5 = 13 columns wrap; 4 + 4 + 4 = 12 fit one line.
        auto tree = mount(row({cell("a", R"("4")"), cell("b", R"("4")"),
                               cell("c", QStringLiteral("\"%1\"").arg(c.lastCol))},
                              R"("runspacing":"7")"));
        EXPECT_EQ(tree->rect("a").y(), tree->rect("b").y());
        if (c.wraps) {
            // The wrapped c starts a new run at x = 0, runspacing 7 below the first run.
            EXPECT_DOUBLE_EQ(tree->rect("c").y(), tree->rect("a").bottom() + 7);
            EXPECT_DOUBLE_EQ(tree->rect("c").x(), 0);
        } else {
            EXPECT_DOUBLE_EQ(tree->rect("c").y(), tree->rect("a").y());
            EXPECT_GT(tree->rect("c").x(), tree->rect("b").right());
        }
    }
}

TEST(ResponsiveRowControl, SpacingEntryXsReplacesTheDefault) {
    auto tree =
        mount(row({cell("a", R"("6")"), cell("b", R"("6")")}, R"("spacing":"{\"xs\":0,\"\":20}")"));
    // Spacing 0 applies at 800, so each 6-column span is exactly half of 800. b starts 0.1 before
    // 400, which matches the reduced layout spacing.
    EXPECT_DOUBLE_EQ(tree->rect("a").width(), 400);
    EXPECT_NEAR(tree->rect("b").x(), 400 - 0.1, 1e-9);
}

TEST(ResponsiveRowControl, FailuresShowTheirTextInTheRowsPlace) {
    struct Case {
        const char* name;
        QString controls;
        const char* message;
        const char* description;
    };
    // Unknown keys in col or columns show the bare message. For runspacing, with the row in its
    // wrapping form (8 + 8 = 16 columns), the message is generic and the key appears in the
    // description.
    const Case cases[] = {
        {"unknown breakpoint in col", row({cell("a", R"("{\"lg\":6,\"huge\":3}")")}),
         "Unknown breakpoint: huge", nullptr},
        {"unknown breakpoint in columns", row({cell("a", R"("6")")}, R"("columns":"{\"tiny\":4}")"),
         "Unknown breakpoint: tiny", nullptr},
        {"unknown breakpoint in run spacing of the wrapping form",
         row({cell("a", R"("8")"), cell("b", R"("8")")}, R"("runspacing":"{\"big\":4}")"),
         "Error displaying ResponsiveRow", "Unknown breakpoint: big"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tree = mount(c.controls);
        ErrorItem* error = errorIn(tree->item("root"));
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->message(), QString::fromUtf8(c.message));
        if (c.description) {
            EXPECT_EQ(error->description(), QString::fromUtf8(c.description));
        }
    }
}

TEST(ResponsiveRowControl, ChildrenKeepTheirItemsAcrossFormChanges) {
    auto tree = mount(row({cell("a", R"("{\"xs\":12,\"md\":6}")"), cell("b", R"("6")")}));
    QQuickItem* a = tree->item("a");
    EXPECT_EQ(tree->rect("a").y(), tree->rect("b").y());
    // At 500 "a" spans 12: 18 columns wrap, and "b" moves to a second run.
    tree->store.dispatch(PageSizeChangeAction{QSizeF(500, 300), std::nullopt});
    tree->host->layoutNow();
    // The same item pointer shows that a kept its item when the row changed form.
    EXPECT_EQ(tree->item("a"), a);
    EXPECT_GT(tree->rect("b").y(), tree->rect("a").y());
    // Breakpoints follow the 500 page width, but column widths still come from the 800-wide row,
    // so b's 6 columns remain 57.5 × 6 + 5 × 10 = 395.
    EXPECT_DOUBLE_EQ(tree->rect("b").width(), 395);
}
