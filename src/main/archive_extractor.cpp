/*
 * Unpacks a zip asset into a folder, and skips the work when a recorded hash already matches.
 * extractAssetOrFile compares the hash file beside the asset with the one kept in the target
 * folder, clears the folder, reads the whole asset into memory and hands it to extractZip. It
 * records the hash only after every entry is written. extractZip walks the entries through
 * libarchive and resolves each name below the target. It checks both the lexical path and the real
 * location of the parent before it creates folders, links or files. writeFile streams one entry's
 * data blocks, and every failure surfaces as ArchiveError.
 */
#include "main/archive_extractor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>
#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <memory>
#include <unistd.h>

#include "base/debug_print.h"

namespace {

// Name of the marker inside the target folder that holds the hash of the asset last unpacked
// there.
const QString kHashFile = QStringLiteral(".hash");

// A file that cannot be opened reads as an empty string, and the hash comparison below never
// treats an empty asset hash as a match.
QString readTrimmed(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return QString::fromUtf8(file.readAll()).trimmed();
}

// libarchive converts entry names through the C locale: without UTF-8 there, non-ASCII names
// come back empty.
void ensureUtf8Locale() {
    const char* codeset = nl_langinfo(CODESET);
    if (codeset && std::strcmp(codeset, "UTF-8") == 0) {
        return;
    }
    // Tries the generic UTF-8 locale first and falls back to en_US.UTF-8; if neither exists, the
    // locale is left as it was. Only LC_CTYPE changes, so number and message formats stay as they
    // were.
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) {
        std::setlocale(LC_CTYPE, "en_US.UTF-8");
    }
}

bool isInside(const QString& root, const QString& cleanedPath) {
    // Requiring the separator keeps out a sibling that shares a prefix: with root "/t", "/t/a" is
    // inside but "/tx" is not.
    return cleanedPath == root || cleanedPath.startsWith(root + QLatin1Char('/'));
}

// The absolute, normalised path of an entry below root, or "" when the entry would leave it.
QString resolveEntryPath(const QString& root, const QString& entryName) {
    if (entryName.isEmpty() || QDir::isAbsolutePath(entryName)) {
        return QString();
    }
    // cleanPath folds "." and ".." as text. Under root "/t", "a/../../x" becomes "/x" and is
    // refused, and "a/.." becomes "/t" itself, which is refused too, since an entry must name
    // something strictly below the root.
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + entryName);
    return isInside(root, path) && path != root ? path : QString();
}

// Whether a link at linkPath pointing at target stays below root. ".." may only lead the
// target: after a component that may itself be a link, ".." would climb from wherever that link
// goes, and the check would have to trust the file system as it is now.
bool linkStaysInside(const QString& realRoot, const QString& linkPath, const QString& target) {
    if (target.isEmpty() || QDir::isAbsolutePath(target)) {
        return false;
    }
    // Turns true at the first real component, and any ".." after that point rejects the target, so
    // "../b" passes this loop while "a/../b" does not.
    bool descending = false;
    for (const QString& part : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("..")) {
            if (descending) {
                return false;
            }
        } else if (part != QLatin1String(".")) {
            descending = true;
        }
    }
    // The final check starts from the canonical folder of the link, so links already on disk are
    // resolved; if that folder cannot be resolved, the path is empty and the link is refused.
    const QString realParent = QFileInfo(QFileInfo(linkPath).absolutePath()).canonicalFilePath();
    return !realParent.isEmpty() &&
           isInside(realRoot, QDir::cleanPath(realParent + QLatin1Char('/') + target));
}

// The real location of the parent folder must stay below root, or a link written earlier could
// carry the entry out.
bool parentStaysInside(const QString& realRoot, const QString& path) {
    const QString parent = QFileInfo(path).absolutePath();
    const QString real = QFileInfo(parent).canonicalFilePath();
    // An empty canonical path means the parent folder does not exist yet, and that case is
    // accepted.
    return real.isEmpty() || isInside(realRoot, real);
}

