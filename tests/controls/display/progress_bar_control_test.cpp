/*
 * Renders linear progress bars and compares pixels with theme colours: the filled share of a
 * determinate bar, and the gap and stop indicator of the newer look. It also checks that the
 * indeterminate animation runs only without a value and while the bar is visible.
 */
#include <gtest/gtest.h>

#include "support/control_fixture.h"
#include "controls/display/linear_progress_item.h"
#include "support/family_test_support.h"
#include "style/theme/theme_scope.h"

namespace {

// Null when the control did not build a LinearProgressItem, so callers assert on it.
LinearProgressItem* barOf(MountedTree& tree, const QString& id) {
    return dynamic_cast<LinearProgressItem*>(tree.item(id));
}

}  // namespace

TEST(ProgressBarControl, ValueHalfFillsHalfTheBar) {
    MountedTree tree(
        pageWith(QStringLiteral(
            R"({"i":"root","p":"page","t":"column","c":["bar"],"horizontalalignment":"stretch"},
                            {"i":"bar","p":"root","t":"progressbar","value":"0.5","minheight":"20"})")),
        "root", {400, 100});
    // The stretch alignment gives the bar the full 400 width, and minheight sets its 20 height.
    EXPECT_EQ(tree.rect("bar"), QRectF(0, 0, 400, 20));
    const QImage image = saveScreenshot(tree.window, "progressbar-half");
    const ThemeScope theme;
    const QColor primary = theme.roleColor(ColorRole::primary);
    const QColor track = theme.roleColor(ColorRole::surfaceContainerHighest);
    // A value of 0.5 fills x 0 to 200. The samples at mid-height lie well inside the filled half
    // and the track half.
    for (int x : {10, 100, 190}) {
        EXPECT_EQ(image.pixelColor(x, 10), primary) << x;
    }
    for (int x : {210, 300, 390}) {
        EXPECT_EQ(image.pixelColor(x, 10), track) << x;
    }
}

TEST(ProgressBarControl, CurrentLookLeavesAGapAndAStopIndicator) {
    MountedTree tree(
        pageWith(QStringLiteral(
            R"({"i":"root","p":"page","t":"column","c":["bar"],"horizontalalignment":"stretch"},
                            {"i":"bar","p":"root","t":"progressbar","value":"0.5","minheight":"8","year2023":"false","trackgap":"10","stopindicatorcolor":"#ff0000"})")),
        "root", {400, 100});
    const QImage image = saveScreenshot(tree.window, "progressbar-2024");
    const ThemeScope theme;
    // The fill ends at 200 and the track gap is 10 px, so x 205 falls inside the gap and x 396 on
    // the red stop indicator at the far end.
    EXPECT_EQ(image.pixelColor(100, 4), theme.roleColor(ColorRole::primary));
    // The gap shows the window behind.
    EXPECT_EQ(image.pixelColor(205, 4), tree.window.color());
    EXPECT_EQ(image.pixelColor(300, 4), theme.roleColor(ColorRole::secondaryContainer));
    EXPECT_EQ(image.pixelColor(396, 4), QColor(Qt::red));
}

TEST(ProgressBarControl, IndeterminateAnimatesOnlyWhileShown) {
    MountedTree tree(
        pageWith(QStringLiteral(
            R"({"i":"root","p":"page","t":"column","c":["bar"],"horizontalalignment":"stretch"},
                            {"i":"bar","p":"root","t":"progressbar"})")),
        "root", {400, 100});
    LinearProgressItem* bar = barOf(tree, "bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isAnimating());
    // Setting a value makes the bar determinate, and an empty value makes it indeterminate again.
    tree.setAttrs("bar", R"({"value":"0.3"})");
    EXPECT_FALSE(bar->isAnimating());
    tree.setAttrs("bar", R"({"value":""})");
    EXPECT_TRUE(bar->isAnimating());
    tree.window.contentItem()->setVisible(false);
    EXPECT_FALSE(bar->isAnimating());
}
