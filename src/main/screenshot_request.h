#pragma once

#include <QSize>
#include <QString>

#include <optional>

// What "--screenshot" asks for.
struct ScreenshotRequest {
    QString outputPath;
    std::optional<QSize> size;
    int timeoutMs = 30000;
    // A packaged app's server comes up after the shell: refused connections are expected
    // until it listens, so only a server that should already run fails at the first refusal.
    bool serverAlreadyRunning = true;
};