// Owns one libarchive read handle and frees it on destruction, so every throw out of extractZip
// releases it.
struct ArchiveReader {
    archive* handle = archive_read_new();
    ~ArchiveReader() { archive_read_free(handle); }
    QString error() const { return QString::fromUtf8(archive_error_string(handle)); }
};

void writeFile(archive* handle, const QString& path, mode_t mode) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw ArchiveError("Cannot write " + path.toStdString() + ": " +
                           file.errorString().toStdString());
    }
    const void* block = nullptr;
    size_t size = 0;
    // offset is where libarchive places the current block; written is where the previous block
    // ended.
    la_int64_t offset = 0;
    la_int64_t written = 0;
    for (;;) {
        const int status = archive_read_data_block(handle, &block, &size, &offset);
        if (status == ARCHIVE_EOF) {
            break;
        }
        // Statuses below ARCHIVE_WARN are failures; a warning still delivers its block, which is
        // written.
        if (status < ARCHIVE_WARN) {
            throw ArchiveError(std::string("Cannot read ") + path.toStdString() + ": " +
                               archive_error_string(handle));
        }
        // A block that does not start where the last one ended leaves a gap, as in sparse entries,
        // so the file position moves to the block's offset first.
        if (offset != written) {
            file.seek(offset);
        }
        if (file.write(static_cast<const char*>(block), static_cast<qint64>(size)) !=
            static_cast<qint64>(size)) {
            throw ArchiveError("Cannot write " + path.toStdString() + ": " +
                               file.errorString().toStdString());
        }
        written = offset + static_cast<la_int64_t>(size);
    }
    // Any execute bit in the entry's mode makes the file executable for everyone; otherwise it
    // gets 0644. For example, 0754 gives 0755 and 0600 gives 0644.
    const bool executable = (mode & 0111) != 0;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther |
                        (executable ? QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                          QFileDevice::ExeOther
                                    : QFileDevice::Permissions()));
}

}  // namespace

void extractZip(const QByteArray& archiveBytes, const QString& targetDirectory) {
    ensureUtf8Locale();
    // root is the lexical absolute path used to resolve entry names; realRoot has links resolved
    // and is what every on-disk containment check compares against.
    const QString root = QDir::cleanPath(QDir(targetDirectory).absolutePath());
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    ArchiveReader reader;
    archive_read_support_format_zip(reader.handle);
    if (archive_read_open_memory(reader.handle, archiveBytes.constData(),
                                 static_cast<size_t>(archiveBytes.size())) != ARCHIVE_OK) {
        throw ArchiveError("Cannot read the archive: " + reader.error().toStdString());
    }
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader.handle, &entry);
        if (status == ARCHIVE_EOF) {
            break;
        }
        if (status < ARCHIVE_WARN) {
            throw ArchiveError("Cannot read the archive: " + reader.error().toStdString());
        }
        const char* utf8Name = archive_entry_pathname_utf8(entry);
        const char* rawName = archive_entry_pathname(entry);
        // The UTF-8 form is preferred and the raw name is the fallback; an entry with neither gets
        // an empty name, which resolveEntryPath refuses.
        const QString name = QString::fromUtf8(utf8Name ? utf8Name : rawName ? rawName : "");
        const QString path = resolveEntryPath(root, name);
        // An escaping entry is skipped with a diagnostic rather than failing the whole archive.
        if (path.isEmpty() || !parentStaysInside(realRoot, path)) {
            debugPrint(QStringLiteral("Skipping archive entry outside the target: %1").arg(name));
            continue;
        }
        const mode_t type = archive_entry_filetype(entry);
        if (type == AE_IFDIR) {
            if (!QDir().mkpath(path)) {
                throw ArchiveError("Cannot create directory " + path.toStdString());
            }
            continue;
        }
        // Parent folders are created even when the archive lists no folder entry for them.
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            throw ArchiveError("Cannot create directory " +
                               QFileInfo(path).absolutePath().toStdString());
        }
        if (type == AE_IFLNK) {
            const char* utf8Target = archive_entry_symlink_utf8(entry);
            const QString target = QString::fromUtf8(
                utf8Target ? utf8Target : archive_entry_symlink(entry) ? archive_entry_symlink(entry) : "");
            // Checked against realRoot because the link's own folder may be reached through links
            // that earlier entries created.
            if (!linkStaysInside(realRoot, path, target)) {
                debugPrint(QStringLiteral("Skipping archive link outside the target: %1").arg(name));
                continue;
            }
            // symlink fails on an existing name, so any earlier file or link at this path is
            // removed first.
            QFile::remove(path);
            if (::symlink(target.toUtf8().constData(), path.toUtf8().constData()) != 0) {
                throw ArchiveError("Cannot create link " + path.toStdString() + ": " +
                                   std::strerror(errno));
            }
            continue;
        }
        if (type != AE_IFREG) {
            continue;  // devices, fifos and hard links have no place in an app archive
        }
        // A link left here by an earlier entry is removed so that QFile creates a plain file
        // instead of opening the link's target.
        if (QFileInfo(path).isSymLink()) {
            QFile::remove(path);  // never write through a link
        }
        writeFile(reader.handle, path, archive_entry_perm(entry));
    }
}

