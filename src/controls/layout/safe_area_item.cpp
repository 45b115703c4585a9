/*
 * Computes the padding around the single child from the window's system intrusions and the chosen
 * settings. It computes it again when the settings change or when the item moves into another
 * window. On each side the larger of two values wins: the system margin, when that side is
 * switched on, and the minimum.
 */
#include "controls/layout/safe_area_item.h"

#include <qpa/qplatformwindow.h>

#include <QQuickWindow>

namespace {

// Zero margins are returned while the item has no window yet, or while its window has no platform
// window.
QMarginsF systemIntrusions(const QQuickWindow* window) {
    if (window == nullptr || window->handle() == nullptr) {
        return {};
    }
    return QMarginsF(window->handle()->safeAreaMargins());
}

}  // namespace

void SafeAreaItem::setSettings(const SafeAreaSettings& settings) {
    settings_ = settings;
    updatePadding();
}

void SafeAreaItem::itemChange(ItemChange change, const ItemChangeData& data) {
    LayoutItem<PaddingBox>::itemChange(change, data);
    // Entering or leaving a window changes which intrusions apply, so the padding is worked out
    // again.
    if (change == ItemSceneChange) {
        updatePadding();
    }
}

void SafeAreaItem::updatePadding() {
    const QMarginsF system = systemIntrusions(window());
    const EdgeInsets& minimum = settings_.minimum;
    // Example: a system top of 24 with a minimum top of 8 gives 24 when "top" is on and 8 when it
    // is off.
    setPadding(QMarginsF(std::max(settings_.left ? system.left() : 0.0, minimum.left),
                         std::max(settings_.top ? system.top() : 0.0, minimum.top),
                         std::max(settings_.right ? system.right() : 0.0, minimum.right),
                         std::max(settings_.bottom ? system.bottom() : 0.0, minimum.bottom)));
}
