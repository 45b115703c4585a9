/*
 * Sends a file's bytes as the body of an HTTP PUT or POST and reports through the caller's
 * callback. A bad address, a bad method or an unreadable file reports its error at once and starts
 * nothing. Otherwise the upload reports 0, then rising progress in hundredths while bytes go out,
 * then 1 or an error once the reply finishes. Running replies stay in replies_ as guarded
 * pointers, so cancelAll and the destructor can abort them and cut their connections before any
 * further report.
 */
#include "controls/services/file_uploads.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <cmath>

namespace {

// Uploads go to web servers only: a "file:" address would let the server write into local files.
bool isWebUrl(const QUrl& url) {
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https");
}

// Rounds down to the hundredth, so 537 of 1000 bytes gives 0.53; the caller has already made sure
// total is above zero.
double hundredths(qint64 sent, qint64 total) {
    return std::floor(double(sent) / double(total) * 100.0) / 100.0;
}

}  // namespace

FileUploads::FileUploads(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)) {}

FileUploads::~FileUploads() {
    cancelAll();
}

void FileUploads::start(const UploadRequest& request, const QString& localPath, Report report) {
    const QUrl url(request.url);
    if (!isWebUrl(url)) {
        report(request.name, std::nullopt,
               QStringLiteral("Unsupported upload URL: ") + request.url);
        return;
    }
    if (request.method != u"PUT" && request.method != u"POST") {
        report(request.name, std::nullopt,
               QStringLiteral("Unsupported upload method: ") + request.method);
        return;
    }
    // The unique_ptr closes and deletes the file on each early return until the reply takes it
    // over.
    auto file = std::make_unique<QFile>(localPath);
    if (!file->open(QIODevice::ReadOnly)) {
        report(request.name, std::nullopt, file->errorString());
        return;
    }
    QNetworkRequest httpRequest(url);
    httpRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/octet-stream"));
    QNetworkReply* reply = request.method == u"PUT" ? network_->put(httpRequest, file.get())
                                                    : network_->post(httpRequest, file.get());
    // The reply reads the body from the QFile while sending, so the file becomes the reply's
    // QObject child and is deleted with it.
    file.release()->setParent(reply);  // the body lives as long as the reply
    replies_.append(reply);
    report(request.name, 0.0, std::nullopt);

    const QString name = request.name;
    // Shared by the lambda's copies so the last value persists between signals: after 0.53 is
    // reported, 0.537 still rounds to 0.53 and is skipped, while 0.54 is reported.
    auto lastReported = std::make_shared<double>(0.0);
    connect(reply, &QNetworkReply::uploadProgress, this,
            [report, name, lastReported](qint64 sent, qint64 total) {
                if (total <= 0 || sent >= total) {
                    return;  // completion is reported once the server answered
                }
                const double progress = hundredths(sent, total);
                if (progress > *lastReported) {
                    *lastReported = progress;
                    report(name, progress, std::nullopt);
                }
            });
    // deleteLater keeps the reply alive until the event loop returns, so its error can still be
    // read below.
    connect(reply, &QNetworkReply::finished, this, [this, reply, report, name] {
        replies_.removeAll(reply);
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            report(name, std::nullopt, reply->errorString());
        } else {
            report(name, 1.0, std::nullopt);
        }
    });
}

void FileUploads::cancelAll() {
    // The list is taken whole and emptied first, and each reply is disconnected before it is
    // aborted, so no finished handler runs or reports afterwards.
    const auto replies = std::exchange(replies_, {});
    for (const QPointer<QNetworkReply>& reply : replies) {
        if (reply) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }
}
