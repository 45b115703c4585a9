#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <map>
#include <memory>
#include <optional>

#include "base/asset_source.h"
#include "base/json_value.h"

class Control;
class QNetworkAccessManager;

// The page's custom fonts: family name -> source (a URL, an absolute path or an asset path).
std::map<QString, QString> fontsFromJson(std::optional<JsonValue> json);
// Empty when the attribute is absent.
std::map<QString, QString> parseFonts(const Control& control, const QString& attributeName);

// The process-wide registry of page fonts. Each family and source is fetched at most once;
// once loaded, text that names the requested family is drawn with the font, whatever family
// name the font file carries inside.
class UserFonts : public QObject {
    Q_OBJECT

public:
    static UserFonts& instance();

    // Resolves `source` by the asset source rule and loads it unless it was asked for before.
    void loadFont(const QString& family, const QString& source, const AssetLocation& page);
    void loadFontFromUrl(const QString& family, const QUrl& url);
    void loadFontFromFile(const QString& family, const QString& path);

    // The family under which the font database knows the font loaded for `family`.
    std::optional<QString> registeredFamily(const QString& family) const;
    // How many loaders were ever started (one per family and source).
    int loaderCount() const { return int(loaders_.size()); }

signals:
    void fontLoaded(const QString& family);
    void fontFailed(const QString& family, const QString& message);

private:
    explicit UserFonts(QObject* parent = nullptr);
    bool startLoader(const QString& family, const QString& source);
    void registerFont(const QString& family, const QByteArray& bytes);
    void fail(const QString& family, const QString& message);

    QNetworkAccessManager* network_ = nullptr;
    QHash<QString, bool> loaders_;     // family + source -> started
    QHash<QString, QString> aliases_;  // requested family -> registered family
};

// The whole file; none when it cannot be read.
std::optional<QByteArray> fetchFontFromFile(const QString& path);
