/*
 * Tests how LayoutOwner batches relayout for a tree of FlexLayout nodes and SizedLeaf leaves:
 * after a leaf changes, flush() should lay out only the nodes its size, position, flex or baseline
 * reaches. Page builds a column of rows of 50 x 20 leaves, lays it out once at 800 x 600, and
 * reads every node's pass counter so a test can count which nodes ran again. Further tests cover
 * trees without an owner, inserted, removed and destroyed nodes, destruction order and the error
 * hook.
 */
#include "layout/layout_owner.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "layout/flex_layout.h"
#include "layout/sized_leaf.h"
#include "layout/layout_test_tree.h"

namespace {

// A column of rows of leaves, as a page of rows would be: the column stretches its rows, which
// center their leaves.
class Page {
public:
    // The owner gets the root before any child is inserted, and the first full layout runs last,
    // so each test starts from a laid out tree that a same-constraints layout leaves alone.
    Page(int rowCount, int leavesPerRow, LayoutOwner* owner) {
        FlexSettings columnSettings;
        columnSettings.direction = Axis::Vertical;
        columnSettings.crossAxisAlignment = CrossAxisAlignment::Stretch;
        column.setSettings(columnSettings);
        if (owner != nullptr) {
            owner->setRoot(&column);
        }
        for (int r = 0; r < rowCount; ++r) {
            auto row = std::make_unique<FlexLayout>();
            column.insertChild(row.get());
            for (int l = 0; l < leavesPerRow; ++l) {
                auto node = std::make_unique<SizedLeaf>(QSizeF(50, 20));
                row->insertChild(node.get());
                leaves.push_back(std::move(node));
            }
            rows.push_back(std::move(row));
        }
        column.layout(kWindow);
    }

    // Assumes four leaves per row, as every Page built here has.
    SizedLeaf& leafAt(int row, int index) { return *leaves[row * 4 + index]; }

    // The counters are ordered column, then rows, then leaves; relaidCount and the before[0]
    // checks depend on that order.
    std::vector<quint64> passes() const {
        std::vector<quint64> counts{column.layoutPasses()};
        for (const auto& row : rows) {
            counts.push_back(row->layoutPasses());
        }
        for (const auto& node : leaves) {
            counts.push_back(node->layoutPasses());
        }
        return counts;
    }

    // Which nodes were laid out since `before`: 'C' column, 'R' rows, 'L' leaves.
    int relaidCount(const std::vector<quint64>& before) const {
        // before must come from passes() of the same page, so the two vectors line up node by
        // node.
        const auto now = passes();
        int count = 0;
        for (std::size_t i = 0; i < now.size(); ++i) {
            count += now[i] != before[i] ? 1 : 0;
        }
        return count;
    }

    static inline const BoxConstraints kWindow = BoxConstraints::tight({800, 600});

