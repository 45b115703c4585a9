#pragma once

#include <gtest/gtest.h>

#include <QRectF>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <vector>

#include "layout/layout_box.h"
#include "layout/sized_leaf.h"

// A child of a table case: preferred size, flex and edges, optional baseline.
struct LeafSpec {
    QSizeF size;
    FlexParentData flex;
    PositionedParentData position;
    std::optional<double> baseline;
};

inline LeafSpec leaf(double width, double height) {
    return {{width, height}, {}, {}, {}};
}
inline LeafSpec flexLeaf(double width, double height, int flex, FlexFit fit = FlexFit::Tight) {
    return {{width, height}, {flex, fit}, {}, {}};
}
inline LeafSpec baselineLeaf(double width, double height, double baseline) {
    return {{width, height}, {}, {}, baseline};
}
inline LeafSpec positionedLeaf(double width, double height, PositionedParentData position) {
    return {{width, height}, {}, position, {}};
}

// Leaves owned beside a parent layout that holds them as children.
template <typename Layout>
struct TestTree {
    Layout parent;
    std::vector<std::unique_ptr<SizedLeaf>> leaves;

    explicit TestTree(const std::vector<LeafSpec>& specs) {
        for (const LeafSpec& spec : specs) {
            auto node = std::make_unique<SizedLeaf>(spec.size, spec.baseline);
            node->setFlexData(spec.flex);
            node->setPositionedData(spec.position);
            parent.insertChild(node.get());
            leaves.push_back(std::move(node));
        }
    }

    std::vector<QRectF> childRects() const {
        std::vector<QRectF> rects;
        for (const LayoutBox* child : parent.children()) {
            rects.emplace_back(child->offset(), child->size());
        }
        return rects;
    }
};

// A copy of `settings` changed by `change`, for table rows that differ in one field.
template <typename Settings, typename Change>
Settings with(Settings settings, Change change) {
    change(settings);
    return settings;
}

// One row of a layout table: settings, constraints and children in; size and child rectangles
// out.
template <typename Settings>
struct LayoutCase {
    const char* name;
    Settings settings;
    BoxConstraints constraints;
    std::vector<LeafSpec> children;
    QSizeF size;
    std::vector<QRectF> rects;
};

template <typename Layout, typename Settings>
void expectLayoutCases(std::span<const LayoutCase<Settings>> cases) {
    for (const LayoutCase<Settings>& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TestTree<Layout> tree(testCase.children);
        tree.parent.setSettings(testCase.settings);
        EXPECT_EQ(tree.parent.layout(testCase.constraints), testCase.size);
        EXPECT_EQ(tree.childRects(), testCase.rects);
        EXPECT_FALSE(tree.parent.layoutError().has_value());
    }
}

inline void PrintTo(const QRectF& rect, std::ostream* out) {
    *out << '(' << rect.x() << ", " << rect.y() << ' ' << rect.width() << 'x' << rect.height()
         << ')';
}

inline void PrintTo(const QSizeF& size, std::ostream* out) {
    *out << size.width() << 'x' << size.height();
}
