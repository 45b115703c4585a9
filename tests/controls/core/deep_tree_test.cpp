#include <gtest/gtest.h>

#include "controls/buttons/button_test_support.h"
#include "state/control_tree.h"

namespace {

// A chain of `depth` nested columns under the stack "root": d0 holds d1, which holds d2, ...
QString chainOfColumns(int depth) {
    QString controls = QStringLiteral(R"({"i":"root","p":"page","t":"stack","c":["d0","side"]},
        {"i":"side","p":"root","t":"text","value":"still here"})");
    for (int level = 0; level < depth; ++level) {
        controls += QStringLiteral(R"(,{"i":"d%1","p":"%2","t":"column","c":[%3]})")
                        .arg(level)
                        .arg(level == 0 ? QStringLiteral("root") : QStringLiteral("d%1").arg(level - 1))
                        .arg(level + 1 < depth ? QStringLiteral("\"d%1\"").arg(level + 1) : "");
    }
    return buttonPage(controls);
}

}  // namespace

TEST(DeepTree, BuildingStopsAtTheDeepestNestingWithTheErrorBoxThere) {
    MountedTree tree(chainOfColumns(20000), "root", {400, 300});
    // "root" is level 0, so d(n) lies n + 1 levels deep.
    const QString lastBuilt = QStringLiteral("d%1").arg(kMaxControlDepth - 1);
    const QString stopped = QStringLiteral("d%1").arg(kMaxControlDepth);
    ASSERT_NE(tree.item(lastBuilt), nullptr);
    EXPECT_EQ(errorBox(tree, lastBuilt), nullptr);
    ASSERT_NE(errorBox(tree, stopped), nullptr);
    EXPECT_EQ(errorBox(tree, stopped)->message(), "Controls are nested too deeply");
    EXPECT_EQ(tree.item(QStringLiteral("d%1").arg(kMaxControlDepth + 1)), nullptr);
    // The rest of the page lives on and takes changes.
    tree.setAttrs("side", R"({"value":"changed"})");
    EXPECT_NE(tree.item("side"), nullptr);
    EXPECT_GT(tree.rect("side").width(), 0);
}
