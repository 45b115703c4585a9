/*
 * Tests the image control and the circle avatar. Image controls come from base64 data, files,
 * assets or a local HTTP server. The ImageItem under each control is checked for status, size,
 * decoded resolution and drawn pixels. Loading can finish after mounting, so tests poll with
 * waitFor and then call layoutNow before reading rectangles. The avatar tests cover its radius
 * rules and the imageError event it sends.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "support/control_fixture.h"
#include "support/event_printer.h"
#include "support/decoration_fixtures.h"
#include "controls/core/error_item.h"
#include "controls/display/local_http_server.h"
#include "items/image/image_item.h"
#include "items/image/image_loader.h"

namespace {

using Event = RecordingBackend::Event;

// Puts the records under a page whose only child is "root", so every tree here mounts at "root".
QString page(const QString& controls) {
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]},%1])").arg(controls);
}

// An image control alone in a stack, with its attributes (and children).
QString imageTree(const QString& attrs, const QString& childIds = {},
                  const QString& children = {}) {
    // %2 takes the image's own attributes with no leading comma; %3 adds the child records after a
    // comma only when there are any.
    return page(QStringLiteral(R"({"i":"root","p":"page","t":"stack","c":["img"]},
        {"i":"img","p":"root","t":"image","c":[%1],%2}%3)")
                    .arg(childIds, attrs, children.isEmpty() ? QString() : "," + children));
}

QByteArray png(QSize size, const QColor& color) {
    return pngBytes(size, color);
}

const QByteArray kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#ff0000"/></svg>)";

// Spins the event loop for up to 5 seconds and returns false if the condition never holds.
bool waitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 5000);
}

// The ImageItem can sit below the control's item or be missing altogether, so the search tolerates
// a null item.
ImageItem* findImage(QQuickItem* item) {
    if (auto* image = dynamic_cast<ImageItem*>(item)) {
        return image;
    }
    for (QQuickItem* child : item ? item->childItems() : QList<QQuickItem*>{}) {
        if (ImageItem* found = findImage(child)) {
            return found;
        }
    }
    return nullptr;
}

// Grabs the whole window on each call and reads one pixel from it.
QColor pixel(MountedTree& tree, QPoint at) {
    return tree.window.grabWindow().pixelColor(at);
}

}  // namespace

TEST(ImageControl, Base64PicksSvgOrRasterAndDrawsIt) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString extra;
        bool svg;
        QColor color;
    };
    const Case cases[] = {
        {"svg", kSvg, {}, true, QColor(255, 0, 0)},
        {"svg tinted", kSvg, R"(,"color":"#00ff00")", true, QColor(0, 255, 0)},
        {"png", png({10, 10}, QColor(0, 0, 255)), {}, false, QColor(0, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(
            imageTree(QStringLiteral(R"("srcbase64":"%1","width":"100","height":"100"%2)")
                          .arg(QString::fromLatin1(c.bytes.toBase64()), c.extra)),
            "root", {300, 300});
        ImageItem* image = findImage(tree.item("img"));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->status(), ImageItem::Status::ready);
        EXPECT_EQ(image->isSvg(), c.svg);
        EXPECT_EQ(tree.rect("img"), QRectF(0, 0, 100, 100));
        // The vector fills the box; the raster keeps its 10 pixels (scale down) in the middle.
        const QColor seen = pixel(tree, {50, 50});
        // A tolerance of 30 per channel allows for smoothing when the image is scaled.
        EXPECT_NEAR(seen.red(), c.color.red(), 30);
        EXPECT_NEAR(seen.green(), c.color.green(), 30);
        EXPECT_NEAR(seen.blue(), c.color.blue(), 30);
    }
}

TEST(ImageControl, SourceErrorsShowTheirMessages) {
    struct Case {
        QString attrs;
        QString message;
    };
    // With no source at all, or with "@@@" as base64, the control becomes an ErrorItem carrying
    // the message.
    const Case cases[] = {
        {R"("width":"10")", R"(Image must have either "src" or "src_base64" specified.)"},
        {R"("srcbase64":"@@@")", "Error decoding base64: Invalid character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        MountedTree tree(imageTree(c.attrs), "root");
        auto* error = dynamic_cast<ErrorItem*>(tree.item("img"));
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->message(), c.message);
    }
}

TEST(ImageControl, FileAndAssetSourcesLoadAndHugeImagesDecodeSmall) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("images"));
    QFile big(dir.filePath("images/big.png"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(png({2000, 1000}, QColor(0, 128, 0)));
    big.close();
    struct Case {
        const char* name;
        QString src;
        QString assetsDir;
    };
    const Case cases[] = {
        {"file path", dir.filePath("images/big.png"), {}},
        {"asset", "images/big.png", dir.path()},
        {"asset with slash", "/images/big.png", dir.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(imageTree(QStringLiteral(R"("src":"x.png","width":"100")")), "root",
                         {400, 300});
        // The page load sets the assets directory that relative and slash-prefixed sources resolve
        // against, so src is changed only after it.
        tree.store.dispatch(PageLoadAction{QUrl("http://127.0.0.1:1/app"), c.assetsDir});
        tree.setAttrs("img", QStringLiteral(R"({"src":"%1"})").arg(c.src));
        ImageItem* image = findImage(tree.item("img"));
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(waitFor([&] { return image->status() == ImageItem::Status::ready; }));
        // Layout runs again after loading so the size follows the image: a 2000 x 1000 source at
        // width 100 becomes 100 x 50.
        tree.host->layoutNow();
        // 100 wide, keeping the 2:1 aspect ratio.
        EXPECT_EQ(tree.rect("img").size(), QSizeF(100, 50));
        ASSERT_TRUE(waitFor([&] { return !image->decodedImage().isNull(); }));
        const double dpr = tree.window.effectiveDevicePixelRatio();
        // The decode is capped at the shown width in device pixels (100 at ratio 1, 200 at ratio
        // 2), far below the 2000-pixel source.
        EXPECT_LE(image->decodedImage().width(), std::ceil(100 * dpr));
    }
}

TEST(ImageControl, NetworkImagesLoadOnceAndA404ShowsTheErrorContent) {
    LocalHttpServer server;
    server.serve("/ok.png", png({40, 20}, QColor(0, 0, 255)));
    // The caches are emptied so the first tree's load reaches the server and the request count
    // starts from zero.
    ImageLoader::instance().clearCaches();
    {
        MountedTree tree(imageTree(QStringLiteral(R"("src":"%1")").arg(server.url("/ok.png"))),
                         "root");
        ImageItem* image = findImage(tree.item("img"));
        ASSERT_TRUE(waitFor([&] { return image->status() == ImageItem::Status::ready; }));
        tree.host->layoutNow();
        // With no width or height set, the control takes the image's own 40 x 20.
        EXPECT_EQ(tree.rect("img").size(), QSizeF(40, 20));
    }
    {
        // A second image of the same address comes from the cache.
        MountedTree tree(imageTree(QStringLiteral(R"("src":"%1")").arg(server.url("/ok.png"))),
                         "root");
        ImageItem* image = findImage(tree.item("img"));
        ASSERT_TRUE(waitFor([&] { return image->status() == ImageItem::Status::ready; }));
        // One request over both trees shows that the second load never reached the server.
        EXPECT_EQ(server.requests("/ok.png"), 1);
    }
    MountedTree tree(
        imageTree(QStringLiteral(R"("src":"%1")").arg(server.url("/missing.png")), R"("err")",
                  R"({"i":"err","p":"img","t":"text","n":"error_content","value":"broken"})"),
        "root");
    ImageItem* image = findImage(tree.item("img"));
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(waitFor([&] { return image->status() == ImageItem::Status::failed; }));
    tree.host->layoutNow();
    QQuickItem* error = tree.item("err");
    ASSERT_NE(error, nullptr);
    // On failure the error content is shown in a visible parent, and the ImageItem is taken out of
    // the item tree.
    EXPECT_TRUE(error->parentItem() != nullptr && error->parentItem()->isVisible());
    EXPECT_EQ(image->parentItem(), nullptr);
    EXPECT_GT(tree.rect("img").width(), 0);
    // The image control sends no event of its own.
    EXPECT_TRUE(tree.backend.events.empty());
}

TEST(CircleAvatarControl, ImageFailuresSendWhichImageFailed) {
    LocalHttpServer server;
    server.serve("/face.png", png({8, 8}, QColor(0, 0, 255)));
    MountedTree tree(page(QStringLiteral(R"({"i":"root","p":"page","t":"stack","c":["a"]},
        {"i":"a","p":"root","t":"circleavatar","c":["initials"],"radius":"30",
         "foregroundimagesrc":"%1","backgroundimagesrc":"%2"},
        {"i":"initials","p":"a","t":"text","n":"content","value":"AB"})")
                              .arg(server.url("/gone.png"), server.url("/face.png"))),
                     "root");
    // A radius of 30 makes the avatar 60 x 60.
    EXPECT_EQ(tree.rect("a"), QRectF(0, 0, 60, 60));
    // The initials sit in the middle of the circle.
    EXPECT_NEAR(tree.rect("initials").center().x(), 30, 0.5);
    EXPECT_NEAR(tree.rect("initials").center().y(), 30, 0.5);
    // After the first event, a 50 ms wait lets any further event arrive before the list is
    // compared.
    ASSERT_TRUE(waitFor([&] { return !tree.backend.events.empty(); }));
    QTest::qWait(50);
    // Only the foreground source is missing from the server; the background loads once and sends
    // nothing.
    const std::vector<Event> expected = {{"a", "imageError", "foreground"}};
    EXPECT_EQ(tree.backend.events, expected);
    EXPECT_EQ(server.requests("/face.png"), 1);
}

TEST(CircleAvatarControl, RadiusRules) {
    struct Case {
        const char* attrs;
        QSizeF size;
    };
    // The sizes are: no radius gives 40; radius 10 gives 20; minradius 30 takes the full 200 of
    // the parent; maxradius 25 gives 50; radius 10 under maxradius 25 stays 20.
    const Case cases[] = {
        {"", {40, 40}},
        {R"(,"radius":"10")", {20, 20}},
        {R"(,"minradius":"30")", {200, 200}},  // fills its bounded parent
        {R"(,"maxradius":"25")", {50, 50}},
        {R"(,"radius":"10","maxradius":"25")", {20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(page(QStringLiteral(R"({"i":"root","p":"page","t":"stack","c":["a"]},
            {"i":"a","p":"root","t":"circleavatar","c":[]%1})")
                                  .arg(QLatin1String(c.attrs))),
                         "root", {200, 200});
        EXPECT_EQ(tree.rect("a").size(), c.size);
    }
}
