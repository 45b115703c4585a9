/*
 * Resolves image and font sources to a local file or a network address, and holds the small path
 * and text tests used around that. getAssetSrc tries its cases in a fixed order, and only the case
 * of a source without authority builds an address, through getAssetUri. normalizePath and
 * trimStart do the string work for both.
 */
#include "base/asset_source.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

AssetSrc getAssetSrc(const QString& src, const QUrl& pageUri, const QString& assetsDir) {
    if (src.startsWith(QLatin1String("http://")) || src.startsWith(QLatin1String("https://"))) {
        return {src, false};
    }
    // An existing path wins before the assets directory is consulted, so a relative path that
    // exists from the working directory is used as it is.
    if (QFileInfo::exists(src)) {
        return {src, true};
    }
    if (!assetsDir.isEmpty()) {
        // With assets directory "assets" and src "/img\logo.png" on a "/" platform, this gives
        // "/img/logo.png". The leading separator then goes, and the result is
        // "assets/img/logo.png".
        QString relative = normalizePath(src);
        if (relative.startsWith(QDir::separator())) {
            relative.remove(0, 1);
        }
        QString directory = normalizePath(assetsDir);
        if (!directory.endsWith(QDir::separator())) {
            directory += QDir::separator();
        }
        return {directory + relative, true};
    }
    if (QUrl(src).authority().isEmpty()) {
        return {getAssetUri(pageUri, src).toString(), false};
    }
    return {src, false};
}

QUrl getAssetUri(const QUrl& pageUri, const QString& path) {
    QStringList segments;
    QString pagePath = pageUri.path();
    if (!pagePath.isEmpty()) {
        segments = trimStart(pagePath).split(QLatin1Char('/'));
    }
    // With page path "/app" and path "img/a.png", the segments become "app", "img", "a.png",
    // giving "/app/img/a.png" on the page's scheme, host and port.
    segments += path.split(QLatin1Char('/'));
    QUrl uri;
    uri.setScheme(pageUri.scheme());
    uri.setHost(pageUri.host());
    uri.setPort(pageUri.port());
    uri.setPath(QLatin1Char('/') + segments.join(QLatin1Char('/')));
    return uri;
}

QString normalizePath(const QString& path) {
    QString normalized = path;
    normalized.replace(QLatin1Char('\\'), QDir::separator());
    normalized.replace(QLatin1Char('/'), QDir::separator());
    return normalized;
}

QString trimStart(const QString& text) {
    return text.startsWith(QLatin1Char('/')) ? text.mid(1) : text;
}

QString trimEnd(const QString& text) {
    return text.endsWith(QLatin1Char('/')) ? text.chopped(1) : text;
}

QString trim(const QString& text) {
    return trimEnd(trimStart(text));
}

bool isUrlOrPath(const QString& text) {
    // Compiled once. The web prefix ignores letter case, and an empty text matches neither
    // pattern.
    static const QRegularExpression webAddress(QStringLiteral("^(https?://|www\\.)"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression pathCharacters(QStringLiteral("^[a-zA-Z0-9_\\-/\\\\.]+$"));
    return webAddress.match(text).hasMatch() || pathCharacters.match(text).hasMatch();
}

bool isBase64ImageString(const QString& text) {
    static const QRegularExpression dataUrl(QStringLiteral("^data:image/[a-zA-Z]+;base64,"));
    static const QRegularExpression base64Characters(QStringLiteral("^[a-zA-Z0-9+/=]+$"));
    if (dataUrl.match(text).hasMatch()) {
        return true;
    }
    // Base64 text comes in groups of four characters, so other lengths are rejected before any
    // decoding.
    if (text.size() % 4 != 0 || !base64Characters.match(text).hasMatch()) {
        return false;
    }
    const auto decoded = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    return decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok;
}
