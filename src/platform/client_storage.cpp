/*
 * Keeps text values in an INI file through QSettings, escaping keys so any text is one flat key.
 * Each write (set, remove, clear) syncs to disk at once and reports success from the settings'
 * status after that sync. runClientStorageOperation maps a named operation and its string
 * arguments onto a ClientStorage and returns the result as JSON text.
 */
#include "platform/client_storage.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "base/json_writer.h"

namespace {

// QSettings reads "/" as a group separator and "\" as one on some platforms: keys are stored
// with both (and the escape character itself) percent-encoded, so any text is a key.
QString storedKey(const QString& key) {
    // Each character is escaped on its own: "a/b%" becomes "a%2Fb%25".
    QString out;
    out.reserve(key.size());
    for (const QChar c : key) {
        if (c == QLatin1Char('%')) {
            out += QLatin1String("%25");
        } else if (c == QLatin1Char('/')) {
            out += QLatin1String("%2F");
        } else if (c == QLatin1Char('\\')) {
            out += QLatin1String("%5C");
        } else {
            out += c;
        }
    }
    return out;
}

// "%25" is decoded last, so a stored "%252F" turns back into "%2F" and not "/".
QString originalKey(const QString& stored) {
    QString out = stored;
    out.replace(QLatin1String("%2F"), QLatin1String("/"));
    out.replace(QLatin1String("%5C"), QLatin1String("\\"));
    out.replace(QLatin1String("%25"), QLatin1String("%"));
    return out;
}

QString jsonBool(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString jsonString(const QString& text) {
    JsonWriter writer;
    writer.text(text);
    return writer.toString();
}

}  // namespace

// The file at `path` in INI format.
ClientStorage::ClientStorage(const QString& path)
    : settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

ClientStorage::~ClientStorage() = default;

QString ClientStorage::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("client_storage.ini"));
}

bool ClientStorage::set(const QString& key, const QString& value) {
    settings_->setValue(storedKey(key), value);
    // Written to disk now; a failed write shows in the status, so the result is false.
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

std::optional<QString> ClientStorage::get(const QString& key) const {
    const QVariant value = settings_->value(storedKey(key));
    // A missing key gives no value; a stored empty text comes back as an empty text.
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

bool ClientStorage::containsKey(const QString& key) const {
    return settings_->contains(storedKey(key));
}

QStringList ClientStorage::keys(const QString& prefix) const {
    QStringList result;
    // Stored keys contain no "/", so every one is a child key of the top level. The prefix is
    // matched against the decoded key, and an empty prefix matches all.
    for (const QString& stored : settings_->childKeys()) {
        const QString key = originalKey(stored);
        if (key.startsWith(prefix)) {
            result << key;
        }
    }
    result.sort();
    return result;
}

bool ClientStorage::remove(const QString& key) {
    settings_->remove(storedKey(key));
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

bool ClientStorage::clear() {
    settings_->clear();
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

ClientStorageAnswer runClientStorageOperation(ClientStorage& storage, const QString& operation,
                                              const QMap<QString, QString>& arguments) {
    // Looks up one named argument; absent gives none.
    const auto argument = [&](const char* name) -> std::optional<QString> {
        const auto it = arguments.constFind(QLatin1String(name));
        return it == arguments.constEnd() ? std::nullopt : std::optional<QString>(*it);
    };
    // Most operations take "key"; "getkeys" reads "key_prefix" instead and "clear" takes none.
    const auto key = argument("key");
    if (operation == QLatin1String("set")) {
        const auto value = argument("value");
        if (!key || !value) {
            return std::nullopt;
        }
        return std::optional<QString>(jsonBool(storage.set(*key, *value)));
    }
    if (operation == QLatin1String("get")) {
        if (!key) {
            return std::nullopt;
        }
        const auto value = storage.get(*key);
        // A missing key is an answer whose result is none, unlike a missing argument, which gives
        // no answer at all.
        return value ? std::optional<QString>(jsonString(*value)) : std::optional<QString>();
    }
    if (operation == QLatin1String("containskey")) {
        if (!key) {
            return std::nullopt;
        }
        return std::optional<QString>(jsonBool(storage.containsKey(*key)));
    }
    if (operation == QLatin1String("getkeys")) {
        const auto prefix = argument("key_prefix");
        if (!prefix) {
            return std::nullopt;
        }
        return std::optional<QString>(jsonStringList(storage.keys(*prefix)));
    }
    if (operation == QLatin1String("remove")) {
        if (!key) {
            return std::nullopt;
        }
        return std::optional<QString>(jsonBool(storage.remove(*key)));
    }
    if (operation == QLatin1String("clear")) {
        return std::optional<QString>(jsonBool(storage.clear()));
    }
    // An unknown operation gets no answer.
    return std::nullopt;
}
