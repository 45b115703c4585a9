#include "painting/box_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "support/decoration_fixtures.h"

namespace {

QRectF boundsOf(const QSGGeometry& geometry) {
    const QSGGeometry::ColoredPoint2D* v = geometry.vertexDataAsColoredPoint2D();
    float left = v[0].x, right = v[0].x, top = v[0].y, bottom = v[0].y;
    for (int i = 1; i < geometry.vertexCount(); ++i) {
        left = std::min(left, v[i].x);
        right = std::max(right, v[i].x);
        top = std::min(top, v[i].y);
        bottom = std::max(bottom, v[i].y);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The renderer's own test: overlapping only when the insides meet, touching edges do not.
bool overlap(const QRectF& a, const QRectF& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() &&
           b.top() < a.bottom();
}

struct Owned {
    BoxPieces pieces;
    ~Owned() {
        delete pieces.core;
        for (QSGGeometry* g : pieces.edges) {
            delete g;
        }
    }
};

const std::vector<BoxShadow> kLevelOne{{QColor(0, 0, 0, 77), {0, 1}, 2, 0},
                                       {QColor(0, 0, 0, 38), {0, 1}, 3, 1}};

struct PiecesCase {
    const char* name;
    SolidBoxMesh mesh;
    std::vector<BoxShadow> shadows;
    QRectF content;  // where a label goes: no translucent piece may reach it
};

void PrintTo(const PiecesCase& c, std::ostream* out) {
    *out << c.name;
}

class BoxPiecesTest : public ::testing::TestWithParam<PiecesCase> {};

// What lets many boxes and their labels merge into a few batches: translucent pieces that
// neither reach the content nor overlap each other, and an opaque core.
TEST_P(BoxPiecesTest, LeaveTheContentFreeAndDoNotOverlap) {
    const PiecesCase& c = GetParam();
    Owned owned{buildBoxPieces(c.mesh, c.shadows)};
    const BoxPieces& pieces = owned.pieces;
    ASSERT_FALSE(pieces.edges.empty());
    std::vector<QRectF> bounds;
    for (const QSGGeometry* edge : pieces.edges) {
        bounds.push_back(boundsOf(*edge));
        EXPECT_FALSE(overlap(bounds.back(), c.content)) << "piece " << bounds.size() - 1;
    }
    for (size_t i = 0; i < bounds.size(); ++i) {
        for (size_t j = i + 1; j < bounds.size(); ++j) {
            EXPECT_FALSE(overlap(bounds[i], bounds[j])) << "pieces " << i << " and " << j;
        }
    }
    if (isOpaqueColor(c.mesh.fill)) {
        ASSERT_NE(pieces.core, nullptr);
        const QSGGeometry::ColoredPoint2D* v = pieces.core->vertexDataAsColoredPoint2D();
        for (int i = 0; i < pieces.core->vertexCount(); ++i) {
            EXPECT_EQ(v[i].a, 255);
        }
        EXPECT_TRUE(boundsOf(*pieces.core).contains(c.content));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxPiecesTest,
    ::testing::Values(
        // An elevated button: a stadium 100 x 40 with two shadows moved down.
        PiecesCase{"elevated",
                   {{QRectF(0, 0, 100, 40), {20, 20, 20, 20}}, QColor(247, 242, 250)},
                   kLevelOne,
                   QRectF(24, 2, 52, 36)},
        // An outlined field: a ring only.
        PiecesCase{"outlined",
                   {{QRectF(0, 0, 240, 56), {4, 4, 4, 4}},
                    Qt::transparent,
                    BorderSide{QColor(121, 116, 126), 1, -1}},
                   {},
                   QRectF(16, 2, 208, 52)},
        // A bordered card with a deep shadow.
        PiecesCase{
            "card",
            {{QRectF(0, 0, 300, 160), {12, 12, 12, 12}}, Qt::white, BorderSide{Qt::gray, 2, -1}},
            {{QColor(0, 0, 0, 60), {0, 8}, 12, 6}},
            QRectF(16, 4, 268, 152)},
        // A sharp box: the shadow's corners are round all the same.
        PiecesCase{"sharp",
                   {{QRectF(0, 0, 120, 48), {}}, QColor(30, 60, 90)},
                   {{QColor(0, 0, 0, 90), {0, 2}, 6, 0}},
                   QRectF(4, 4, 112, 40)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoxPieces, ASeeThroughFillIsOnePieceUnderItsShadowAndHasNoCore) {
    Owned owned{buildBoxPieces({{QRectF(0, 0, 80, 40), {8, 8, 8, 8}}, QColor(0, 0, 255, 100)},
                               {{Qt::black, {4, 4}, 8, 0}})};
    EXPECT_EQ(owned.pieces.core, nullptr);
    ASSERT_EQ(owned.pieces.edges.size(), 1u);
    // The shadow shows through the fill, so none of it is left out: its middle is there.
    const QRectF bounds = boundsOf(*owned.pieces.edges.front());
    EXPECT_TRUE(bounds.contains(QRectF(-2, -2, 88, 48)));
}

// The triangles of `pieces` in drawing order: true for a shadow's (black), false for the box's.
std::vector<std::vector<bool>> shadowTriangles(const BoxPieces& pieces) {
    std::vector<std::vector<bool>> out;
    for (const QSGGeometry* edge : pieces.edges) {
        const QSGGeometry::ColoredPoint2D* v = edge->vertexDataAsColoredPoint2D();
        const quint16* index = edge->indexDataAsUShort();
        std::vector<bool> triangles;
        for (int i = 0; i + 2 < edge->indexCount(); i += 3) {
            bool black = true;
            for (int k = i; k < i + 3; ++k) {
                const auto& p = v[index[k]];
                black = black && p.r == 0 && p.g == 0 && p.b == 0;
            }
            triangles.push_back(black);
        }
        out.push_back(triangles);
    }
    return out;
}

// A shadow lies under its box: in each piece its triangles come first. A shadow moved sideways
// reaches across the cuts, under the edge of another piece: then all its pieces come first.
TEST(BoxPieces, ShadowsAreDrawnBeforeTheEdgeTheyLieUnder) {
    const SolidBoxMesh box{{QRectF(0, 0, 100, 40), {10, 10, 10, 10}}, Qt::white};
    Owned below{buildBoxPieces(box, {{QColor(0, 0, 0, 80), {0, 3}, 4, 0}})};
    for (const std::vector<bool>& piece : shadowTriangles(below.pieces)) {
        EXPECT_TRUE(std::is_sorted(piece.begin(), piece.end(), std::greater<>()));
    }

    Owned sideways{buildBoxPieces(box, {{QColor(0, 0, 0, 80), {6, 0}, 4, 0}})};
    std::vector<bool> all;
    for (const std::vector<bool>& piece : shadowTriangles(sideways.pieces)) {
        all.insert(all.end(), piece.begin(), piece.end());
    }
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), std::greater<>()));
    EXPECT_TRUE(std::find(all.begin(), all.end(), true) != all.end());
    EXPECT_TRUE(std::find(all.begin(), all.end(), false) != all.end());
}

// A box that changes (an animated color, a growing radius) keeps its nodes and rewrites their
// geometry: adding and removing nodes would make the renderer rebuild its lists for the whole
// window. A change of structure (see-through: no core) adds or drops what it must.
TEST(BoxPieces, NodesAreKeptWhenTheBoxChanges) {
    QSGNode parent;
    SolidBoxMesh box{{QRectF(0, 0, 120, 40), {12, 12, 12, 12}}, QColor(30, 60, 90)};
    setBoxPieceNodes(parent, box, kLevelOne);
    std::vector<QSGNode*> before;
    for (QSGNode* child = parent.firstChild(); child != nullptr; child = child->nextSibling()) {
        before.push_back(child);
    }
    ASSERT_GE(before.size(), 5u);
    EXPECT_TRUE(isOpaqueNode(*static_cast<QSGGeometryNode*>(parent.lastChild())));

    box.fill = QColor(200, 100, 50);
    box.outline.radii = {16, 16, 16, 16};
    setBoxPieceNodes(parent, box, kLevelOne);
    std::vector<QSGNode*> after;
    for (QSGNode* child = parent.firstChild(); child != nullptr; child = child->nextSibling()) {
        after.push_back(child);
    }
    EXPECT_EQ(after, before);

    box.fill = QColor(200, 100, 50, 120);
    setBoxPieceNodes(parent, box, kLevelOne);
    ASSERT_EQ(parent.childCount(), 1);
    EXPECT_FALSE(isOpaqueNode(*static_cast<QSGGeometryNode*>(parent.firstChild())));
}

}  // namespace
