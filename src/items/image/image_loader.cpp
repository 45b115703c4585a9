/*
 * Serves image bytes from files and the network to waiters grouped by source key, and caches
 * downloaded bytes and decoded pixels. fetch records each ticket's key in ticketKeys_ and queues a
 * Waiter in waiting_. Only the first waiter for a key starts a file read, a cache lookup or a
 * download; later ones share that result. Every result reaches the waiters through answer, which
 * hands it to the key's whole list at once. cancel only removes a waiter, so a running download
 * still completes and fills the cache.
 */
#include "items/image/image_loader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "base/debug_print.h"
#include "items/image/image_decoding.h"

namespace {

// Memory kept for downloaded bytes and decoded pixels, in kilobytes.
constexpr int kDownloadCacheKb = 64 * 1024;
constexpr int kImageCacheKb = 192 * 1024;

// Adds one kilobyte rather than rounding, so every entry costs at least 1: 0 bytes costs 1 and
// 2048 bytes costs 3. The cap keeps the cost within QCache's int.
int kilobytes(qsizetype bytes) {
    return int(std::min<qsizetype>(bytes / 1024 + 1, std::numeric_limits<int>::max()));
}

}  // namespace

// Equal bytes get one key whatever they came from.
QString imageKey(const QByteArray& bytes) {
    return QStringLiteral("bytes:") +
           QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

// The "file:" prefix keeps a file path apart from a network address with the same text. Network
// sources are keyed by the address alone, which is the key that download and finished use.
QString imageKey(const AssetSrc& source) {
    return (source.isFile ? QStringLiteral("file:") : QString()) + source.path;
}

// Once the application object has deleted it, the QPointer reads null and the next call makes a
// new loader.
ImageLoader& ImageLoader::instance() {
    // Lives as long as the application object, which deletes it.
    static QPointer<ImageLoader> loader;
    if (!loader) {
        loader = new ImageLoader();
    }
    return *loader;
}

ImageLoader::ImageLoader() : QObject(QCoreApplication::instance()) {
    downloads_.setMaxCost(kDownloadCacheKb);
    images_.setMaxCost(kImageCacheKb);
}

QNetworkAccessManager& ImageLoader::network() {
    if (!network_) {
        network_ = new QNetworkAccessManager(this);
    }
    return *network_;
}

// The ticket is registered before any work so that cancel can find it. A file is read here, but
// its answer goes through answerLater, so done never runs inside fetch.
ImageLoader::Ticket ImageLoader::fetch(const AssetSrc& source, Done done) {
    const Ticket ticket = nextTicket_++;
    const QString key = imageKey(source);
    ticketKeys_.insert(ticket, key);
    std::vector<Waiter>& waiters = waiting_[key];
    waiters.push_back({ticket, std::move(done)});
    if (waiters.size() > 1) {
        return ticket;  // already on its way
    }
    if (source.isFile) {
        QFile file(source.path);
        if (!file.open(QIODevice::ReadOnly)) {
            answerLater(key, {nullptr, file.errorString()});
        } else {
            answerLater(key, {std::make_shared<const QByteArray>(file.readAll()), QString()});
        }
    } else if (const auto* cached = downloads_.object(key)) {
        answerLater(key, {*cached, QString()});
    } else if (!downloading_.contains(key)) {
        download(source.path);
    }
    return ticket;
}

// Removes only this ticket's waiter. The key's list stays in waiting_ even when it is empty, so a
// later fetch of the key becomes its first waiter.
void ImageLoader::cancel(Ticket ticket) {
    const QString key = ticketKeys_.take(ticket);
    const auto waiters = waiting_.find(key);
    if (waiters == waiting_.end()) {
        return;
    }
    std::erase_if(*waiters, [ticket](const Waiter& waiter) { return waiter.ticket == ticket; });
    // A download nobody waits for finishes into the cache all the same.
}

void ImageLoader::download(const QString& url) {
    QNetworkRequest request{QUrl(url)};
    // Redirects are followed unless they go from HTTPS to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    downloading_.insert(url);
    QNetworkReply* reply = network().get(request);
    connect(reply, &QNetworkReply::finished, this, [this, url, reply] { finished(url, reply); });
}

void ImageLoader::finished(const QString& url, QNetworkReply* reply) {
    // The reply is deleted later because this runs from its own finished signal.
    reply->deleteLater();
    downloading_.remove(url);
    if (reply->error() != QNetworkReply::NoError) {
        debugPrint(QStringLiteral("Image load failed: ") + url + QStringLiteral(": ") +
                   reply->errorString());
        // Failures are not cached, so the next fetch of the address downloads again.
        answer(url, {nullptr, reply->errorString()});
        return;
    }
    auto bytes = std::make_shared<const QByteArray>(reply->readAll());
    downloads_.insert(url, new std::shared_ptr<const QByteArray>(bytes), kilobytes(bytes->size()));
    answer(url, {bytes, QString()});
}

// A zero timeout defers the answer to the event loop.
void ImageLoader::answerLater(const QString& key, ImageFetch result) {
    QTimer::singleShot(0, this, [this, key, result = std::move(result)] { answer(key, result); });
}

void ImageLoader::answer(const QString& key, const ImageFetch& result) {
    const auto found = waiting_.find(key);
    if (found == waiting_.end()) {
        return;
    }
    // The list is moved out and erased before any callback runs. A done that fetches the same key
    // then starts a fresh list instead of changing the one being walked. Tickets are cleared
    // first, so cancelling an answered ticket does nothing.
    std::vector<Waiter> waiters = std::move(*found);
    waiting_.erase(found);
    for (const Waiter& waiter : waiters) {
        ticketKeys_.remove(waiter.ticket);
    }
    for (const Waiter& waiter : waiters) {
        waiter.done(result);
    }
}

QImage ImageLoader::decoded(const QString& key, const QByteArray& bytes, QSize size) {
    // The decode size is part of the key. For example, "file:/a.png" at an invalid QSize (-1 by
    // -1) becomes "file:/a.png@-1x-1".
    const QString sized = key + QStringLiteral("@%1x%2").arg(size.width()).arg(size.height());
    if (const QImage* cached = images_.object(sized)) {
        return *cached;
    }
    QImage image = decodeRasterImage(bytes, size);
    // Bytes that fail to decode are not cached, so every call decodes them again.
    if (!image.isNull()) {
        images_.insert(sized, new QImage(image), kilobytes(image.sizeInBytes()));
    }
    return image;
}

void ImageLoader::clearCaches() {
    downloads_.clear();
    images_.clear();
}
