#pragma once

#include <QString>
#include <QUrl>

// Where an image or font comes from: a local file path or a network address.
struct AssetSrc {
    QString path;
    bool isFile = false;
    bool operator==(const AssetSrc&) const = default;
};

// The page's address and the app's assets directory, against which sources are resolved.
struct AssetLocation {
    QUrl pageUri;
    QString assetsDir;
};

// "http://"/"https://" sources are used as they are; an existing file is that file; with an
// assets directory the source is a file inside it; a source without authority is an asset of
// the page's server; anything else is a network address.
AssetSrc getAssetSrc(const QString& src, const QUrl& pageUri, const QString& assetsDir);

// The page's scheme, host and port, with the page's path segments followed by those of `path`.
QUrl getAssetUri(const QUrl& pageUri, const QString& path);

// Every "/" and "\" replaced by the platform's separator.
QString normalizePath(const QString& path);

// One leading and/or one trailing "/" removed.
QString trimStart(const QString& text);
QString trimEnd(const QString& text);
QString trim(const QString& text);

// A web address, or a text made only of path characters.
bool isUrlOrPath(const QString& text);

// An image data URL, or a text that is valid base64 as a whole.
bool isBase64ImageString(const QString& text);
