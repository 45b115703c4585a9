#include "base/text_slab.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <string>
#include <vector>

#include "base/text_pool.h"

namespace {

TEST(TextSlab, TextsShareOneBufferAndStayIndependentValues) {
    const std::string texts[] = {"_12", "héllo ✓ 𝄞", "", "row", "x"};
    QStringList made;
    {
        TextSlab slab;
        for (const std::string& text : texts) {
            made.append(slab.add(text));
        }
    }
    EXPECT_EQ(made, QStringList({"_12", QStringLiteral("héllo ✓ 𝄞"), "", "row", "x"}));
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

TEST(TextSlab, ChunksGrowAndEveryTextSurvivesItsNeighbours) {
    // Enough texts to fill several chunks, some of them long enough for a buffer of their own.
    QStringList made;
    std::vector<std::string> expected;
    {
        TextSlab slab;
        for (int i = 0; i < 3000; ++i) {
            std::string text = "id-" + std::to_string(i);
            if (i % 500 == 7) {
                text += std::string(TextSlab::maxChunkUnits, 'y');
            }
            expected.push_back(text);
            made.append(slab.add(text));
        }
    }
    ASSERT_EQ(made.size(), qsizetype(expected.size()));
    for (qsizetype i = 0; i < made.size(); ++i) {
        ASSERT_EQ(made[i].toStdString(), expected[std::size_t(i)]);
        ASSERT_EQ(made[i].utf16()[made[i].size()], 0);
    }
    EXPECT_NE(made.front().data_ptr().d_ptr(), made.back().data_ptr().d_ptr());
}

TEST(TextSlab, InvalidUtf8ReadsAsReplacementWithoutTouchingTheNextText) {
    TextSlab slab;
    // A text cut off inside a three-byte character, then an ordinary one.
    const QString cut = slab.add("ab\xe2\x9c");
    const QString next = slab.add("cd");
    const QString stray = slab.add("\xff");
    EXPECT_EQ(cut, QString::fromUtf8("ab\xe2\x9c"));
    EXPECT_TRUE(cut.endsWith(QChar(0xfffd)));
    EXPECT_EQ(next, "cd");
    EXPECT_EQ(stray, QString(QChar(0xfffd)));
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
