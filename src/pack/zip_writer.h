#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// Writes a zip archive entry by entry.
class ZipWriter {
public:
    explicit ZipWriter(const QString& path);
    ~ZipWriter();

    // Throws std::runtime_error on a write failure.
    void addFile(const QString& name, const QByteArray& content, qint64 modified, bool executable);
    void addSymlink(const QString& name, const QString& target);
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
