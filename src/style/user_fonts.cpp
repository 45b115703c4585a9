/*
 * Reads the page's font map from JSON and loads custom fonts into Qt's application font database
 * through one process-wide UserFonts object. loadFont resolves a source to a file path or a URL.
 * Each loader first claims its family-plus-source key in loaders_, then fetches the bytes:
 * synchronously from disk, or asynchronously over the network. registerFont adds the bytes, maps
 * the requested family onto the family Qt found inside them, and emits fontLoaded. Any failure is
 * logged and emitted as fontFailed.
 */
#include "style/user_fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "base/attribute_json.h"
#include "base/control.h"
#include "base/debug_print.h"

std::map<QString, QString> fontsFromJson(std::optional<JsonValue> json) {
    std::map<QString, QString> fonts;
    if (isJsonAbsent(json)) {
        return fonts;
    }
    requireJsonObject(*json, "Fonts");
    // Each value goes through jsonToText, so a value that is not a string is still kept as text;
    // std::map::emplace does not overwrite, so a repeated key keeps its first value.
    for (const auto field : jsonObject(*json)) {
        fonts.emplace(QString::fromUtf8(field.key.data(), qsizetype(field.key.size())),
                      jsonToText(field.value));
    }
    return fonts;
}

// When readAttributeJson gives none, value_or turns it into an empty map.
std::map<QString, QString> parseFonts(const Control& control, const QString& attributeName) {
    return readAttributeJson<std::map<QString, QString>>(
               control.attrString(attributeName),
               [](JsonValue root) { return std::optional(fontsFromJson(root)); })
        .value_or(std::map<QString, QString>{});
}

std::optional<QByteArray> fetchFontFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

UserFonts& UserFonts::instance() {
    // Allocated on first use and never deleted, so the same object serves every later caller.
    static UserFonts* fonts = new UserFonts();
    return *fonts;
}

UserFonts::UserFonts(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)) {}

void UserFonts::loadFont(const QString& family, const QString& source, const AssetLocation& page) {
    const AssetSrc asset = getAssetSrc(source, page.pageUri, page.assetsDir);
    if (asset.isFile) {
        loadFontFromFile(family, asset.path);
    } else {
        loadFontFromUrl(family, QUrl(asset.path));
    }
}

bool UserFonts::startLoader(const QString& family, const QString& source) {
    // The key is plain concatenation: family "A" with source "b.ttf" gives "Ab.ttf". Keys are
    // never removed, so a load that failed is not tried again.
    const QString key = family + source;
    if (loaders_.contains(key)) {
        return false;
    }
    loaders_.insert(key, true);
    return true;
}

void UserFonts::loadFontFromUrl(const QString& family, const QUrl& url) {
    debugPrint(QStringLiteral("Load font from URL: ") + url.toString());
    // The check uses the URL text, so the same URL under a different family name starts a new
    // load.
    if (!startLoader(family, url.toString())) {
        return;
    }
    QNetworkReply* reply = network_->get(QNetworkRequest(url));
    // deleteLater only takes effect once control returns to the event loop, so the reply can still
    // be read below in this handler.
    connect(reply, &QNetworkReply::finished, this, [this, reply, family, url] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A reply without an HTTP status has an invalid attribute whose toInt is 0, so it fails as
        // well.
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            fail(family, QStringLiteral("Failed to load font ") + url.toString());
            return;
        }
        registerFont(family, reply->readAll());
    });
}

void UserFonts::loadFontFromFile(const QString& family, const QString& path) {
    debugPrint(QStringLiteral("Load font from file: ") + path);
    if (!startLoader(family, path)) {
        return;
    }
    const std::optional<QByteArray> bytes = fetchFontFromFile(path);
    if (!bytes) {
        fail(family, QStringLiteral("Failed to load font ") + path);
        return;
    }
    registerFont(family, *bytes);
}

void UserFonts::registerFont(const QString& family, const QByteArray& bytes) {
    // If Qt rejects the bytes, the id is -1 and the family list comes back empty.
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        fail(family, QStringLiteral("Failed to load font ") + family);
        return;
    }
    // Qt knows the font by the family written inside it; the page names it its own way.
    aliases_.insert(family, families.front());
    // The substitution lets a QFont that asks for the page's name find the embedded family, for
    // example a page name "Brand" over a file whose family is "Brand Sans".
    if (families.front() != family) {
        QFont::insertSubstitution(family, families.front());
    }
    emit fontLoaded(family);
}

void UserFonts::fail(const QString& family, const QString& message) {
    debugPrint(message);
    emit fontFailed(family, message);
}

std::optional<QString> UserFonts::registeredFamily(const QString& family) const {
    const auto alias = aliases_.constFind(family);
    return alias != aliases_.cend() ? std::optional(*alias) : std::nullopt;
}
