/*
 * Declares a painted Qt Quick item whose five QML properties share the one changed() signal, so a
 * binding on any of them is re-evaluated whenever any setter emits it. Drawing is done in paint(),
 * and the spinner's motion comes from the spin_ animation that the item holds by value next to
 * itemChange() and updateAnimation().
 */
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantAnimation>

// A Material circular progress indicator: a determinate arc for a value in [0, 1], or the
// indeterminate spinner (growing and shrinking arc on a turning circle) while value is negative.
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
    qreal strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(qreal width);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QColor trackColor() const { return trackColor_; }
    void setTrackColor(const QColor& color);
    bool running() const { return running_; }
    void setRunning(bool running);

    void paint(QPainter* painter) override;

signals:
    void changed();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void updateAnimation();

    // A negative start means a new item shows the indeterminate spinner until a value in [0, 1] is
    // set.
    qreal value_ = -1;
    qreal strokeWidth_ = 4;
    QColor color_ = QColor(0x67, 0x50, 0xa4);
    // Transparent by default, so no track shows behind the arc unless a color is set.
    QColor trackColor_ = Qt::transparent;
    bool running_ = true;
    // Held by value, so it lives and dies with the item and needs no separate ownership.
    QVariantAnimation spin_;
};
