#pragma once

#include <QMap>
#include <QString>

#include <memory>
#include <optional>

class QSettings;

// The application's persistent key-value texts, kept across runs in the application data
// directory.
class ClientStorage {
public:
    // `path`: the file that holds the values; by default "client_storage.ini" in the
    // application data directory.
    explicit ClientStorage(const QString& path = defaultPath());
    ~ClientStorage();

    static QString defaultPath();

    bool set(const QString& key, const QString& value);
    std::optional<QString> get(const QString& key) const;
    bool containsKey(const QString& key) const;
    QStringList keys(const QString& prefix) const;
    bool remove(const QString& key);
    bool clear();

private:
    std::unique_ptr<QSettings> settings_;
};

// The answer of one "clientStorage:" operation: none when the call gets no answer (an unknown
// operation or a missing argument), else the result text, which may itself be none.
using ClientStorageAnswer = std::optional<std::optional<QString>>;

ClientStorageAnswer runClientStorageOperation(ClientStorage& storage, const QString& operation,
                                              const QMap<QString, QString>& arguments);
