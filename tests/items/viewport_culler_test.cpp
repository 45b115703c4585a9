#include "items/viewport_culler.h"

#include <gtest/gtest.h>
#include <private/qquickitem_p.h>

#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "items/decoration_item.h"
#include "support/decoration_fixtures.h"

namespace {

// A window of 400 x 300 with a root item holding a column of 40 boxes, each 100 x 50 and of
// its own colour, the first at the top.
class ViewportCullerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QQuickWindow>();
        window->setColor(Qt::white);
        window->resize(400, 300);
        root = new QQuickItem(window->contentItem());
        root->setSize({400, 300});
        column = new QQuickItem(root);
        column->setSize({100, 2000});
        for (int i = 0; i < 40; ++i) {
            auto* box = new DecorationItem(column);
            box->setPosition({0, 50.0 * i});
            box->setSize({100, 50});
            box->setDecoration(solid(colorOf(i)));
            boxes.push_back(box);
        }
        culler = std::make_unique<ViewportCuller>(*root);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    static QColor colorOf(int i) { return QColor::fromHsv((i * 37) % 360, 200, 220); }
    static bool culled(QQuickItem* item) { return QQuickItemPrivate::get(item)->culled; }

    QImage frame() { return window->grabWindow(); }

    std::unique_ptr<QQuickWindow> window;
    QQuickItem* root = nullptr;
    QQuickItem* column = nullptr;
    std::vector<DecorationItem*> boxes;
    std::unique_ptr<ViewportCuller> culler;
};

TEST_F(ViewportCullerTest, CullsWhatLiesBeyondTheWindowAndDrawsWhatMovesIntoIt) {
    frame();
    // Boxes 0..5 show; 6 and 7 start within the margin of 64 below the window's 300.
    EXPECT_FALSE(culled(boxes[0]));
    EXPECT_FALSE(culled(boxes[7]));
    EXPECT_TRUE(culled(boxes[8]));
    EXPECT_TRUE(culled(boxes[39]));

    // Scrolled by moving the column, as a view moves its content: box 30 comes to the top.
    column->setY(-1500);
    const QImage shot = frame();
    EXPECT_TRUE(near(colorOf(30), shot.pixelColor(50, 25)));
    EXPECT_TRUE(near(colorOf(35), shot.pixelColor(50, 275)));
    EXPECT_TRUE(culled(boxes[0]));
    EXPECT_FALSE(culled(boxes[30]));
}

TEST_F(ViewportCullerTest, AClippingAncestorHidesWhatItClipsAway) {
    column->setClip(true);
    column->setHeight(100);  // shows boxes 0 and 1 only
    frame();
    EXPECT_FALSE(culled(boxes[1]));
    EXPECT_TRUE(culled(boxes[4]));  // inside the window, outside the clip and its margin
    column->setHeight(300);
    const QImage shot = frame();
    EXPECT_FALSE(culled(boxes[4]));
    EXPECT_TRUE(near(colorOf(4), shot.pixelColor(50, 225)));
}

TEST_F(ViewportCullerTest, AScaledAncestorIsMappedAsDrawn) {
    frame();
    ASSERT_TRUE(culled(boxes[20]));
    // A tenth of the size: all 40 boxes fit in 200 units.
    column->setTransformOrigin(QQuickItem::TopLeft);
    column->setScale(0.1);
    const QImage shot = frame();
    EXPECT_FALSE(culled(boxes[20]));
    EXPECT_FALSE(culled(boxes[39]));
    EXPECT_TRUE(near(colorOf(39), shot.pixelColor(5, 197)));
}

TEST_F(ViewportCullerTest, AnItemThatGrowsIntoTheWindowIsDrawn) {
    auto* banner = new DecorationItem(root);
    banner->setPosition({200, -300});
    banner->setSize({100, 50});
    banner->setDecoration(solid(Qt::darkGreen));
    frame();
    ASSERT_TRUE(culled(banner));
    banner->setHeight(400);  // its top stays above the window
    const QImage shot = frame();
    EXPECT_FALSE(culled(banner));
    EXPECT_TRUE(near(QColor(Qt::darkGreen), shot.pixelColor(250, 50)));
}

}  // namespace
