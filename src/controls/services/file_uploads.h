#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "controls/services/file_picker_messages.h"

class QNetworkAccessManager;
class QNetworkReply;

// Uploads picked files over HTTP(S) and reports their progress.
class FileUploads final : public QObject {
    Q_OBJECT
public:
    // Progress from 0 to 1, or an error (and no progress) when the upload failed.
    using Report = std::function<void(const QString& fileName, std::optional<double> progress,
                                      const std::optional<QString>& error)>;

    explicit FileUploads(QObject* parent = nullptr);
    ~FileUploads() override;

    // Sends the file at `localPath` with the request's method to its URL: 0 first, then the
    // progress as it changes by at least a hundredth, then 1 when the server accepted it.
    void start(const UploadRequest& request, const QString& localPath, Report report);
    // Stops every upload in progress; they report nothing more.
    void cancelAll();

private:
    QNetworkAccessManager* network_ = nullptr;
    QList<QPointer<QNetworkReply>> replies_;
};
