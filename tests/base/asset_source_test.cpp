/*
 * Checks how getAssetSrc turns an image or font source into an AssetSrc holding a location and a
 * flag, given the page URI and an assets directory, and checks the slash, URL-or-path and base64
 * helpers beside it.
 */
#include "base/asset_source.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(AssetSource, TheFiveRules) {
    QTemporaryDir dir;
    const QString existing = dir.filePath("font.ttf");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QUrl pageUri("http://127.0.0.1:8550/app/");

    // A source with a scheme passes through unflagged, an existing file keeps its path and is
    // flagged, and a rooted path with backslashes goes under the assets directory with forward
    // slashes.
    EXPECT_EQ(getAssetSrc("https://cdn/x.png", pageUri, "/assets"),
              (AssetSrc{"https://cdn/x.png", false}));
    EXPECT_EQ(getAssetSrc(existing, pageUri, "/assets"), (AssetSrc{existing, true}));
    EXPECT_EQ(getAssetSrc("/img\\a.png", pageUri, "/assets"),
              (AssetSrc{"/assets/img/a.png", true}));
    EXPECT_EQ(getAssetSrc("img/a.png", pageUri, ""),
              (AssetSrc{"http://127.0.0.1:8550/app//img/a.png", false}));
    EXPECT_EQ(getAssetSrc("img/a.png", QUrl("http://h:1/app"), ""),
              (AssetSrc{"http://h:1/app/img/a.png", false}));
    EXPECT_EQ(getAssetSrc("ftp://server/a.png", pageUri, ""),
              (AssetSrc{"ftp://server/a.png", false}));
}

TEST(AssetSource, SlashTrimming) {
    EXPECT_EQ(trim("/a/b/"), "a/b");
    EXPECT_EQ(trimStart("//a"), "/a");
    EXPECT_EQ(trimEnd("a"), "a");
    EXPECT_EQ(normalizePath("a\\b/c"), "a/b/c");
}

TEST(AssetSource, UrlOrPathAndBase64Tests) {
    EXPECT_TRUE(isUrlOrPath("https://x.org/a?b"));
    EXPECT_TRUE(isUrlOrPath("www.x.org"));
    EXPECT_TRUE(isUrlOrPath("images/a_b-c.png"));
    EXPECT_FALSE(isUrlOrPath("a b.png"));
    EXPECT_TRUE(isBase64ImageString("data:image/png;base64,xyz"));
    EXPECT_TRUE(isBase64ImageString("aGk="));
    EXPECT_FALSE(isBase64ImageString("aGk"));
    EXPECT_FALSE(isBase64ImageString("a=Gk"));
    EXPECT_FALSE(isBase64ImageString("images/a.png"));
}

}  // namespace
