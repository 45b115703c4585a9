#include "main/screenshot_capture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>

#include "animation/frame_clock_activity.h"
#include "app/app_session.h"
#include "app/vanu_app.h"
#include "base/debug_print.h"
#include "controls/core/control_host.h"
#include "controls/markdown/code_highlighter.h"
#include "main/pending_loads.h"
#include "main/startup_controller.h"

namespace {

constexpr int kPollMs = 50;
// Once the first tree is there, the picture waits for the server's follow-up messages (a route
// answered with its views) until the store has been quiet this long ...
constexpr int kQuietMs = 400;
// ... but no longer than this, for apps that never stop changing their page.
constexpr int kMaxSettleMs = 2000;

VanuApp* findApp(QQuickItem* item) {
    if (item == nullptr)
        return nullptr;
    if (auto* app = qobject_cast<VanuApp*>(item))
        return app;
    for (QQuickItem* child : item->childItems()) {
        if (auto* app = findApp(child))
            return app;
    }
    return nullptr;
}

}  // namespace

ScreenshotCapture::ScreenshotCapture(ScreenshotRequest request, QQuickWindow& window,
                                     const StartupController& startup)
    : request_(std::move(request)), window_(window), startup_(startup) {
    poller_.setInterval(kPollMs);
    connect(&poller_, &QTimer::timeout, this, &ScreenshotCapture::poll);
}

void ScreenshotCapture::start() {
    if (request_.size) {
        window_.resize(*request_.size);
    }
    sinceStart_.start();
    quiet_.start();
    poller_.start();
}

void ScreenshotCapture::poll() {
    if (finished_) {
        return;
    }
    VanuApp* app = findApp(window_.contentItem());
    if (const auto message = failure(app)) {
        finish(kFailed, *message);
        return;
    }
    if (app != nullptr && pageSettled(app)) {
        capture(*app);
        return;
    }
    if (sinceStart_.elapsed() >= request_.timeoutMs) {
        const QString address = app ? app->pageUrl() : startup_.pageUrl();
        finish(kTimedOut, QStringLiteral("timed out after %1 s waiting for the page of %2")
                              .arg(request_.timeoutMs / 1000.0)
                              .arg(address.isEmpty() ? QStringLiteral("the app") : address));
    }
}

std::optional<QString> ScreenshotCapture::failure(const VanuApp* app) const {
    switch (startup_.stage()) {
        case StartupController::Stage::Failed:
        case StartupController::Stage::ProgramFailed:
            return QStringLiteral("%1: %2").arg(startup_.errorTitle(), startup_.errorText());
        default:
            break;
    }
    if (app == nullptr || app->session() == nullptr) {
        return std::nullopt;
    }
    const AppState& state = app->session()->store().state();
    if (!state.error.isEmpty()) {
        return QStringLiteral("the session failed: %1").arg(state.error);
    }
    // A reconnect is only scheduled after an attempt failed; before the first page that means
    // the server could not be reached at all.
    if (request_.serverAlreadyRunning && state.isLoading && state.reconnectDelayMs > 0) {
        return QStringLiteral("could not connect to %1").arg(app->pageUrl());
    }
    return std::nullopt;
}

bool ScreenshotCapture::pageSettled(VanuApp* app) {
    AppSession* session = app->session();
    const bool built =
        session != nullptr && !session->store().state().isLoading && app->pageHost() != nullptr;
    if (!built) {
        return false;
    }
    if (!sinceBuilt_.isValid()) {
        sinceBuilt_.start();
        // Start-up benchmarks read this line.
        debugPrint(QStringLiteral("Screenshot: first page built at %1 ms since the epoch")
                       .arg(QDateTime::currentMSecsSinceEpoch()));
    }
    const quint64 revision = session->store().revision();
    if (revision != lastRevision_) {
        lastRevision_ = revision;
        quiet_.restart();
    }
    // Quiet, and nothing moving (a dialog coming in), unless the page never stops.
    const bool settled = (quiet_.elapsed() >= kQuietMs && !frameClockBusy()) ||
                         sinceBuilt_.elapsed() >= kMaxSettleMs;
    // Images started by the last change must have loaded or failed, and code blocks must
    // show their colors.
    return settled && PendingLoads::count() == 0 && CodeHighlighter::shared().pending() == 0;
}

void ScreenshotCapture::capture(VanuApp& app) {
    app.pageHost()->layoutNow();
    const QImage image = window_.grabWindow();
    if (image.isNull()) {
        finish(kFailed, QStringLiteral("the window could not be captured"));
        return;
    }
    if (!image.save(request_.outputPath, "PNG")) {
        finish(kFailed, QStringLiteral("could not write %1").arg(request_.outputPath));
        return;
    }
    finish(kWritten, {});
}

void ScreenshotCapture::finish(int code, const QString& message) {
    finished_ = true;
    poller_.stop();
    if (!message.isEmpty()) {
        std::fprintf(stderr, "vanu: %s\n", qPrintable(message));
    }
    QCoreApplication::exit(code);
}
