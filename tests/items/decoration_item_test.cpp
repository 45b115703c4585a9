/*
 * Tests DecorationItem, an item that draws a BoxDecoration in the scene graph. Each test places
 * items in a shown, white 400 x 300 window and grabs a frame. The pixels are compared with
 * expected colours, or with what paintBoxDecoration paints into a QImage. The tests also check
 * whether the item chose a texture, and how often it painted that texture, as size, position,
 * decoration and image change.
 */
#include "items/decoration_item.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "painting/decoration_shape.h"
#include "painting/paint_box_decoration.h"
#include "support/decoration_fixtures.h"

namespace {

class DecorationItemTest : public ::testing::Test {
protected:
    // The white background makes uncovered pixels read as white. Waiting for exposure makes sure
    // grabWindow renders a real frame.
    void SetUp() override {
        window = std::make_unique<QQuickWindow>();
        window->setColor(Qt::white);
        window->resize(400, 300);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Each item is parented to the content item, so the window owns it and deletes it in teardown.
    // Position and size are set before the decoration.
    DecorationItem* place(QRectF rect, std::optional<BoxDecoration> decoration) {
        auto* item = new DecorationItem(window->contentItem());
        item->setPosition(rect.topLeft());
        item->setSize(rect.size());
        item->setDecoration(std::move(decoration));
        return item;
    }

    // On high-DPI screens grabWindow returns device pixels. Scaling back to the window size keeps
    // the assertions in logical coordinates.
    QImage grab() {
        QImage image = window->grabWindow();
        const double ratio = window->effectiveDevicePixelRatio();
        return ratio == 1.0 ? image : image.scaled(window->size());
    }

    // Writes the image under the build directory for inspection. A failed mkpath or save is not
    // checked and does not fail the test.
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
    // Plain, rounded, circular and bordered solid fills are all expected to draw as meshes, with
    // no texture painted.
    for (DecorationItem* item : {plain, rounded, round, framed}) {
        EXPECT_FALSE(item->drawsWithTexture());
        EXPECT_EQ(item->texturePaintCount(), 0);
    }
    EXPECT_TRUE(near(Qt::red, shot.pixelColor(50, 40)));
    EXPECT_TRUE(near(Qt::white, shot.pixelColor(5, 40)));
    EXPECT_TRUE(near(Qt::blue, shot.pixelColor(150, 40)));
    EXPECT_TRUE(near(Qt::white, shot.pixelColor(111, 11)));   // outside the rounded corner
    EXPECT_TRUE(near(Qt::blue, shot.pixelColor(111, 40)));    // the straight edge is filled
    // In an 80 x 60 box the circle's diameter is the shorter side, 60, centred at (250, 40).
    EXPECT_TRUE(near(Qt::green, shot.pixelColor(250, 40)));   // circle of diameter 60 centred
    EXPECT_TRUE(near(Qt::white, shot.pixelColor(215, 40)));   // inside the box, outside the circle
    EXPECT_TRUE(near(Qt::white, shot.pixelColor(222, 13)));   // the corner of the circle
    EXPECT_TRUE(near(Qt::red, shot.pixelColor(12, 140)));     // border of width 4 at x = 2
    EXPECT_TRUE(near(Qt::yellow, shot.pixelColor(20, 140)));  // fill inside the border
}

// Shadowed boxes draw as meshes; the result must be the picture the painter draws, everywhere
// but on the anti-aliased outline itself.
TEST_F(DecorationItemTest, ShadowedBoxesDrawWhatThePainterDrawsWithoutATextureOfTheirOwn) {
    const std::vector<BoxShadow> levelOne{{QColor(0, 0, 0, 77), {0, 1}, 2, 0},
                                          {QColor(0, 0, 0, 38), {0, 1}, 3, 1}};
    BoxDecoration button = solid(QColor(247, 242, 250), 20);
    button.shadows = levelOne;
    BoxDecoration card = solid(Qt::white, 12);
    card.shadows = {BoxShadow{Qt::black, {0, 4}, 12, 0}};
    BoxDecoration ring = solid(Qt::transparent, 8);
    ring.border = uniformBorder(Qt::darkBlue, 2);
    ring.shadows = {BoxShadow{QColor(200, 0, 0, 160), {3, -2}, 6, -2}};
    BoxDecoration glass = solid(QColor(0, 120, 255, 100), 10);
    glass.shadows = {BoxShadow{Qt::black, {4, 4}, 8, 2}};
    BoxDecoration framed = solid(Qt::yellow, 6);
    framed.border = uniformBorder(Qt::red, 3, 0);
    framed.shadows = {BoxShadow{QColor(0, 0, 0, 120), {0, 6}, 16, 0}};
    BoxDecoration round = solid(Qt::green);
    round.shape = BoxShape::circle;
    round.shadows = {BoxShadow{Qt::black, {0, 2}, 6, 0}};

    // Every box is both placed as an item and painted into `expected` by the same painter
    // function, translated to the box's corner.
    const struct {
        QRectF rect;
        BoxDecoration decoration;
        bool painted;  // a blur wider than the box needs the painted picture
    } boxes[] = {
        {{30, 30, 110, 40}, button, false}, {{170, 30, 200, 40}, button, false},
        {{30, 100, 120, 80}, card, false},  {{190, 100, 60, 30}, ring, false},
        {{290, 100, 80, 60}, glass, false}, {{30, 200, 160, 60}, framed, false},
        {{230, 200, 60, 60}, round, false}, {{320, 200, 30, 24}, card, true},
    };
    QImage expected(window->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    QPainterPath edges;
    for (const auto& box : boxes) {
        DecorationItem* item = place(box.rect, box.decoration);
        painter.save();
        painter.translate(box.rect.topLeft());
        paintBoxDecoration(painter, QRectF(QPointF(0, 0), box.rect.size()), box.decoration,
                           QImage());
        painter.restore();
        // The band between the outline grown by 2.5 and shrunk by 2.5 is 5 pixels wide around each
        // box's edge. Anti-aliasing there may differ, so pixels whose centre falls in the band are
        // skipped below.
        const BoxOutline outline = decorationOutline(box.decoration, box.rect);
        edges.addPath(outlinePath(inflateOutline(outline, 2.5))
                          .subtracted(outlinePath(inflateOutline(outline, -2.5))));
        // Only the 30 x 24 card, whose blur of 12 is wide for its size, is expected to need a
        // texture.
        EXPECT_EQ(item->drawsWithTexture(), box.painted);
    }
    painter.end();

    const QImage shot = grab();
    keepScreenshot(shot, "decoration_shadowed_boxes");
    keepScreenshot(expected, "decoration_shadowed_boxes_painted");
    // Keeps the largest channel difference and where it occurred, so a failure names the pixel.
    int worst = 0;
    QPoint worstAt;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (edges.contains(QPointF(x + 0.5, y + 0.5))) {
                continue;
            }
            const QColor a = shot.pixelColor(x, y);
            const QColor b = expected.pixelColor(x, y);
            const int d = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                    std::abs(a.blue() - b.blue())});
            if (d > worst) {
                worst = d;
                worstAt = {x, y};
            }
        }
    }
    // The bands follow the blur's profile through six contours, to within a few levels.
    EXPECT_LE(worst, 12) << "at " << worstAt.x() << "," << worstAt.y();
    // The first button ends at y 30 + 40 = 70. Two pixels below that, its shadow must darken the
    // white.
    EXPECT_LT(shot.pixelColor(85, 30 + 40 + 2).red(), 250);  // the shadow below the button
}

