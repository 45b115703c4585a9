/*
 * Builds the callback a tile runs on a click from the control's attributes at build time. The
 * returned lambda holds copies of the flags, url, target, id and click fan-out, and pointers to
 * the backend and environment.
 */
#include "controls/tiles/tile_clicks.h"

#include <QUrl>

#include "base/debug_print.h"
#include "base/vanu_control_backend.h"
#include "controls/core/list_tile_clicks.h"
#include "platform/url_launcher.h"

std::function<void()> tileClickHandler(const ControlBuild& build, const QString& logPrefix,
                                       std::shared_ptr<ListTileClicks> clicks) {
    const Control& control = build.control();
    const bool onClick = control.attrBool(QStringLiteral("onclick"), false).value_or(false);
    const bool toggleInputs =
        control.attrBool(QStringLiteral("toggleInputs"), false).value_or(false);
    const QString url = control.attrString(QStringLiteral("url")).value_or(QString());
    // For example, with "onclick" off, "toggleInputs" off and an empty "url", it returns an empty
    // function.
    if (build.disabled() || !(onClick || toggleInputs || !url.isEmpty())) {
        return {};
    }
    const QString target = control.attrString(QStringLiteral("urlTarget")).value_or(QString());
    VanuControlBackend* backend = &build.env.backend;
    // Looked up on the click: the app may set the launcher after the build.
    ControlEnvironment* env = &build.env;
    if (!toggleInputs) {
        // Without "toggleInputs" the lambda holds no fan-out, so a click flips no toggles.
        clicks.reset();
    }
    return [=, id = build.id()] {
        debugPrint(logPrefix + id + QStringLiteral(" clicked!"));
        if (clicks) {
            clicks->fire();
        }
        if (!url.isEmpty() && env->urlLauncher != nullptr) {
            env->urlLauncher->launch(QUrl(url), target);
        }
        if (onClick) {
            backend->triggerControlEvent(id, QStringLiteral("click"));
        }
    };
}
