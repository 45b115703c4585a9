#pragma once

#include <QHash>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>
#include <vector>

#include "base/control.h"
#include "protocol/client_requests.h"
#include "style/brightness.h"

using ControlMap = QHash<QString, Control>;

// The size classes of responsive layouts, in this order.
using SizeBreakpoints = std::vector<std::pair<QString, double>>;
const SizeBreakpoints& sizeBreakpoints();

// The whole client-side state of one session.
struct AppState {
    std::optional<QUrl> pageUri;
    QString assetsDir;
    QString route;
    // A route that changed while loading, sent once registration succeeds.
    QString deepLinkingRoute;
    QString sessionId;
    bool isLoading = true;
    // Set by the first page size change; from then on size changes are debounced.
    bool isRegistered = false;
    int reconnectDelayMs = 0;
    QString error;
    QSizeF size{0, 0};
    Brightness displayBrightness = Brightness::light;
    PageMediaData media;
    ControlMap controls = initialControls();

    static ControlMap initialControls();
};

// The id of the control at the root of every tree.
inline const QString kPageControlId = QStringLiteral("page");
