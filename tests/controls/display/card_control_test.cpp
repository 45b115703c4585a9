/*
 * Checks the card control's geometry and painting. Most tests mount a card inside a stack around a
 * 100 x 50 container made by cardWith. The margin tests compare the card and content rectangles.
 * The painting tests read pixels from window screenshots, with and without elevation, an outline,
 * or a clip to a rounded shape. setAttrs changes the mounted card between screenshots.
 */
#include <gtest/gtest.h>

#include "support/control_fixture.h"
#include "support/family_test_support.h"

namespace {

// A card at the top left of a stack, with a content box of 100 x 50 filled with `fill`.
QString cardWith(const QString& cardAttrs, const QString& fill = QStringLiteral("#0000ff")) {
    // %1 goes right after the card's child list, so card attributes must start with a comma; %2 is
    // the content's background color.
    return pageWith(QStringLiteral(R"(
        {"i":"root","p":"page","t":"stack","c":["card"]},
        {"i":"card","p":"root","t":"card","c":["box"]%1},
        {"i":"box","p":"card","t":"container","n":"content","width":"100","height":"50",
         "bgcolor":"%2"})")
                        .arg(cardAttrs, fill));
}

// Compares HSL lightness, so the shadow check holds whatever the hue of the background.
bool darker(const QColor& a, const QColor& b) {
    return a.lightness() < b.lightness();
}

}  // namespace

TEST(CardControl, MarginSurroundsTheContent) {
    struct Case {
        const char* attrs;
        QRectF card;
        QRectF content;
    };
    // Default margin of 4: 100 + 4 + 4 by 50 + 4 + 4 = 108 x 58. Margin l 10, t 2, r 0, b 6: 10 +
    // 100 + 0 by 2 + 50 + 6 = 110 x 58, with the content at (10, 2).
    const Case cases[] = {
        // The default margin is 4 all round.
        {"", {0, 0, 108, 58}, {4, 4, 100, 50}},
        {R"(,"margin":"{\"l\":10,\"t\":2,\"r\":0,\"b\":6}")", {0, 0, 110, 58}, {10, 2, 100, 50}},
    };
    for (const Case& c : cases) {
        MountedTree tree(cardWith(QString::fromUtf8(c.attrs)), "root", {300, 200});
        EXPECT_EQ(tree.rect("card"), c.card) << c.attrs;
        EXPECT_EQ(tree.rect("box"), c.content) << c.attrs;
    }
}

TEST(CardControl, WithoutContentIsItsMarginOnly) {
    MountedTree tree(pageWith(QStringLiteral(R"(
        {"i":"root","p":"page","t":"stack","c":["card"]},
        {"i":"card","p":"root","t":"card","margin":"5"})")),
                     "root", {300, 200});
    // A margin of 5 on each side of nothing gives 10 x 10.
    EXPECT_EQ(tree.rect("card"), QRectF(0, 0, 10, 10));
}

TEST(CardControl, SurfaceColorAndElevationShadow) {
    // A transparent content leaves the surface visible.
    MountedTree flat(cardWith(QStringLiteral(R"(,"color":"#ff0000","elevation":"0","margin":"20")"),
                              QStringLiteral("transparent")),
                     "root", {300, 200});
    const QImage flatImage = saveScreenshot(flat.window, "card-flat");
    // With margin 20 the surface spans x 20 to 120 and y 20 to 70, so (70, 45) is red surface
    // showing through the transparent content.
    EXPECT_EQ(flatImage.pixelColor(70, 45), QColor(Qt::red));
    // y 72 is two pixels under the surface's bottom edge at 70.
    const QColor under = flatImage.pixelColor(70, 72);  // just below the surface

    MountedTree raised(
        cardWith(QStringLiteral(R"(,"color":"#ff0000","elevation":"8","margin":"20")"),
                 QStringLiteral("transparent")),
        "root", {300, 200});
    const QImage raisedImage = saveScreenshot(raised.window, "card-raised");
    EXPECT_EQ(raisedImage.pixelColor(70, 45), QColor(Qt::red));
    // The same point must be darker on the raised card than on the flat one, which shows the
    // shadow falling below the surface.
    EXPECT_TRUE(darker(raisedImage.pixelColor(70, 72), under))
        << raisedImage.pixelColor(70, 72).name().toStdString() << " " << under.name().toStdString();
}

TEST(CardControl, OutlinedVariantDrawsItsOutlineInFront) {
    MountedTree tree(cardWith(QStringLiteral(R"(,"variant":"outlined","margin":"0")"),
                              QStringLiteral("#00ff00")),
                     "root", {300, 200});
    const QImage image = saveScreenshot(tree.window, "card-outlined");
    // The outline covers the content's edge; inside, the content shows.
    EXPECT_NE(image.pixelColor(50, 0), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(50, 25), QColor(Qt::green));

    // Once the outline is drawn behind, the green content covers the top edge again.
    tree.setAttrs("card", R"({"showborderonforeground":"false"})");
    const QImage behind = saveScreenshot(tree.window, "card-outlined-behind");
    EXPECT_EQ(behind.pixelColor(50, 0), QColor(Qt::green));
}

TEST(CardControl, ClipBehaviorClipsTheContentToTheShape) {
    const QString shape =
        QStringLiteral(R"(,"margin":"0","shape":"{\"type\":\"roundedRectangle\",\"radius\":20}")");
    MountedTree unclipped(cardWith(shape, QStringLiteral("#00ff00")), "root", {300, 200});
    const QImage open = saveScreenshot(unclipped.window, "card-unclipped");
    // Without clipbehavior the content still paints the corner pixel, even though the shape has a
    // radius of 20.
    EXPECT_EQ(open.pixelColor(1, 1), QColor(Qt::green));

    MountedTree clipped(cardWith(shape + QStringLiteral(R"(,"clipbehavior":"antiAlias")"),
                                 QStringLiteral("#00ff00")),
                        "root", {300, 200});
    const QImage cut = saveScreenshot(clipped.window, "card-clipped");
    // The radius-20 corner cuts away (1, 1), while the centre (50, 25) still shows the content.
    EXPECT_NE(cut.pixelColor(1, 1), QColor(Qt::green));
    EXPECT_EQ(cut.pixelColor(50, 25), QColor(Qt::green));
    // Turning the clip off gives the corner back, with the same content.
    QQuickItem* content = clipped.item("box");
    clipped.setAttrs("card", R"({"clipbehavior":"none"})");
    // Changing only the clip keeps the same content item instead of building a new one.
    EXPECT_EQ(clipped.item("box"), content);
    EXPECT_EQ(saveScreenshot(clipped.window, "card-unclipped-again").pixelColor(1, 1),
              QColor(Qt::green));
}
