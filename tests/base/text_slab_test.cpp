#include "base/text_slab.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <string>

#include "base/text_pool.h"

namespace {

TEST(TextSlab, TextsShareOneBufferAndStayIndependentValues) {
    const std::string texts[] = {"_12", "héllo ✓ 𝄞", "", "row", "x"};
    qsizetype bytes = 0;
    for (const std::string& text : texts) {
        bytes += qsizetype(text.size());
    }
    QStringList made;
    {
        TextSlab slab(bytes, std::size(texts));
        for (const std::string& text : texts) {
            made.append(slab.add(text));
        }
        // Beyond the room reserved, a text gets its own buffer.
        made.append(slab.add("overflow"));
    }
    EXPECT_EQ(made, QStringList({"_12", QStringLiteral("héllo ✓ 𝄞"), "", "row", "x", "overflow"}));
    for (const QString& text : made) {
        // Each text ends where it says, for callers of utf16().
        EXPECT_EQ(text.utf16()[text.size()], 0) << text.toStdString();
    }
    EXPECT_EQ(made[0].data_ptr().d_ptr(), made[3].data_ptr().d_ptr());

    // Changing one text leaves its neighbours alone, even once it is the last one left.
    QString first = made[0];
    first.append(u"-changed");
    EXPECT_EQ(made[1], QStringLiteral("héllo ✓ 𝄞"));
    made = QStringList{made[3]};
    made[0].append(u"zzzzzzzzzzzzzzzzzzzzzzzz");
    EXPECT_EQ(made[0], "rowzzzzzzzzzzzzzzzzzzzzzzzz");
    EXPECT_EQ(first, "_12-changed");
}

TEST(TextPool, GivesOneSharedTextPerDistinctKey) {
    TextPool pool;
    TextPool lower([](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toLower();
    });
    EXPECT_EQ(lower.get("TextField"), "textfield");
    QStringList first;
    for (int i = 0; i < 300; ++i) {
        first.append(pool.get("name" + std::to_string(i)));
    }
    for (int i = 0; i < 300; ++i) {
        const QString again = pool.get("name" + std::to_string(i));
        EXPECT_EQ(again, first[i]);
        EXPECT_EQ(again.constData(), first[i].constData());
    }
}

}  // namespace