// A gradient of one colour is used so that the item is expected to draw with a texture, whose
// repaints texturePaintCount counts.
TEST_F(DecorationItemTest, RepaintsItsTextureOnlyWhenSizeOrDecorationChanges) {
    BoxDecoration band;
    band.gradient = twoColorGradient(GradientKind::linear, Qt::magenta, Qt::magenta);
    band.borderRadius = BorderRadius{8, 8, 8, 8};
    DecorationItem* card = place({40, 40, 100, 60}, band);
    grab();
    ASSERT_TRUE(card->drawsWithTexture());
    ASSERT_EQ(card->texturePaintCount(), 1);

    // Neither setting an equal decoration nor moving the item may repaint the texture.
    card->setDecoration(band);    // equal
    card->setPosition({60, 70});  // moved
    QImage shot = grab();
    EXPECT_EQ(card->texturePaintCount(), 1);
    // The new rectangle spans x 60..160 and y 70..130. (150, 100) falls inside it but outside the
    // old x 40..140, so the texture really moved.
    EXPECT_TRUE(near(Qt::magenta, shot.pixelColor(150, 100)));  // drawn at the new place

    card->setSize({120, 60});
    grab();
    EXPECT_EQ(card->texturePaintCount(), 2);

    band.gradient = twoColorGradient(GradientKind::linear, Qt::cyan, Qt::cyan);
    card->setDecoration(band);
    shot = grab();
    EXPECT_EQ(card->texturePaintCount(), 3);
    // (120, 100) lies inside the resized rectangle, x 60..180 and y 70..130.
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
    // The picture is supplied directly with setImage; the test relies on it rather than on the
    // placeholder source bytes.
    item->setImage(green);
    EXPECT_TRUE(item->drawsWithTexture());
    EXPECT_TRUE(near(Qt::green, grab().pixelColor(60, 60)));

    // No decoration draws nothing, so the white background shows again.
    item->setDecoration(std::nullopt);
    EXPECT_TRUE(near(Qt::white, grab().pixelColor(60, 60)));

    item->setDecoration(solid(Qt::blue));
    EXPECT_TRUE(near(Qt::blue, grab().pixelColor(60, 60)));
    // A zero size also draws nothing, even with a solid decoration set.
    item->setSize({0, 0});
    EXPECT_TRUE(near(Qt::white, grab().pixelColor(60, 60)));
}

}  // namespace

// A 6 x 3 blue PNG is used both as inline bytes and as a file on disk.
TEST_F(DecorationItemTest, LoadsItsImageFromBytesAndFiles) {
    const QByteArray bytes = pngBytes({6, 3}, Qt::blue);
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
    // The size is checked straight after place, with no wait, so bytes must decode synchronously.
    EXPECT_EQ(item->image().size(), QSize(6, 3));
    EXPECT_TRUE(near(Qt::blue, grab().pixelColor(60, 60)));

    // A file arrives from the event loop; the old picture goes at once.
    decoration.image->source = AssetSrc{file.fileName(), true};
    item->setDecoration(decoration);
    EXPECT_TRUE(item->image().isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !item->image().isNull(); }, 5000));
    EXPECT_EQ(item->image().size(), QSize(6, 3));

    // A file that does not exist leaves the image null after the event loop has had a turn.
    decoration.image->source = AssetSrc{dir.filePath("missing.png"), true};
    item->setDecoration(decoration);
    QTest::qWait(20);
    EXPECT_TRUE(item->image().isNull());
}
