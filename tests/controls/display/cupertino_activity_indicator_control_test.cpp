/*
 * Mounts a cupertino activity indicator with radius 20 in a row and checks that it is 40 x 40 and
 * when it animates. The "animating" attribute switches the animation off and on. Hiding the parent
 * also stops it until the parent is shown again.
 */
#include <gtest/gtest.h>

#include "support/control_fixture.h"
#include "controls/display/activity_indicator_item.h"
#include "support/family_test_support.h"

TEST(CupertinoActivityIndicatorControl, IsTwiceTheRadiusAndAnimatesWhenAsked) {
    MountedTree tree(pageWith(QStringLiteral(R"({"i":"root","p":"page","t":"row","c":["a"]},
        {"i":"a","p":"root","t":"cupertinoactivityindicator","radius":"20"})")),
                     "root", {100, 100});
    auto* indicator = dynamic_cast<ActivityIndicatorItem*>(tree.item("a"));
    ASSERT_NE(indicator, nullptr);
    // The size through LayoutBox is the laid-out size: twice the radius of 20.
    EXPECT_EQ(indicator->LayoutBox::size(), QSizeF(40, 40));
    EXPECT_TRUE(indicator->isAnimating());
    saveScreenshot(tree.window, "cupertino-activity-indicator");
    tree.setAttrs("a", R"({"animating":"false"})");
    EXPECT_FALSE(indicator->isAnimating());
    tree.setAttrs("a", R"({"animating":"true"})");
    EXPECT_TRUE(indicator->isAnimating());
    // Hidden with its parent, it stops; shown again, it goes on.
    tree.item("root")->setVisible(false);
    EXPECT_FALSE(indicator->isAnimating());
    tree.item("root")->setVisible(true);
    EXPECT_TRUE(indicator->isAnimating());
}