QString formatElapsed(qint64 microseconds) {
    // Hours are not wrapped. For example, 3725500000 µs gives 1 hour, 62 % 60 = 2 minutes, 3725 %
    // 60 = 5 seconds and fraction 500000, so "1:02:05.500000".
    const qint64 hours = microseconds / 3'600'000'000LL;
    const qint64 minutes = (microseconds / 60'000'000LL) % 60;
    const qint64 seconds = (microseconds / 1'000'000LL) % 60;
    const qint64 fraction = microseconds % 1'000'000LL;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(fraction, 6, 10, QLatin1Char('0'));
}

QString extractAssetOrFile(const QString& assetsDirectory, const QString& assetName,
                           const QString& targetDirectory) {
    const QString assetPath = QDir(assetsDirectory).filePath(assetName);
    // An asset with no hash file beside it gives "", which never matches, so it is unpacked on
    // every call.
    const QString assetHash = readTrimmed(assetPath + QStringLiteral(".hash"));
    QDir target(targetDirectory);
    const QString hashPath = target.filePath(kHashFile);

    // A matching hash returns before anything is touched. A mismatch or a missing marker removes
    // the whole folder, so files from a previous unpacking do not linger.
    if (target.exists()) {
        const QString storedHash = QFile::exists(hashPath) ? readTrimmed(hashPath) : QString();
        if (!assetHash.isEmpty() && assetHash == storedHash) {
            debugPrint(QStringLiteral("Application archive already unpacked to %1")
                           .arg(targetDirectory));
            return targetDirectory;
        }
        target.removeRecursively();
    }

    debugPrint(QStringLiteral("extractAssetOrFile directory: %1").arg(targetDirectory));
    if (!QDir().mkpath(targetDirectory)) {
        throw ArchiveError("Cannot create directory " + targetDirectory.toStdString());
    }
    debugPrint(QStringLiteral("Start unpacking archive: %1").arg(assetName));
    QElapsedTimer stopwatch;
    stopwatch.start();
    // Any std::exception from opening or extracting removes the partly filled folder before it is
    // rethrown.
    try {
        QFile asset(assetPath);
        if (!asset.open(QIODevice::ReadOnly)) {
            throw ArchiveError("Cannot open " + assetPath.toStdString() + ": " +
                               asset.errorString().toStdString());
        }
        extractZip(asset.readAll(), targetDirectory);
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Error unpacking archive: %1").arg(QString::fromUtf8(error.what())));
        QDir(targetDirectory).removeRecursively();
        throw;
    }
    debugPrint(QStringLiteral("Finished unpacking application archive in %1")
                   .arg(formatElapsed(stopwatch.nsecsElapsed() / 1000)));

    // The marker is written last, so only a completed unpacking is recorded; an empty hash is
    // written as well, but it can never match later.
    QFile hashFile(hashPath);
    if (!hashFile.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        hashFile.write(assetHash.toUtf8()) != assetHash.toUtf8().size()) {
        throw ArchiveError("Cannot write " + hashPath.toStdString());
    }
    return targetDirectory;
}
