#include "controls/wrappers/opacity_layer.h"

#include <gtest/gtest.h>

#include <QTest>

#include "support/control_fixture.h"
#include "support/family_test_support.h"

namespace {

using Event = RecordingBackend::Event;

// A clickable 100 × 100 blue box at (50, 50) of a stack whose lower half is covered by red
// content, with extra attributes.
QString boxWith(const QString& attrs) {
    return pageWith(QStringLiteral(R"(
        {"i":"root","p":"page","t":"stack","c":["box"]},
        {"i":"box","p":"root","t":"container","c":["fill"],"left":"50","top":"50",
         "width":"100","height":"100","bgcolor":"#0000ff","onclick":"true"%1},
        {"i":"fill","p":"box","t":"container","n":"content","bgcolor":"#ff0000",
         "margin":"{\"l\":0,\"t\":50,\"r\":0,\"b\":0}"})")
                        .arg(attrs));
}

// Window points over the upper (box only) and the lower (content over the box) half.
const QPoint kUpper(100, 75);
const QPoint kLower(100, 125);

OpacityLayer* layerOf(const MountedTree& tree) {
    auto* layer = dynamic_cast<OpacityLayer*>(tree.item("box"));
    EXPECT_NE(layer, nullptr);
    return layer;
}

// Within rounding of the blend.
void expectColor(const QColor& actual, const QColor& expected, const QString& what) {
    EXPECT_NEAR(actual.red(), expected.red(), 2) << what.toStdString();
    EXPECT_NEAR(actual.green(), expected.green(), 2) << what.toStdString();
    EXPECT_NEAR(actual.blue(), expected.blue(), 2) << what.toStdString();
}

}  // namespace

TEST(OpacityLayer, FadesTheWholeSubtreeAsOneLayer) {
    struct Case {
        const char* attrs;
        QColor upper;  // over the window's white
        QColor lower;
        bool layered;
    };
    const Case cases[] = {
        // At half opacity the red content is half red, with no blue showing through it.
        {R"(,"opacity":"0.5")", QColor(128, 128, 255), QColor(255, 128, 128), true},
        {R"(,"opacity":"0.5","animateopacity":"300")", QColor(128, 128, 255), QColor(255, 128, 128),
         true},
        // Fully opaque and fully transparent need no texture.
        {R"(,"opacity":"1")", Qt::blue, Qt::red, false},
        {R"(,"opacity":"0")", Qt::white, Qt::white, false},
    };
    for (const Case& c : cases) {
        const QString what = QString::fromUtf8(c.attrs);
        MountedTree tree(boxWith(what), "root", {300, 200});
        OpacityLayer* layer = layerOf(tree);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->isLayered(), c.layered) << c.attrs;
        const QImage image = saveScreenshot(tree.window, "opacity-layer");
        expectColor(image.pixelColor(kUpper), c.upper, what + " upper");
        expectColor(image.pixelColor(kLower), c.lower, what + " lower");
        // The faded box still takes the pointer.
        QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, kLower);
        EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"box", "click", std::nullopt}}))
            << c.attrs;
    }
}

TEST(OpacityLayer, TextureCoversShadowsAndFollowsChanges) {
    MountedTree tree(
        boxWith(QStringLiteral(
            R"(,"opacity":"0.5","shadow":"[{\"color\":\"#000000\",\"spread_radius\":10}]")")),
        "root", {300, 200});
    OpacityLayer* layer = layerOf(tree);
    ASSERT_NE(layer, nullptr);
    // Measured before the frame, once the subtree has its geometry.
    QImage image = saveScreenshot(tree.window, "opacity-layer-shadow");
    // The box's rectangle grown by the shadow's spread, give or take its anti-aliased edge.
    const QRectF texture = layer->textureRect();
    EXPECT_TRUE(texture.contains(QRectF(-10, -10, 120, 120)))
        << texture.x() << " " << texture.width();
    EXPECT_TRUE(QRectF(-12, -12, 124, 124).contains(texture))
        << texture.x() << " " << texture.width();
    // The shadow beside the box is faded with it, not cut off.
    expectColor(image.pixelColor(45, 100), QColor(128, 128, 128), "shadow");

    // A change inside the subtree shows through the texture.
    tree.setAttrs("fill", R"({"bgcolor":"#00ff00"})");
    image = saveScreenshot(tree.window, "opacity-layer-changed");
    expectColor(image.pixelColor(kLower), QColor(128, 255, 128), "changed content");

    // Back at 1 the texture goes.
    tree.setAttrs("box", R"({"opacity":"1"})");
    EXPECT_FALSE(layer->isLayered());
    image = saveScreenshot(tree.window, "opacity-layer-opaque");
    expectColor(image.pixelColor(kLower), Qt::green, "opaque");
    expectColor(image.pixelColor(45, 100), Qt::black, "opaque shadow");
}

TEST(OpacityLayer, AnimatedOpacityFadesOneLayerAndDropsItAtTheEnd) {
    MountedTree tree(boxWith(QStringLiteral(R"(,"opacity":"1","animateopacity":"600")")), "root",
                     {300, 200});
    OpacityLayer* layer = layerOf(tree);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->isLayered());
    tree.setAttrs("box", R"({"opacity":"0.2"})");
    QTRY_VERIFY(layer->groupOpacity() < 0.9);
    ASSERT_TRUE(layer->isLayered());
    // Midway the box is a paler red, never tinted by the blue behind the content.
    const QColor midway = saveScreenshot(tree.window, "opacity-layer-midway").pixelColor(kLower);
    EXPECT_GE(midway.red(), 253);
    EXPECT_GT(midway.green(), 10);
    EXPECT_NEAR(midway.green(), midway.blue(), 2);

    tree.setAttrs("box", R"({"opacity":"1"})");
    QTRY_COMPARE(layer->groupOpacity(), 1.0);
    EXPECT_FALSE(layer->isLayered());
}
