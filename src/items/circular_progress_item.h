#pragma once

#include <QColor>
#include <QQuickPaintedItem>

#include "painting/circular_progress_painter.h"
#include "animation/looping_animation.h"

// A Material circular progress indicator filling the item: a determinate arc for a value in
// [0, 1], or the indeterminate spinner (growing and shrinking arc on a turning circle) while
// value is negative. The stroke lies inside the item.
class CircularProgressItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY changed FINAL)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY changed FINAL)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY changed FINAL)

public:
    explicit CircularProgressItem(QQuickItem* parent = nullptr);

    qreal value() const { return value_; }
    void setValue(qreal value);
    qreal strokeWidth() const { return look_.strokeWidth; }
    void setStrokeWidth(qreal width);
    QColor color() const { return look_.color; }
    void setColor(const QColor& color);
    QColor trackColor() const { return look_.trackColor; }
    void setTrackColor(const QColor& color);
    bool running() const { return running_; }
    void setRunning(bool running);
    bool isAnimating() const { return spin_.isRunning(); }

    void paint(QPainter* painter) override;

signals:
    void changed();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void updateAnimation();

    qreal value_ = -1;
    CircularProgressLook look_;
    bool running_ = true;
    LoopingAnimation spin_{kCircularProgressCycleMs, [this] { update(); }};
};
