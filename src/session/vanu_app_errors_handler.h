#pragma once

#include <QObject>
#include <QString>

#include <optional>

// Learns when an application gives up reconnecting, and tells whoever listens.
class VanuAppErrorsHandler : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::optional<QString>& error() const { return error_; }
    void onError();

signals:
    void changed();

private:
    std::optional<QString> error_;
};
