#pragma once

#include <QColor>
#include <QImage>
#include <QQuickWindow>
#include <memory>

#include "layout/layout_box.h"

class QQuickItem;

// A white window that shows items, lays leaves out and grabs what it drew.
class ItemWindow {
public:
    ItemWindow();
    ~ItemWindow();

    QQuickItem* root() const;
    // Lays `leaf` out within `constraints` and gives its item that size at `position`.
    template <typename Item>
    void place(Item* item, const BoxConstraints& constraints, QPointF position = {}) {
        const QSizeF size = item->layout(constraints);
        item->setPosition(position);
        item->setSize(size);
    }
    // The rendered window (after showing it), also saved as build/test-screenshots/<name>.png.
    QImage grab(const QString& name);

private:
    std::unique_ptr<QQuickWindow> window_;
};

// Pixels within `tolerance` of `color` (per channel) inside `area`.
int countPixels(const QImage& image, const QColor& color, QRect area = {}, int tolerance = 40);
