/*
 * Implements the automatic back button: a fixed 48 x 48 pressable box holding a 24 x 24 painted
 * arrow child centred in it. The setters repaint the arrow only when its color or mirroring
 * actually changes, and each geometry update re-centres the arrow.
 */
#include "controls/navigation/back_button_item.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickPaintedItem>

// The Material back arrow, drawn on a 24-unit grid.
class BackArrowItem final : public QQuickPaintedItem {
public:
    QColor color = Qt::black;
    bool mirrored = false;

    void paint(QPainter* painter) override {
        painter->setRenderHint(QPainter::Antialiasing);
        // Scales the 24-unit grid onto the arrow's actual size, so the path coordinates stay
        // fixed.
        painter->scale(width() / 24.0, height() / 24.0);
        if (mirrored) {
            // Translating by 24 and then flipping x maps each grid x to 24 - x, so the arrow
            // mirrors within its own square.
            painter->translate(24, 0);
            painter->scale(-1, 1);
        }
        QPainterPath path;
        path.moveTo(20, 11);
        path.lineTo(7.83, 11);
        path.lineTo(13.42, 5.41);
        path.lineTo(12, 4);
        path.lineTo(4, 12);
        path.lineTo(12, 20);
        path.lineTo(13.41, 18.59);
        path.lineTo(7.83, 13);
        path.lineTo(20, 13);
        path.closeSubpath();
        painter->fillPath(path, color);
    }
};

BackButtonItem::BackButtonItem() : arrow_(std::make_unique<BackArrowItem>()) {
    arrow_->setParentItem(this);
    arrow_->setSize({arrowExtent, arrowExtent});
}

BackButtonItem::~BackButtonItem() = default;

void BackButtonItem::setColor(const QColor& color) {
    if (arrow_->color != color) {
        arrow_->color = color;
        arrow_->update();
    }
}

void BackButtonItem::setMirrored(bool mirrored) {
    if (arrow_->mirrored != mirrored) {
        arrow_->mirrored = mirrored;
        arrow_->update();
    }
}

QSizeF BackButtonItem::performLayout(const BoxConstraints& constraints) {
    // Asks for 48 x 48, but tight or smaller constraints win.
    return constraints.constrain({extent, extent});
}

void BackButtonItem::applyGeometry() {
    PressableItem<LayoutBox>::applyGeometry();
    // In a 48 x 48 button the arrow sits at (12, 12); a smaller box still centres it, with a
    // negative offset if needed.
    arrow_->setPosition({(width() - arrowExtent) / 2, (height() - arrowExtent) / 2});
}
