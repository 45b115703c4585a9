#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

struct ArchiveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes every entry of a zip archive (given as bytes) below `targetDirectory`, which must
// exist. Entries whose normalised path leaves the target, and symbolic links that point out of
// it, are skipped. Throws ArchiveError when the archive cannot be read or an entry written.
void extractZip(const QByteArray& archive, const QString& targetDirectory);

// Unpacks the packaged asset `assetName` (for example "app/app.zip") from `assetsDirectory`
// into `targetDirectory`, unless the hash beside the asset ("app/app.zip.hash") equals the one
// recorded in `targetDirectory`/.hash at the last unpacking. Returns the target directory.
// A failed unpacking leaves no target directory behind and throws ArchiveError.
QString extractAssetOrFile(const QString& assetsDirectory, const QString& assetName,
                           const QString& targetDirectory);

// "0:00:01.250000": hours, minutes and seconds with six decimals.
QString formatElapsed(qint64 microseconds);
