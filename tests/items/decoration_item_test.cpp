#include "items/decoration_item.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "support/decoration_fixtures.h"

namespace {

class DecorationItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QQuickWindow>();
        window->setColor(Qt::white);
        window->resize(400, 300);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    DecorationItem* place(QRectF rect, std::optional<BoxDecoration> decoration) {
        auto* item = new DecorationItem(window->contentItem());
        item->setPosition(rect.topLeft());
        item->setSize(rect.size());
        item->setDecoration(std::move(decoration));
        return item;
    }

    QImage grab() {
        QImage image = window->grabWindow();
        const double ratio = window->effectiveDevicePixelRatio();
        return ratio == 1.0 ? image : image.scaled(window->size());
    }

    void keepScreenshot(const QImage& image, const char* name) {
        const QString folder = QStringLiteral(VANU_BUILD_DIR "/test-screenshots");
        QDir().mkpath(folder);
        image.save(folder + "/" + name + ".png");
    }

    std::unique_ptr<QQuickWindow> window;
};

TEST_F(DecorationItemTest, SolidBoxesDrawWithoutTextures) {
    DecorationItem* plain = place({10, 10, 80, 60}, solid(Qt::red));
    DecorationItem* rounded = place({110, 10, 80, 60}, solid(Qt::blue, 20));
    BoxDecoration circle = solid(Qt::green, 5);
    circle.shape = BoxShape::circle;
    DecorationItem* round = place({210, 10, 80, 60}, circle);
    BoxDecoration bordered = solid(Qt::yellow, 8);
    bordered.border = uniformBorder(Qt::red, 4);
    DecorationItem* framed = place({10, 110, 80, 60}, bordered);

    const QImage shot = grab();
    keepScreenshot(shot, "decoration_solid_boxes");
    for (DecorationItem* item : {plain, rounded, round, framed}) {
        EXPECT_FALSE(item->drawsWithTexture());
        EXPECT_EQ(item->texturePaintCount(), 0);
    }
    EXPECT_TRUE(near(Qt::red, shot.pixelColor(50, 40)));
    EXPECT_TRUE(near(Qt::white, shot.pixelColor(5, 40)));
    EXPECT_TRUE(near(Qt::blue, shot.pixelColor(150, 40)));
    EXPECT_TRUE(near(Qt::white, shot.pixelColor(111, 11)));   // outside the rounded corner
    EXPECT_TRUE(near(Qt::blue, shot.pixelColor(111, 40)));    // the straight edge is filled
    EXPECT_TRUE(near(Qt::green, shot.pixelColor(250, 40)));   // circle of diameter 60 centred
    EXPECT_TRUE(near(Qt::white, shot.pixelColor(215, 40)));   // inside the box, outside the circle
    EXPECT_TRUE(near(Qt::white, shot.pixelColor(222, 13)));   // the corner of the circle
    EXPECT_TRUE(near(Qt::red, shot.pixelColor(12, 140)));     // border of width 4 at x = 2
    EXPECT_TRUE(near(Qt::yellow, shot.pixelColor(20, 140)));  // fill inside the border
}

TEST_F(DecorationItemTest, RichDecorationsPaintATextureWithShadowsOutsideTheBox) {
    BoxDecoration shadowed = solid(Qt::white, 8);
    shadowed.shadows = {BoxShadow{Qt::black, {0, 4}, 12, 0}};
    DecorationItem* card = place({40, 40, 120, 80}, shadowed);
    BoxDecoration gradient;
    gradient.gradient = twoColorGradient(GradientKind::linear, Qt::red, Qt::blue);
    DecorationItem* band = place({220, 40, 120, 80}, gradient);

    const QImage shot = grab();
    keepScreenshot(shot, "decoration_rich_boxes");
    EXPECT_TRUE(card->drawsWithTexture());
    EXPECT_TRUE(card->boundingRect().contains(QRectF(-10, -5, 140, 100)));
    EXPECT_TRUE(near(Qt::white, shot.pixelColor(100, 80)));
    EXPECT_LT(shot.pixelColor(100, 40 + 80 + 6).red(), 220);  // shadow just below the box
    EXPECT_TRUE(near(Qt::white, shot.pixelColor(100, 190)));
    EXPECT_GT(shot.pixelColor(222, 80).red(), 230);
    EXPECT_GT(shot.pixelColor(338, 80).blue(), 230);
    EXPECT_TRUE(near(Qt::white, shot.pixelColor(215, 80)));
    EXPECT_TRUE(band->drawsWithTexture());
}

