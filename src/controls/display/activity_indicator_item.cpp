/*
 * Sizes and draws the iOS-style spinner. setSettings stores radius, animation flag and color, asks
 * for a new layout only when the radius changes, and updates the looping animation, whose callback
 * repaints. itemChange repeats that animation update when visibility or scene changes. Layout and
 * the intrinsic sizes all ask for a square twice the radius wide. paint draws twelve rotated
 * ticks, each faded by how far it lies behind the active one.
 */
#include "controls/display/activity_indicator_item.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace {

// Alpha of each tick, the brightest first, going back round the circle.
constexpr std::array<int, ActivityIndicatorItem::kTickCount> kTickAlphas = {
    147, 131, 114, 97, 81, 64, 47, 47, 47, 47, 47, 47};

}  // namespace

ActivityIndicatorItem::ActivityIndicatorItem() {
    setAntialiasing(true);
}

void ActivityIndicatorItem::setSettings(const ActivityIndicatorSettings& settings) {
    // Equal settings return early, so repeated builds with the same values neither repaint nor
    // touch the animation.
    if (settings == settings_) {
        return;
    }
    // The radius is compared before settings_ is overwritten, since the old value is gone
    // afterwards.
    if (settings.radius != settings_.radius) {
        markNeedsLayout();
    }
    settings_ = settings;
    animation_.update(*this, settings_.animating);
    update();
}

QSizeF ActivityIndicatorItem::performLayout(const BoxConstraints& constraints) {
    // The constraints may change the square's size; paint centres the ticks on whatever size the
    // item ends up with.
    return constraints.constrain({diameter(), diameter()});
}

double ActivityIndicatorItem::computeMinIntrinsicWidth(double) const {
    return diameter();
}

double ActivityIndicatorItem::computeMaxIntrinsicWidth(double) const {
    return diameter();
}

double ActivityIndicatorItem::computeMinIntrinsicHeight(double) const {
    return diameter();
}

double ActivityIndicatorItem::computeMaxIntrinsicHeight(double) const {
    return diameter();
}

void ActivityIndicatorItem::applyGeometry() {
    QQuickItem::setPosition(LayoutBox::offset());
    QQuickItem::setSize(LayoutBox::size());
}

void ActivityIndicatorItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    // When the item is shown, hidden or moved to another scene, the animation update runs again
    // with the current animating flag.
    if (change == ItemVisibleHasChanged || change == ItemSceneChange) {
        animation_.update(*this, settings_.animating);
    }
}

void ActivityIndicatorItem::paint(QPainter* painter) {
    const double radius = settings_.radius;
    // A zero or negative radius draws nothing.
    if (radius <= 0) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->translate(width() / 2, height() / 2);
    // Each tick runs from a third of the radius to the rim, a fifth of the radius wide.
    const double halfWidth = radius / 10;
    // The tick points up in the unrotated frame, from -radius to -radius/3. Example: radius 10
    // gives halfWidth 1, x from -1 to 1 and y from -10 to about -3.33.
    const QRectF tick(-halfWidth, -radius, 2 * halfWidth, radius - radius / 3);
    // Example: phase 0.5 gives floor(6) = 6. The modulo keeps phase 1.0 at tick 0.
    const int active = int(std::floor(animation_.phase() * kTickCount)) % kTickCount;
    for (int i = 0; i < kTickCount; ++i) {
        // Counts backwards from the active tick. With active 6: tick 6 gets alpha 147 and tick 5
        // gets 131, while tick 7 is 11 behind and gets 47.
        const int behind = (active - i + kTickCount) % kTickCount;
        QColor color = settings_.color;
        // The colour's own alpha is scaled, so a half-transparent colour keeps the same fade
        // ratios.
        color.setAlphaF(color.alphaF() * kTickAlphas[behind] / 255.0);
        QPainterPath path;
        path.addRoundedRect(tick, halfWidth, halfWidth);
        painter->save();
        painter->rotate(360.0 * i / kTickCount);
        painter->fillPath(path, color);
        painter->restore();
    }
}
