/*
 * Drives a file-backed ClientStorage in a temporary directory through runClientStorageOperation
 * and compares each answer. It then checks that values survive reopening the same file and are
 * gone after clear.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/qt_printers.h"
#include "platform/client_storage.h"

namespace {

// When the outer optional is empty, the operation gave no answer. When the outer is present but
// the inner is empty, that is the answer for a key that does not exist.
struct OperationCase {
    const char* operation;
    QMap<QString, QString> arguments;
    ClientStorageAnswer answer;
};

TEST(ClientStorage, OperationsAnswerWithJsonTexts) {
    QTemporaryDir dir;
    ClientStorage storage(dir.filePath("storage.ini"));
    const std::optional<QString> none;
    // The cases run in order against one store, so later gets and key listings see the earlier
    // sets and the remove. Keys with slashes, backslashes, dots and percent sequences must come
    // back unchanged. Values are answered as JSON text, with the quotes and newline escaped. Key
    // lists come back sorted and filtered by prefix, and an empty prefix lists every key.
    const OperationCase cases[] = {
        {"set", {{"key", "a/b\\c%2F"}, {"value", "say \"hi\"\n"}}, QString("true")},
        {"set", {{"key", "a.other"}, {"value", "2"}}, QString("true")},
        {"set", {{"key", "zeta"}, {"value", ""}}, QString("true")},
        {"get", {{"key", "a/b\\c%2F"}}, QString(R"("say \"hi\"\n")")},
        {"get", {{"key", "missing"}}, std::optional<std::optional<QString>>(none)},
        {"containskey", {{"key", "zeta"}}, QString("true")},
        {"containskey", {{"key", "missing"}}, QString("false")},
        {"getkeys", {{"key_prefix", "a"}}, QString(R"(["a.other","a/b\\c%2F"])")},
        {"remove", {{"key", "a.other"}}, QString("true")},
        {"getkeys", {{"key_prefix", ""}}, QString(R"(["a/b\\c%2F","zeta"])")},
        // Missing arguments and unknown operations get no answer.
        {"set", {{"key", "k"}}, std::nullopt},
        {"get", {}, std::nullopt},
        {"getkeys", {}, std::nullopt},
        {"frobnicate", {{"key", "k"}}, std::nullopt},
    };
    for (const OperationCase& c : cases) {
        EXPECT_EQ(runClientStorageOperation(storage, c.operation, c.arguments), c.answer)
            << c.operation << " " << c.arguments.value("key").toStdString();
    }
}

TEST(ClientStorage, SurvivesARestartUntilCleared) {
    QTemporaryDir dir;
    const QString path = dir.filePath("storage.ini");
    // The temporary ClientStorage is destroyed at the end of this statement, before the file is
    // opened again. The key and value use non-ASCII text.
    ClientStorage(path).set(QString::fromUtf8("clé/ü"), QString::fromUtf8("東京"));
    {
        ClientStorage reopened(path);
        EXPECT_EQ(reopened.get(QString::fromUtf8("clé/ü")), QString::fromUtf8("東京"));
        EXPECT_TRUE(reopened.clear());
    }
    EXPECT_FALSE(ClientStorage(path).containsKey(QString::fromUtf8("clé/ü")));
}

}  // namespace
