/*
 * Checks the divider and the vertical divider. Each case stretches the divider in a 300 x 200
 * column or row, then compares the control's rectangle in the window with the line rectangle
 * reported by the DividerItem under it. dividerIn searches for that item because it may be the
 * control's item or one of its descendants. The color test compares screenshot pixels with the
 * divider's settings color.
 */
#include <gtest/gtest.h>

#include "support/control_fixture.h"
#include "controls/display/divider_item.h"
#include "support/family_test_support.h"

namespace {

// Pre-order search that checks the item before its children; it returns nullptr when no
// DividerItem is found.
DividerItem* dividerIn(QQuickItem* item) {
    if (auto* divider = dynamic_cast<DividerItem*>(item)) {
        return divider;
    }
    for (QQuickItem* child : item->childItems()) {
        if (DividerItem* divider = dividerIn(child)) {
            return divider;
        }
    }
    return nullptr;
}

}  // namespace

TEST(DividerLineControl, LineGeometryFollowsThicknessExtentAndIndents) {
    struct Case {
        const char* type;
        const char* attrs;
        QRectF control;  // in the window
        QRectF line;     // in the control
    };
    // A column 300 wide and 200 tall for the divider; a row for the vertical divider.
    const Case cases[] = {
        {"divider", "", {0, 0, 300, 16}, {0, 7.5, 300, 1}},
        {"divider",
         R"(,"height":"30","thickness":"4","leadingindent":"10","trailingindent":"20")",
         {0, 0, 300, 30},
         {10, 13, 270, 4}},
        {"verticaldivider",
         R"(,"width":"10","thickness":"2","leadingindent":"5")",
         {0, 0, 10, 200},
         {4, 5, 2, 195}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + c.attrs);
        const bool vertical = QLatin1String(c.type) == QLatin1String("verticaldivider");
        MountedTree tree(
            pageWith(
                QStringLiteral(
                    R"({"i":"root","p":"page","t":"%1","c":["d"],"horizontalalignment":"stretch","verticalalignment":"stretch"},
                                       {"i":"d","p":"root","t":"%2"%3})")
                    .arg(vertical ? "row" : "column", QLatin1String(c.type),
                         QLatin1String(c.attrs))),
            "root", {300, 200});
        EXPECT_EQ(tree.rect("d"), c.control);
        DividerItem* divider = dividerIn(tree.item("d"));
        ASSERT_NE(divider, nullptr);
        // Thickness 4 in height 30 starts at (30 - 4) / 2 = 13, and its length is 300 - 10 - 20 =
        // 270. The default case centres 1 in 16 at 7.5. The vertical case uses x (10 - 2) / 2 = 4
        // and runs 200 - 5 = 195 from its leading indent.
        EXPECT_EQ(divider->lineRect(), c.line);
    }
}

TEST(DividerLineControl, DrawsInTheThemesOutlineVariantUnlessColored) {
    MountedTree tree(
        pageWith(QStringLiteral(
            R"({"i":"root","p":"page","t":"column","c":["a","b"],"horizontalalignment":"stretch"},
        {"i":"a","p":"root","t":"divider","thickness":"4"},
        {"i":"b","p":"root","t":"divider","thickness":"4","color":"#ff0000"})")),
        "root", {100, 100});
    const QImage image = saveScreenshot(tree.window, "dividers");
    DividerItem* plain = dividerIn(tree.item("a"));
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain->settings().color, QColor(Qt::red));
    // In a 16-high divider, as in the default geometry case, a 4-thick line spans y 6 to 10, so y
    // 8 falls on it.
    EXPECT_EQ(image.pixelColor(50, 8), plain->settings().color);
    // The line is centred in its control, so the control's centre row lies on the red line.
    const double colored = tree.rect("b").center().y();
    EXPECT_EQ(image.pixelColor(50, int(colored)), QColor(Qt::red));
}
