#include <gtest/gtest.h>

#include "controls/navigation/bottom_app_bar_item.h"
#include "controls/navigation/bottom_app_bar_shape.h"
#include "support/family_test_support.h"
#include "support/page_test_support.h"
#include "support/picture_probes.h"
#include "support/qt_printers.h"

namespace {

// A bar 400 wide and 80 high; a 56 button centred on its top edge at x = 328.
const QRectF kBar(0, 0, 400, 80);
const QRectF kDockedButton(300, -28, 56, 56);

TEST(BottomAppBarShape, CutsTheNotchAroundAButtonThatReachesIntoTheBar) {
    struct Case {
        const char* name;
        BarNotch notch;
        std::optional<QRectF> button;
        std::vector<std::pair<QPointF, bool>> inside;  // a point, and whether the bar covers it
    };
    const std::vector<Case> cases = {
        {"circular: a circle 4 wider than the button",
         {BarNotch::Shape::circular, 4},
         kDockedButton,
         {{{328, 2}, false}, {{328, 31}, false}, {{328, 33}, true}, {{10, 40}, true},
          {{290, 2}, true}}},
        {"circular with a wider margin",
         {BarNotch::Shape::circular, 10},
         kDockedButton,
         {{{328, 37}, false}, {{328, 39}, true}}},
        {"rounded: the button's rounded square, 4 wider",
         {BarNotch::Shape::rounded, 4},
         kDockedButton,
         {{{328, 31}, false}, {{328, 33}, true}, {{297, 2}, false}, {{295, 2}, true}}},
        {"no notch", {BarNotch::Shape::none, 4}, kDockedButton, {{{328, 2}, true}}},
        {"no button", {BarNotch::Shape::circular, 4}, std::nullopt, {{{328, 2}, true}}},
        {"a button above the bar",
         {BarNotch::Shape::circular, 4},
         QRectF(300, -100, 56, 56),
         {{{328, 2}, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPainterPath path = notchedBarPath(kBar, c.button, c.notch);
        for (const auto& [point, covered] : c.inside) {
            EXPECT_EQ(path.contains(point), covered) << point.x() << "," << point.y();
        }
    }
}

TEST(BottomAppBarShape, ReadsItsShapeNames) {
    EXPECT_EQ(parseBarNotchShape(QStringLiteral("circular")), BarNotch::Shape::circular);
    EXPECT_EQ(parseBarNotchShape(QStringLiteral("Auto")), BarNotch::Shape::rounded);
    EXPECT_EQ(parseBarNotchShape(QStringLiteral("stadium")), BarNotch::Shape::none);
    EXPECT_EQ(parseBarNotchShape(std::nullopt), BarNotch::Shape::none);
}

// A view of 800 x 600 with a red bottom app bar (its content "c") and a 56 button docked on
// it: the frame tells the bar where the button is, and the bar leaves the notch unpainted.
QString bottomBarPage(const QString& barAttrs, const QString& location) {
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["v"]},
        {"i":"v","p":"page","t":"view","c":["bar","fab"],"bgcolor":"#ffffff",
         "floatingactionbuttonlocation":"%2"},
        {"i":"bar","p":"v","t":"bottomappbar","c":["c"],"bgcolor":"#ff0000"%1},
        {"i":"c","p":"bar","t":"row","c":[],"n":"content"},
        {"i":"fab","p":"v","t":"floatingactionbutton","c":[],"n":"fab","icon":"add"}])")
        .arg(barAttrs.isEmpty() ? QString() : "," + barAttrs, location);
}

TEST(BottomAppBar, LeavesTheNotchAroundTheDockedButtonUnpainted) {
    const QColor red(255, 0, 0);
    struct Case {
        const char* name;
        QString barAttrs;
        QString location;
        bool notched;  // whether the bar leaves the pixel under the button free
    };
    const std::vector<Case> cases = {
        {"circular, centre docked", R"("shape":"circular")", "centerDocked", true},
        {"auto, end docked", R"("shape":"auto","notchmargin":"6")", "endDocked", true},
        {"no shape", {}, "centerDocked", false},
        {"circular, but the button floats above the bar", R"("shape":"circular")", "endFloat",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(bottomBarPage(c.barAttrs, c.location), "page", {800, 600});
        const QRectF bar = tree.rect("bar");
        const QRectF fab = tree.rect("fab");
        EXPECT_EQ(bar, QRectF(0, 520, 800, 80));
        // The content fills the bar inside its padding: 16 at the sides, 12 above and below.
        EXPECT_EQ(tree.rect("c"), QRectF(16, 532, 768, 56));
        const QImage image = saveScreenshot(
            tree.window, QStringLiteral("bottomappbar-%1").arg(c.name).replace(' ', '-'));
        // Just under the button, in the notch's margin (in the bar's top edge under a button
        // that floats above it); and well away from it.
        const QColor underButton = image.pixelColor(
            QPointF(fab.center().x(), std::max(fab.bottom(), bar.top()) + 2).toPoint());
        EXPECT_EQ(!near(underButton, red, 60), c.notched) << underButton.name().toStdString();
        EXPECT_TRUE(near(image.pixelColor(60, 590), red, 10));
    }
}

}  // namespace
