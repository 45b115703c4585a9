#include "items/text/known_font_families.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>

#include "style/icons.h"

namespace {

// The remembered answer follows the database as fonts come and go.
TEST(KnownFontFamiliesTest, FollowsFontsAddedAndRemoved) {
    QFile file(iconFontResource(IconFont::cupertino));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    int id = QFontDatabase::addApplicationFontFromData(bytes);
    ASSERT_NE(id, -1);
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    ASSERT_FALSE(family.isEmpty());
    EXPECT_TRUE(isKnownFontFamily(family));

    QFontDatabase::removeApplicationFont(id);
    // Another registration of the same font (the icon item's) may keep the family known.
    EXPECT_EQ(isKnownFontFamily(family), QFontDatabase::hasFamily(family));

    id = QFontDatabase::addApplicationFontFromData(bytes);
    EXPECT_TRUE(isKnownFontFamily(family));
    QFontDatabase::removeApplicationFont(id);
    EXPECT_FALSE(isKnownFontFamily(QStringLiteral("No Such Family 7f3a")));
}

}  // namespace
