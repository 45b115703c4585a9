/*
 * Chooses a page's control family and names application states for the lifecycle event.
 */
#include "controls/core/page_design.h"

PageDesign pageDesign(std::optional<bool> adaptive, PagePlatform platform) {
    const bool apple = platform == PagePlatform::iOS || platform == PagePlatform::macOS;
    // A missing "adaptive" counts as false, so only an explicit true on iOS or macOS gives
    // cupertino; adaptive true on Android stays material.
    return adaptive.value_or(false) && apple ? PageDesign::cupertino : PageDesign::material;
}

QString lifecycleStateName(Qt::ApplicationState state) {
    switch (state) {
        case Qt::ApplicationActive:
            return QStringLiteral("resume");
        case Qt::ApplicationInactive:
            return QStringLiteral("inactive");
        case Qt::ApplicationHidden:
            return QStringLiteral("hide");
        case Qt::ApplicationSuspended:
            return QStringLiteral("pause");
    }
    // Reached only for a value outside the four handled states, which falls back to "inactive".
    return QStringLiteral("inactive");
}
