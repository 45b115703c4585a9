#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects what Qt's logging prints (qWarning and the like) while it lives, instead of
// printing it.
class MessageCapture {
public:
    MessageCapture() : previous_(qInstallMessageHandler(&MessageCapture::handle)) {
        current() = this;
    }
    ~MessageCapture() {
        current() = nullptr;
        qInstallMessageHandler(previous_);
    }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QStringList messages;

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) {
        if (current()) {
            current()->messages.append(message);
        }
    }
    static MessageCapture*& current() {
        static MessageCapture* capture = nullptr;
        return capture;
    }

    QtMessageHandler previous_;
};