TEST_F(DecorationItemTest, RepaintsOnlyWhenSizeOrDecorationChanges) {
    BoxDecoration shadowed = solid(Qt::magenta, 8);
    shadowed.shadows = {BoxShadow{Qt::black, {0, 2}, 6, 0}};
    DecorationItem* card = place({40, 40, 100, 60}, shadowed);
    grab();
    ASSERT_EQ(card->texturePaintCount(), 1);

    card->setDecoration(shadowed);  // equal
    card->setPosition({60, 70});    // moved
    QImage shot = grab();
    EXPECT_EQ(card->texturePaintCount(), 1);
    EXPECT_TRUE(near(Qt::magenta, shot.pixelColor(150, 100)));  // drawn at the new place

    card->setSize({120, 60});
    grab();
    EXPECT_EQ(card->texturePaintCount(), 2);

    shadowed.color = Qt::cyan;
    card->setDecoration(shadowed);
    shot = grab();
    EXPECT_EQ(card->texturePaintCount(), 3);
    EXPECT_TRUE(near(Qt::cyan, shot.pixelColor(120, 100)));
}

TEST_F(DecorationItemTest, SwitchesBetweenMeshAndTextureAndNothing) {
    DecorationItem* item = place({10, 10, 100, 100}, solid(Qt::red, 10));
    EXPECT_TRUE(near(Qt::red, grab().pixelColor(60, 60)));

    BoxDecoration image;
    image.image = DecorationImage{};
    image.image->source = QByteArray("bytes");
    image.image->fit = BoxFit::fill;
    item->setDecoration(image);
    QImage green(4, 4, QImage::Format_ARGB32_Premultiplied);
    green.fill(Qt::green);
    item->setImage(green);
    EXPECT_TRUE(item->drawsWithTexture());
    EXPECT_TRUE(near(Qt::green, grab().pixelColor(60, 60)));

    item->setDecoration(std::nullopt);
    EXPECT_TRUE(near(Qt::white, grab().pixelColor(60, 60)));

    item->setDecoration(solid(Qt::blue));
    EXPECT_TRUE(near(Qt::blue, grab().pixelColor(60, 60)));
    item->setSize({0, 0});
    EXPECT_TRUE(near(Qt::white, grab().pixelColor(60, 60)));
}

}  // namespace

TEST_F(DecorationItemTest, LoadsItsImageFromBytesAndFiles) {
    QImage blue(6, 3, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    blue.save(&buffer, "PNG");
    QTemporaryDir dir;
    QFile file(dir.filePath("blue.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    BoxDecoration decoration;
    decoration.image = DecorationImage{};
    decoration.image->fit = BoxFit::fill;
    decoration.image->source = bytes;
    DecorationItem* item = place({10, 10, 100, 100}, decoration);
    EXPECT_EQ(item->image().size(), QSize(6, 3));
    EXPECT_TRUE(near(Qt::blue, grab().pixelColor(60, 60)));

    // A file arrives from the event loop; the old picture goes at once.
    decoration.image->source = AssetSrc{file.fileName(), true};
    item->setDecoration(decoration);
    EXPECT_TRUE(item->image().isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !item->image().isNull(); }, 5000));
    EXPECT_EQ(item->image().size(), QSize(6, 3));

    decoration.image->source = AssetSrc{dir.filePath("missing.png"), true};
    item->setDecoration(decoration);
    QTest::qWait(20);
    EXPECT_TRUE(item->image().isNull());
}
