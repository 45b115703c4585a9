/*
 * Hosts items in a 400 by 300 white window, saves grabs of its rendering as PNG files under the
 * build's screenshot folder, and counts the pixels near a color in a grab.
 */
#include "support/item_window.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>
#include <cstdlib>

ItemWindow::ItemWindow() : window_(std::make_unique<QQuickWindow>()) {
    window_->setColor(Qt::white);
    window_->resize(400, 300);
}

ItemWindow::~ItemWindow() = default;

QQuickItem* ItemWindow::root() const {
    return window_->contentItem();
}

QImage ItemWindow::grab(const QString& name) {
    // The window is shown only on the first grab; waiting for exposure keeps the grab from
    // catching a window that has not yet been painted.
    if (!window_->isVisible()) {
        window_->show();
        QTest::qWaitForWindowExposed(window_.get());
    }
    QImage image = window_->grabWindow().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    const QString folder = QStringLiteral(VANU_BUILD_DIR "/test-screenshots");
    QDir().mkpath(folder);
    image.save(folder + "/" + name + ".png");
    return image;
}

int countPixels(const QImage& image, const QColor& color, QRect area, int tolerance) {
    if (area.isNull()) {
        area = image.rect();
    }
    // A null area means the whole image, and any area is clipped to the image. QRect's bottom and
    // right are inclusive, so the loops cover every pixel of it; alpha is ignored.
    area &= image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) <= tolerance &&
                std::abs(pixel.green() - color.green()) <= tolerance &&
                std::abs(pixel.blue() - color.blue()) <= tolerance) {
                ++count;
            }
        }
    }
    return count;
}
