#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

#include <optional>

#include "main/screenshot_request.h"

class QQuickWindow;
class StartupController;
class VanuApp;

// Snapshot mode: waits until the app's first tree is built, the server's follow-up messages
// have come in (a short quiet spell, bounded for pages that never stop changing) and no image
// load is in flight, then lays the page out, writes the window as a PNG and ends the event loop. A start-up failure, a refused connection, a failed session or the time-out
// end it with a message on standard error and a non-zero code.
class ScreenshotCapture : public QObject {
    Q_OBJECT
public:
    enum ExitCode { kWritten = 0, kFailed = 1, kTimedOut = 2 };

    ScreenshotCapture(ScreenshotRequest request, QQuickWindow& window,
                      const StartupController& startup);

    void start();

private:
    void poll();
    std::optional<QString> failure(const VanuApp* app) const;
    bool pageSettled(VanuApp* app);
    void capture(VanuApp& app);
    void finish(int code, const QString& message);

    ScreenshotRequest request_;
    QQuickWindow& window_;
    const StartupController& startup_;
    QTimer poller_;
    QElapsedTimer sinceStart_;
    QElapsedTimer quiet_;
    QElapsedTimer sinceBuilt_;
    quint64 lastRevision_ = 0;
    bool finished_ = false;
};
