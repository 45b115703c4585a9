/*
 * Tests archive extraction in three parts. extractZip writes a zip into a target folder and
 * refuses entries and symbolic links that would land outside it. extractAssetOrFile unpacks a
 * bundled asset and uses a stored hash to decide whether to unpack again. formatElapsed is tested
 * last. Zips are built at run time by the system Python through makeZip, so each test lists its
 * entries inline, and filesBelow lists everything under the temporary base to show what was
 * written and what was not.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "main/archive_extractor.h"
#include "support/shell_process.h"

namespace {

// Builds a zip with Python's zipfile: each entry is "file:NAME=CONTENT" or "link:NAME=TARGET".
QByteArray makeZip(const QStringList& entries) {
    // The zip comes back as hex because stdout is read as text, and fromHex restores the bytes.
    // Setting create_system to 3 and the high 16 bits of external_attr gives each entry a Unix
    // mode. That mode is what marks link entries as symbolic links whose target is the written
    // value.
    const QByteArray hex = runSystemPython(R"(
import io, sys, zipfile
buffer = io.BytesIO()
with zipfile.ZipFile(buffer, 'w') as z:
    for spec in sys.argv[1:]:
        kind, rest = spec.split(':', 1)
        name, value = rest.split('=', 1)
        info = zipfile.ZipInfo(name)
        info.create_system = 3
        if kind == 'link':
            info.external_attr = (0o120777 << 16)
        else:
            info.external_attr = (0o100644 << 16)
        z.writestr(info, value)
sys.stdout.write(buffer.getvalue().hex())
)",
                                           entries);
    return QByteArray::fromHex(hex);
}

QStringList filesBelow(const QString& root) {
    QStringList found;
    // System and Hidden are included so that a dangling link or a dot-file still shows up.
    // QDirIterator does not follow links unless asked, so out/self is listed but not descended
    // into.
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << QDir(root).relativeFilePath(it.next());
    }
    // The list is sorted so the comparison does not depend on directory order.
    found.sort();
    return found;
}

class ZipSlip : public ::testing::Test {
protected:
    // out is the target, while outside and out2 are sibling folders that entries aim at. out2
    // shares the name prefix of out, so entries that reach it show whether containment is judged
    // by a bare string prefix. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(QDir(base.path()).mkpath("out"));
        ASSERT_TRUE(QDir(base.path()).mkpath("outside"));
        ASSERT_TRUE(QDir(base.path()).mkpath("out2"));
    }
    QString target() const { return base.filePath("out"); }
    QTemporaryDir base;
};

TEST_F(ZipSlip, EntriesLeavingTheTargetAreSkipped) {
    const QString absolute = base.filePath("absolute.txt");
    // The link link_out is refused, so the later file link_out/pwn.txt creates a real folder
    // inside the target. The link self points at the target itself and is kept. The link climb
    // resolves through self to outside and is refused.
    extractZip(makeZip({
                   "file:../evil.txt=x",
                   "file:" + absolute + "=x",
                   "file:a/../../evil2.txt=x",
                   "file:../outside/prefix.txt=x",
                   "file:../out2/prefix.txt=x",
                   "link:link_out=../outside",
                   "link:link_prefix=../out2",
                   "link:link_abs=/etc",
                   "link:self=.",
                   "link:climb=self/../outside",
                   "file:link_out/pwn.txt=x",
                   "file:self/../through_self.txt=kept inside",
               }),
               target());
    // Nothing outside the target was written.
    EXPECT_EQ(filesBelow(base.path()),
              (QStringList{"out", "out/link_out", "out/link_out/pwn.txt", "out/self",
                           "out/through_self.txt", "out2", "outside"}));
    EXPECT_TRUE(QFileInfo(target() + "/self").isSymLink());
    EXPECT_FALSE(QFileInfo(target() + "/link_out").isSymLink());
}

TEST_F(ZipSlip, OrdinaryEntriesLinksAndNonAsciiNamesAreWritten) {
    // The link good/up points back into good, so it stays inside the target. The file written
    // through it therefore lands at good/through.txt.
    extractZip(makeZip({
                   "file:good/ok.txt=hello",
                   QString::fromUtf8("file:\xC3\xA9t\xC3\xA9/\xE6\x9D\xB1\xE4\xBA\xAC.txt=unicode"),
                   "link:shortcut=good/ok.txt",
                   "link:good/up=../good",
                   "file:good/up/through.txt=via link",
               }),
               target());
    QFile ok(target() + "/good/ok.txt");
    ASSERT_TRUE(ok.open(QIODevice::ReadOnly));
    EXPECT_EQ(ok.readAll(), "hello");
    EXPECT_TRUE(QFileInfo::exists(target() + QString::fromUtf8("/\xC3\xA9t\xC3\xA9/\xE6\x9D\xB1\xE4\xBA\xAC.txt")));
    // symLinkTarget returns an absolute path, so it is compared with the canonical path of ok.txt
    // rather than with the relative target stored in the entry.
    EXPECT_EQ(QFileInfo(target() + "/shortcut").symLinkTarget(),
              QFileInfo(target() + "/good/ok.txt").canonicalFilePath());
    EXPECT_TRUE(QFileInfo::exists(target() + "/good/through.txt"));
}

TEST_F(ZipSlip, UnreadableArchiveFails) {
    // A few bytes that start like a zip but hold no entries, and empty input, both throw
    // ArchiveError.
    EXPECT_THROW(extractZip("PK\x03\x04 but nothing else", target()), ArchiveError);
    EXPECT_THROW(extractZip(QByteArray(), target()), ArchiveError);
}

TEST(ExtractAssetOrFile, FailedUnpackingLeavesNoTargetBehind) {
    QTemporaryDir assets;
    ASSERT_TRUE(QDir(assets.path()).mkpath("app"));
    QFile zip(assets.filePath("app/app.zip"));
    ASSERT_TRUE(zip.open(QIODevice::WriteOnly));
    zip.write("garbage");
    zip.close();
    QTemporaryDir home;
    // The target sits under folders that do not exist yet. Even though extraction had to create
    // those parents, it must leave no target behind once it fails.
    const QString target = home.filePath("support/vanu/app");
    EXPECT_THROW(extractAssetOrFile(assets.path(), "app/app.zip", target), ArchiveError);
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST(ExtractAssetOrFile, HashDecidesWhetherToUnpackAgain) {
    QTemporaryDir assets;
    ASSERT_TRUE(QDir(assets.path()).mkpath("app"));
    const auto writeAsset = [&](const char* name, const QByteArray& content) {
        QFile file(assets.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };
    writeAsset("app/app.zip", makeZip({"file:main.pyc=v1"}));
    // The hash asset carries surrounding whitespace, and the stored .hash is expected to hold it
    // trimmed.
    writeAsset("app/app.zip.hash", " abc123\n");
    QTemporaryDir home;
    const QString target = home.filePath("vanu/app");

    extractAssetOrFile(assets.path(), "app/app.zip", target);
    QFile stored(target + "/.hash");
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), "abc123");

    // Same hash: the folder is left as it is, even though the archive changed.
    writeAsset("app/app.zip", makeZip({"file:main.pyc=v2"}));
    extractAssetOrFile(assets.path(), "app/app.zip", target);
    QFile main1(target + "/main.pyc");
    ASSERT_TRUE(main1.open(QIODevice::ReadOnly));
    EXPECT_EQ(main1.readAll(), "v1");

    // A new hash replaces the whole folder.
    writeAsset("app/app.zip.hash", "def456");
    extractAssetOrFile(assets.path(), "app/app.zip", target);
    QFile main2(target + "/main.pyc");
    ASSERT_TRUE(main2.open(QIODevice::ReadOnly));
    EXPECT_EQ(main2.readAll(), "v2");
}

TEST(FormatElapsed, HoursMinutesAndSixDecimalSeconds) {
    // The input is in microseconds. 1,250,000 is 1.25 s, and 3,723,000,042 is 3723 s plus 42 µs,
    // which is 1 h 2 min 3 s. Hours are not zero-padded.
    EXPECT_EQ(formatElapsed(1'250'000), "0:00:01.250000");
    EXPECT_EQ(formatElapsed(0), "0:00:00.000000");
    EXPECT_EQ(formatElapsed(3'723'000'042LL), "1:02:03.000042");
}

}  // namespace
