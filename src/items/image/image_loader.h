#pragma once

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>
#include <vector>

#include "base/asset_source.h"

class QNetworkAccessManager;
class QNetworkReply;

// The encoded bytes of one source, or why there are none.
struct ImageFetch {
    std::shared_ptr<const QByteArray> bytes;
    QString error;
    bool ok() const { return bytes != nullptr; }
};

// The cache key of bytes at hand (by their hash) and of a file or network source.
QString imageKey(const QByteArray& bytes);
QString imageKey(const AssetSrc& source);

// Fetches image files and network images and decodes them, shared by every image of the
// shell. Everything runs on the event loop: a fetch always answers later, never inside the
// call. Network bytes are cached by address; decoded images by source and decode size.
class ImageLoader final : public QObject {
    Q_OBJECT

public:
    using Ticket = quint64;
    using Done = std::function<void(const ImageFetch&)>;

    static ImageLoader& instance();

    // Starts reading a local file or downloading an address; several fetches of one address
    // share one download. `done` is not called once the ticket is cancelled.
    Ticket fetch(const AssetSrc& source, Done done);
    void cancel(Ticket ticket);

    // The raster image of `bytes` decoded at `size` (decodeSizeFor; invalid for the natural
    // size), from the cache when `key` was decoded at that size before. Null when the bytes do
    // not decode.
    QImage decoded(const QString& key, const QByteArray& bytes, QSize size);

    // Bytes kept: how many network sources and decoded images are in memory now.
    int cachedDownloads() const { return downloads_.count(); }
    int cachedImages() const { return images_.count(); }
    void clearCaches();

private:
    ImageLoader();
    struct Waiter {
        Ticket ticket = 0;
        Done done;
    };
    QNetworkAccessManager& network();
    void download(const QString& url);
    void finished(const QString& url, QNetworkReply* reply);
    void answer(const QString& key, const ImageFetch& result);
    void answerLater(const QString& key, ImageFetch result);

    QPointer<QNetworkAccessManager> network_;
    QHash<QString, std::vector<Waiter>> waiting_;
    QHash<Ticket, QString> ticketKeys_;
    QSet<QString> downloading_;
    // Cost in kilobytes.
    QCache<QString, std::shared_ptr<const QByteArray>> downloads_;
    QCache<QString, QImage> images_;
    Ticket nextTicket_ = 1;
};