    FlexLayout column;
    std::vector<std::unique_ptr<FlexLayout>> rows;
    std::vector<std::unique_ptr<SizedLeaf>> leaves;
};

struct RelayoutCase {
    const char* name;
    QSizeF newLeafSize;
    int relaidNodes;  // of the 1 + 3 + 12 nodes
    bool columnRelaid;
};

const RelayoutCase kRelayoutCases[] = {
    // The leaf's row keeps its size (it fills the width, its height is the tallest leaf).
    {"wider leaf relays the leaf and its row", {70, 20}, 2, false},
    {"shorter leaf: the row keeps its height from the others", {50, 10}, 2, false},
    // The row grows, so the column places the rows again; the other rows are clean.
    {"taller leaf relays the leaf, its row and the column", {50, 40}, 3, true},
    {"same size relays nothing", {50, 20}, 0, false},
};

TEST(LayoutOwner, RelaysOnlyWhatAChangedLeafAffects) {
    for (const RelayoutCase& testCase : kRelayoutCases) {
        SCOPED_TRACE(testCase.name);
        LayoutOwner owner;
        // A fresh owner and page for each case, so pass counts from one case cannot carry into the
        // next.
        Page page(3, 4, &owner);
        const auto before = page.passes();
        page.leafAt(1, 2).setPreferredSize(testCase.newLeafSize);
        owner.flush();
        EXPECT_EQ(page.relaidCount(before), testCase.relaidNodes);
        EXPECT_EQ(page.column.layoutPasses() != before[0], testCase.columnRelaid);
        EXPECT_FALSE(owner.hasPendingLayout());
        EXPECT_EQ(page.leafAt(1, 2).size(), testCase.newLeafSize);
    }
}

TEST(LayoutOwner, GrownRowMovesTheRowsBelowIt) {
    LayoutOwner owner;
    Page page(3, 4, &owner);
    page.leafAt(0, 0).setPreferredSize({50, 40});
    owner.flush();
    // Row 0 grows to the new leaf height of 40, so row 1 moves to 40 and row 2 to 40 + 20 = 60.
    EXPECT_EQ(page.rows[0]->size(), QSizeF(800, 40));
    EXPECT_EQ(page.rows[1]->offset(), QPointF(0, 40));
    EXPECT_EQ(page.rows[2]->offset(), QPointF(0, 60));
    // The other leaves of the first row are centred on the new height.
    EXPECT_EQ(page.leafAt(0, 1).offset(), QPointF(50, 10));
}

TEST(LayoutOwner, WithoutAnOwnerTheRootRelaysOnlyTheDirtyPath) {
    Page page(3, 4, nullptr);
    const auto before = page.passes();
    page.leafAt(2, 3).setPreferredSize({60, 20});
    // Without an owner, the change marks only the path from the leaf up to the root. Laying out
    // the root then reruns those 3 nodes, and the leaf stays at x 3 * 50 = 150.
    EXPECT_TRUE(page.rows[2]->needsLayout());
    EXPECT_TRUE(page.column.needsLayout());
    EXPECT_FALSE(page.rows[0]->needsLayout());
    page.column.layout(Page::kWindow);
    EXPECT_EQ(page.relaidCount(before), 3);
    EXPECT_EQ(page.leafAt(2, 3).offset(), QPointF(150, 0));
}

TEST(LayoutOwner, SameConstraintsOnACleanTreeLayNothingOut) {
    LayoutOwner owner;
    Page page(3, 4, &owner);
    const auto before = page.passes();
    page.column.layout(Page::kWindow);
    EXPECT_EQ(page.relaidCount(before), 0);
}

TEST(LayoutOwner, FlexChangeOfAChildRelaysItsParent) {
    LayoutOwner owner;
    Page page(1, 4, &owner);
    page.leafAt(0, 0).setFlexData({1, FlexFit::Tight});
    owner.flush();
    // The first leaf becomes tight flex 1 and takes what the other three 50 wide leaves leave of
    // 800.
    EXPECT_EQ(page.leafAt(0, 0).size().width(), 800 - 3 * 50);
}

TEST(LayoutOwner, MovedBaselineRelaysAParentThatAlignsByIt) {
    LayoutOwner owner;
    FlexLayout row;
    FlexSettings settings;
    settings.crossAxisAlignment = CrossAxisAlignment::Baseline;
    row.setSettings(settings);
    owner.setRoot(&row);
    SizedLeaf first({50, 20}, 10.0);
    SizedLeaf second({50, 20}, 15.0);
    row.insertChild(&first);
    row.insertChild(&second);
    row.layout(BoxConstraints::loose({300, 100}));
    // The row aligns on the larger baseline, 15, so the first leaf, with baseline 10, sits 5
    // lower. Once both baselines are 15 it moves to 0, although its size never changed.
    EXPECT_EQ(first.offset().y(), 5);
    first.setBaseline(15.0);
    owner.flush();
    EXPECT_EQ(first.offset().y(), 0);
}

TEST(LayoutOwner, RemovedAndDestroyedNodesLeaveTheQueue) {
    LayoutOwner owner;
    Page page(2, 4, &owner);
    page.leafAt(0, 0).setPreferredSize({70, 20});
    page.leafAt(1, 0).setPreferredSize({70, 20});
    // Leaf 0 of row 1 is detached and leaf 0 of row 0 is destroyed while both are queued. The
    // flush must skip them, and destroying a leaf must also take it out of its row.
    page.rows[1]->removeChild(&page.leafAt(1, 0));
    page.leaves[0].reset();
    owner.flush();
    EXPECT_FALSE(owner.hasPendingLayout());
    EXPECT_EQ(page.rows[0]->children().size(), 3u);
    EXPECT_EQ(page.rows[1]->children().size(), 3u);
    EXPECT_EQ(page.rows[1]->children()[0]->offset(), QPointF(0, 0));
}

TEST(LayoutOwner, NodeInsertedIntoALaidOutTreeIsLaidOutByTheFlush) {
    LayoutOwner owner;
    Page page(2, 4, &owner);
    SizedLeaf added({30, 20});
    // Index 0 puts the new 30 wide leaf first, so the former first child moves to x 30.
    page.rows[0]->insertChild(&added, 0);
    EXPECT_EQ(added.owner(), &owner);
    owner.flush();
    EXPECT_TRUE(added.hasLayout());
    EXPECT_EQ(page.rows[0]->children()[1]->offset(), QPointF(30, 0));
}

}  // namespace

namespace {

TEST(LayoutOwner, EitherTheOwnerOrItsRootMayGoFirst) {
    auto owner = std::make_unique<LayoutOwner>();
    FlexLayout row;
    SizedLeaf child({50, 20});
    row.insertChild(&child);
    owner->setRoot(&row);
    row.layout(BoxConstraints::loose({300, 100}));
    child.setPreferredSize({60, 20});
    // The owner goes first while a change is still pending, and the child's owner is then cleared.
    owner.reset();
    EXPECT_EQ(child.owner(), nullptr);
    // Unowned, the change reaches the root through its path.
    child.setPreferredSize({70, 20});
    EXPECT_TRUE(row.needsLayout());

    LayoutOwner second;
    {
        // Here the root is destroyed first, at the end of this scope, and the owner's root is
        // cleared.
        FlexLayout shortLived;
        second.setRoot(&shortLived);
    }
    EXPECT_EQ(second.root(), nullptr);
}

class ReportingRow : public FlexLayout {
public:
    std::vector<LayoutErrorKind> reported;

protected:
    void layoutErrorReported(const LayoutError& error) override { reported.push_back(error.kind); }
};

TEST(LayoutBox, ErrorsReachTheImplementingItemOncePerLayout) {
    ReportingRow row;
    SizedLeaf child({50, 20});
    child.setFlexData({1, FlexFit::Tight});
    row.insertChild(&child);
    row.layout(BoxConstraints{0, kUnbounded, 0, 100});
    // The second call sees the same constraints on a clean tree and does no layout, so the hook is
    // not called again.
    row.layout(BoxConstraints{0, kUnbounded, 0, 100});  // clean: no second report
    EXPECT_EQ(row.reported, std::vector<LayoutErrorKind>{LayoutErrorKind::UnboundedFlex});
}

}  // namespace
